#pragma once

// Where the boxes of the four record cards stand, and what each takes: the cards differ only by these tables.

#include "common/text.h"
#include "lists/cards.h"

#include <QPoint>
#include <QSize>

namespace brivol::lists {

enum class BoxKind { Text, Code, Date, Choice, Shown };

struct BoxLayout {
    const char* field;
    std::vector<Text> caption; ///< None for a box without a label.
    BoxKind kind = BoxKind::Text;
    int maxLength = 255;
    std::optional<PickList> choice;
    const char* fills = ""; ///< The box that gets the abbreviation of the row chosen from the pick list.
    /// The widths of the pick list's columns of names and abbreviations, in twips; 0 for one column.
    std::array<int, 2> columnWidths{};
    QPoint at = {}; ///< Left and top, in twips; the boxes of one top share a line.
    int number = 0; ///< A text box is `TxFitxa(number)`.
    int label = 0;  ///< Its label is `LbFitxa(label)`; -1 for one without a number.
};

/// The boxes of a card, in the order of the keyboard.
const std::vector<BoxLayout>& boxesOf(CardKind card);
/// The card's size, in twips.
QSize sizeOf(CardKind card);
Text titleOf(CardKind card);
/// The field whose box a save refused, or answered No, hands the focus to.
const char* boxToCorrect(CardKind card, SaveCheck::Outcome outcome);
/// Neither names nor licences nor identity numbers take an apostrophe.
bool refusesApostrophe(CardKind card, const QString& field);

} // namespace brivol::lists
