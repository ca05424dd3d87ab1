/*
 * Edits the team sizes and opens the dialog for team exclusions. sizes() reads the boxes without
 * touching them, while settleSizes() writes corrected numbers back. The page itself remembers only
 * whether exclusions have changed since load() or markApplied().
 */
#include "classification/windows/team_page.h"

#include "common/text.h"
#include "masterdata/windows/team_exclusion_dialog.h"
#include "ui/controls.h"

namespace brivol::classification {
namespace {

using enum TeamSizes::Size;

} // namespace

TeamPage::TeamPage(ui::Desktop& desktop)
    : OptionPage(desktop), m_boxes(new ui::TeamSizeBoxes(station(), ui::TeamSizeBoxes::Use::Options)),
      m_exclude(
          ui::makeButton("BtExcloure", text(Text::ExcludeFromTeamOption), [this] { editExclusions(); })) {
    auto* column = new QVBoxLayout;
    column->addWidget(m_boxes);
    column->addSpacing(12);
    column->addWidget(m_exclude, 0, Qt::AlignLeft);
    column->addStretch();
    frame("FrNumEquip", text(Text::TeamOptionsLabel), column);
    connect(m_boxes, &ui::TeamSizeBoxes::changed, this, &OptionPage::changed);
}

void TeamPage::load(const TeamSizes& sizes) {
    markApplied();
    m_exclude->setHidden(station().state().ModeConsulta);
    m_exclude->setEnabled(station().state().NumClassificats != 0);
    m_boxes->setSizes(sizes);
}

TeamSizes TeamPage::sizes(TeamSizes applied) const {
    for (const TeamSizes::Size size : {Gymnasts, Competing, Counted}) {
        // `applied` is a copy that becomes the result: an empty box leaves its number there, but a
        // typed 0 replaces it.
        if (const ui::NumberBox& box = m_boxes->box(size); !box.text().isEmpty())
            applied[size] = box.value();
    }
    return applied;
}

void TeamPage::settleSizes(const TeamSizes& applied) {
    // The fallback needs at least one gymnast and one counted mark, so an applied 0 becomes 1 for
    // these two.
    const TeamSizes fallback{std::max(applied.GimnastesEquip, 1), 0, std::max(applied.NotesEquip, 1)};
    TeamSizes settled = sizes(applied);
    for (const TeamSizes::Size size : {Gymnasts, Competing, Counted}) {
        if (focusWidget() == &m_boxes->box(size))
            settled = settled.corrected(size, fallback);
    }
    // Each correction works on the result of the one before, so their order matters; the boxes are
    // set once, at the end.
    m_boxes->setSizes(settled.corrected(Gymnasts, fallback).corrected(Counted, fallback));
}

void TeamPage::editExclusions() {
    masterdata::NoEquip dialog(desktop());
    dialog.exec();
    // Adds to the flag, so that a later visit that changes nothing does not clear it.
    m_changedExclusions |= dialog.hasChangedExclusions();
    emit changed();
}

} // namespace brivol::classification
