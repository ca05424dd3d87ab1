/*
 * Lays out one row for each entry of `lines` and keeps its number box in `m_boxes` beside the
 * `TeamSize` member pointer that it edits. Leaving a box, or using its spin buttons, reads all
 * boxes into a `TeamSizes`, has that corrected or stepped as a whole, and writes the differences
 * back. `settle()` does the same work in one go before the caller stores the sizes.
 */
#include "masterdata/windows/team_sizes_box.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QGridLayout>

namespace brivol::masterdata {
namespace {

constexpr int maxDigits = 7;
constexpr int shownDigits = 4;

struct Line {
    TeamSize size;
    const char* label;
    Text caption;
    const char* box;
    const char* spin;
};

constexpr Line lines[] = {
    {&TeamSizes::GimnastesEquip, "LbNumEquip", Text::GymnastsPerTeamLabel, "TxEquip", "VsEquip"},
    {&TeamSizes::ParticipantsEquip, "LbNumCon", Text::GymnastsCompetingLabel, "TxEquipParti", "VsEquipParti"},
    {&TeamSizes::NotesEquip, "LbNumNotes", Text::ScoresCountedLabel, "TxEquipNota", "VsEquipNota"},
};

} // namespace

TeamSizesBox::TeamSizesBox(Workstation& station) : m_station(station) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setColumnStretch(0, 1);
    for (const Line& line : lines) {
        // Taken before the box is appended, so the rows are numbered 0, 1 and 2.
        const int row = int(m_boxes.size());
        const TeamSize size = line.size;
        auto* box = new ui::NumberBox(line.box, maxDigits, &station.prompts());
        box->setWidthInCharacters(shownDigits);
        m_boxes.emplace_back(size, box);

        // Only what a step or a correction changes is written, so that another box stays empty.
        const auto show = [this](const TeamSizes& wanted) {
            const TeamSizes shown = sizes();
            // Both sides come from `sizes()`, where an empty box counts as the default size.
            // Unless the correction alters that size, the two are equal and the box is left alone.
            for (const auto& [each, eachBox] : m_boxes) {
                if (wanted.*each != shown.*each)
                    eachBox->setValue(wanted.*each);
            }
        };
        box->setValidation([this, size, show] {
            show(corrected(sizes(), size, TeamSizes::of(m_station.state())));
            // The entry is corrected rather than refused, so the user is never held in the box.
            return true;
        });
        connect(box, &QLineEdit::textChanged, this, &TeamSizesBox::changed);
        grid->addWidget(ui::makeLabel(line.label, station.text(line.caption), box), row, 0);
        grid->addWidget(box->withSpinButtons(
                            line.spin, [this, size, show](int step) { show(stepped(sizes(), size, step)); }),
                        row, 1);
    }
}

TeamSizes TeamSizesBox::sizes(const TeamSizes& whenEmpty) const {
    TeamSizes sizes = whenEmpty;
    for (const auto& [size, box] : m_boxes) {
        if (!box->text().isEmpty())
            sizes.*size = box->value();
    }
    return sizes;
}

void TeamSizesBox::setSizes(const TeamSizes& sizes) {
    for (const auto& [size, box] : m_boxes)
        box->setValue(sizes.*size);
}

// The focused box may not have been left yet, so its own correction has not run. It goes first,
// with that box as the one just edited, and `madeSound()` then works on the result. Unlike a step,
// this fills every box, empty ones too.
TeamSizes TeamSizesBox::settle(const TeamSizes& whenEmpty) {
    const TeamSizes fallback = TeamSizes::of(m_station.state());
    TeamSizes settled = sizes(whenEmpty);
    for (const auto& [size, box] : m_boxes) {
        if (box == window()->focusWidget())
            settled = corrected(settled, size, fallback);
    }
    settled = madeSound(settled, fallback);
    setSizes(settled);
    return settled;
}

// `size` must be one of the three members in `lines`; for another the search would return the end,
// which must not be dereferenced.
ui::NumberBox& TeamSizesBox::box(TeamSize size) const {
    return *std::ranges::find(m_boxes, size, &std::pair<TeamSize, ui::NumberBox*>::first)->second;
}

} // namespace brivol::masterdata
