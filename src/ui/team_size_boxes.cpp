/*
 * Edits the three numbers of a team size, in one row each built from a table. Text changes go out
 * as changed(); leaving a box runs correct(), which brings the three numbers into line and decides
 * where the focus goes. Arrows and stepping keys exist only for Use::Options.
 */
#include "ui/team_size_boxes.h"

#include "common/text.h"
#include "ui/controls.h"

namespace brivol::ui {
namespace {

using Size = TeamSizes::Size;

// One row of the form. `size` is also the index into m_boxes and m_labels and the grid row, so it
// must differ from row to row.
struct SizeRow {
    Size size;
    const char* box;
    const char* spin;
    const char* label;
    Text caption;
};

constexpr SizeRow sizeRows[] = {
    {Size::Gymnasts, "TxEquip", "VsEquip", "LbNumEquip", Text::GymnastsPerTeamLabel},
    {Size::Competing, "TxEquipParti", "VsEquipParti", "LbNumCon", Text::GymnastsCompetingLabel},
    {Size::Counted, "TxEquipNota", "VsEquipNota", "LbNumNotes", Text::ScoresCountedLabel},
};

constexpr int maxDigits = 4;

} // namespace

TeamSizeBoxes::TeamSizeBoxes(Workstation& station, Use use) : m_station(station), m_use(use) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setColumnStretch(2, 1);
    for (const SizeRow& row : sizeRows) {
        const Size size = row.size;
        auto* box = m_boxes[int(size)] = new NumberBox(row.box, maxDigits, &station.prompts());
        box->setValidation([this, size] { return correct(size); });
        connect(box, &QLineEdit::textChanged, this, &TeamSizeBoxes::changed);
        const auto step = [this, size](int by) { setSizes(sizes().stepped(size, by)); };

        m_labels[int(size)] = makeLabel(row.label, {}, box);
        layout->addWidget(m_labels[int(size)], int(size), 0);
        layout->addWidget(use == Use::Options ? box->withSpinButtons(row.spin, step) : box, int(size), 1);
    }
    Strings();
}

TeamSizes TeamSizeBoxes::sizes() const {
    return {box(Size::Gymnasts).value(), box(Size::Competing).value(), box(Size::Counted).value()};
}

void TeamSizeBoxes::setSizes(TeamSizes sizes) {
    for (const SizeRow& row : sizeRows) {
        const QString number = QString::number(sizes[row.size]);
        // Compares texts, not values, so an empty box becomes 0 and 007 becomes 7, while an
        // unchanged box keeps its cursor and selection.
        if (box(row.size).text() != number)
            box(row.size).setText(number);
    }
}

void TeamSizeBoxes::Strings() {
    for (const SizeRow& row : sizeRows)
        m_labels[int(row.size)]->setText(m_station.text(row.caption));
}

bool TeamSizeBoxes::correct(Size left) {
    const GIM11& state = m_station.state();
    TeamSizes typed = sizes();
    // Options fall back on the station's state; otherwise the counted scores fall back on the
    // competing number as typed.
    const TeamSizes fallback = m_use == Use::Options ? TeamSizes{.GimnastesEquip = state.GimnastesEquip,
                                                                 .NotesEquip = state.NotesEquip}
                                                     : TeamSizes{.NotesEquip = typed.ParticipantsEquip};
    TeamSizes corrected = typed.corrected(left, fallback);
    setSizes(corrected);
    if (m_use == Use::Options || corrected == typed)
        return true;
    // If 5, 6, 4 came back as 5, 5, 4 on leaving the first box, the focus would go to the second.
    if (corrected.ParticipantsEquip != typed.ParticipantsEquip && corrected[left] == typed[left]) {
        box(Size::Competing).setFocus();
        return true;
    }
    // LineEdit then returns the focus to the box left, which already shows the corrected number.
    return false;
}

} // namespace brivol::ui
