/*
 * Reads the staffing once, in the constructor, and shows the experts and judges of each apparatus
 * with the totals below. The check boxes become the options of SortejarJutgesses, and checkExperts
 * keeps the two expert options consistent. A successful draw recounts the judges into the shared
 * state and accepts the dialog; a failed or refused one leaves it open.
 */
#include "entries/windows/staff/judge_draw_dialog.h"

#include "common/text.h"
#include "data/competition_state.h"

#include <QFormLayout>

namespace brivol::entries {
namespace {

constexpr int summaryColumns = 2;
constexpr int blanksBetweenTotals = 18;

} // namespace

Form24::Form24(ui::Desktop& desktop)
    : Window(desktop, "Form24"),
      m_ChExe(ui::makeCheckBox("ChExe", text(Text::DrawFirstExpertsOption), [this] { checkExperts(false); })),
      m_ChCtc(ui::makeCheckBox("ChCtc", text(Text::DrawSecondExpertsOption), [this] { checkExperts(true); })),
      m_ChTotes(ui::makeCheckBox("ChTotes", text(Text::IncludeDesignatedJudgesOption))),
      m_BtSortir(ui::makeButton("BtSortir", text(Text::CancelButton), [this] { reject(); })) {
    setWindowTitle(text(Text::JudgesDrawTitle));
    // CustomizeWindowHint with only the title hint gives a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setEscapeButton(m_BtSortir);
    // Must come before makeSummary and the totals, which read m_staffing while the labels are
    // being built; the figures are not refreshed later.
    station().attempt([this] { m_staffing = readStaffing(station().competition()); });

    const auto total = [this](Text what, int count) {
        return text(Text::Total) + ' ' + text(what) + " : " + QString::number(count);
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::makeGroup("FrResum", {}, makeSummary()));
    layout->addWidget(ui::makeLabel("LbTotal", total(Text::JudgesLowerCase, m_staffing.total) +
                                                   QString(blanksBetweenTotals, u' ') +
                                                   total(Text::Designated, m_staffing.designated)));
    for (QCheckBox* option : {m_ChExe, m_ChCtc, m_ChTotes})
        layout->addWidget(option);
    layout->addLayout(ui::makeButtonRow(
        {ui::makeButton("BtSorteig", '&' + text(Text::Draw), [this] { draw(); }), m_BtSortir}));
}

QLayout* Form24::makeSummary() const {
    auto* summary = new QGridLayout;
    summary->setHorizontalSpacing(48);
    summary->setVerticalSpacing(12);
    for (int index = 0; const Apparatus apparatus : allApparatus) {
        // Fills the grid row by row: indexes 0 and 1 make the first row, 2 and 3 the second.
        summary->addLayout(makeBlock(apparatus), index / summaryColumns, index % summaryColumns);
        ++index;
    }
    return summary;
}

QLayout* Form24::makeBlock(Apparatus apparatus) const {
    // Label names are indexed from 0, so the apparatus with the value 1 gets index 0.
    const auto label = [apparatus](const char* name, const QString& caption) {
        return ui::makeLabel(ui::indexedName(name, int(apparatus) - 1), caption);
    };
    const auto count = [this](int seats) {
        return seats > 0 ? QString::number(seats) : text(Text::NonePlaceholder);
    };
    QLabel* title = label("LbAparell", text(namesOf(apparatus).name));
    QFont font = title->font();
    font.setUnderline(true);
    title->setFont(font);

    auto* block = new QFormLayout;
    block->setSpacing(4);
    block->addRow(title);
    block->addRow(text(Text::Experts) + " :", label("LbExperts", count(m_staffing.experts[apparatus])));
    block->addRow(text(Text::Judges) + " :", label("LbJutges", count(m_staffing.judges[apparatus])));
    return block;
}

/// Second experts can only be drawn with the first ones, or after them.
void Form24::checkExperts(bool explain) {
    // The second option may stay ticked if the first is ticked too, or if every apparatus already
    // has an expert. With one apparatus lacking its expert and the first option off, the tick is
    // taken away.
    if (!m_ChCtc->isChecked() || m_ChExe->isChecked() || m_staffing.expertOnEveryApparatus())
        return;
    m_ChCtc->setChecked(false);
    // The first option's box passes false, so the second is cleared silently; the second box
    // passes true, so the user learns why the tick did not hold.
    if (explain)
        station().prompts().show(
            {text(Text::DrawCheckTitle), text(Text::FirstExpertsNeeded), Severity::Critical});
}

void Form24::draw() {
    const JudgeDrawOptions options{m_ChExe->isChecked(), m_ChCtc->isChecked(), m_ChTotes->isChecked()};
    // There are two ways not to draw: attempt returns false when the work fails, and refusal holds
    // a message when the rules decline. Both lead back to the open dialog.
    std::optional<Message> refusal;
    const bool ran = station().attempt([&] {
        refusal =
            SortejarJutgesses(station().competition(), station().state().Idioma, options, station().random());
    });
    if (refusal)
        station().prompts().show(*refusal);
    if (!ran || refusal) {
        m_BtSortir->setFocus();
        return;
    }
    // The draw already stands at this point, so the dialog is accepted whether or not the count
    // succeeds.
    station().attempt([this] { ComptarJutges(station().competition(), station().state()); });
    accept();
}

} // namespace brivol::entries
