/*
 * Gives the classification sheets their column positions and turns stored values into cells.
 * SheetColumns maps a role to a sheet column, so a writer can ask for a role and skip it when of()
 * gives 0. Score texts go through TreuZeros() and Score before they are written as numbers.
 */
#include "exporting/classification_cells.h"

#include "common/names.h"
#include "data/database.h"
#include "exporting/sheet_cells.h"

#include <algorithm>
#include <cmath>

namespace brivol::exporting {

int SheetColumns::of(int role) const {
    // With m_first at 8, the third column is 8 + 2 = 10. If a role occurs twice, the first is
    // found.
    const auto found = std::ranges::find(m_columns, role, &SheetColumn::role);
    return found == m_columns.end() ? 0 : m_first + int(found - m_columns.begin());
}

void SheetColumns::setUp(Worksheet& sheet) const {
    for (int index = 0; index < count(); ++index)
        sheet.setColumn(m_first + index, m_columns[index].style);
}

void SheetColumns::writeHeadings(Worksheet& sheet, int row, Language language) const {
    for (int index = 0; index < count(); ++index) {
        if (m_columns[index].heading)
            sheet.writeText(row, m_first + index, text(language, *m_columns[index].heading));
    }
}

QString columnLetters(int column) {
    QString letters;
    // There is no letter for zero, hence the minus one in both places: 26 gives Z and stops, while
    // 28 gives B, then A in front, so "AB". Zero or less gives an empty string.
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

double numberOf(const Value& stored) {
    const std::optional<Score> score = stored.toScore();
    return score ? double(score->thousandths()) / 1000 : 0;
}

void writeScore(Worksheet& sheet, int row, int column, const Value& stored, bool bold) {
    const QString shown = TreuZeros(stored.toText());
    const std::optional<Score> score = shown.isEmpty() ? std::nullopt : Score::parse(shown);
    if (score)
        sheet.writeNumber(row, column, double(score->thousandths()) / 1000, bold);
    else
        sheet.writeText(row, column, shown, bold);
}

QString TreuZeros(const QString& TextNota) {
    QString trimmed = TextNota;
    // The space must go first, as the next test counts six characters: " 09.500" becomes "09.500",
    // then "9.500". "10.500" and "0.500" stay as they are.
    if (trimmed.size() == 7 && trimmed.front() == u' ')
        trimmed.remove(0, 1);
    if (trimmed.size() == 6 && trimmed.front() == u'0')
        trimmed.remove(0, 1);
    return trimmed;
}

QString pointsField(Apparatus apparatus) {
    return "Punt" + namesOf(apparatus).suffix;
}

QString countedPointsField(Apparatus apparatus) {
    return "PuntEquip" + namesOf(apparatus).suffix;
}

QString nameOf(const Value& stored) {
    return stored.toText();
}

bool sameName(const Value& a, const Value& b) {
    return compareNames(nameOf(a), nameOf(b)) == 0;
}

Score pointsValue(const Value& stored) {
    // Rounding keeps a product that lands just under a whole thousandth from being cut to the one
    // below; 12.5 gives 12500.
    return Score::fromThousandths(std::llround(stored.toDouble() * 1000));
}

} // namespace brivol::exporting
