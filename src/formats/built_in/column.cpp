/*
 * Builds the columns of a printed line and places them as cells. The factories choose an
 * alignment, the modifiers return changed copies that can be chained, and Line flattens nested
 * lines into one run of columns. Widths stay open until cellsOf resolves them against a left edge
 * and a total width.
 */
#include "formats/built_in/column.h"

namespace brivol::formats::built_in {
namespace {

// The column arrives by value, so the caller's own is untouched and one base column can serve
// several lines. T is deduced from both the member and the value, so their types must match
// exactly.
template <typename T>
Column with(Column column, T Column::*member, const T& value) {
    column.*member = value;
    return column;
}

} // namespace

Column Column::bold() const {
    return with(*this, &Column::isBold, true);
}

Column Column::italic() const {
    return with(*this, &Column::isItalic, true);
}

Column Column::ruled() const {
    return with(*this, &Column::isRuled, true);
}

Column Column::spanning(double span) const {
    return with(*this, &Column::headingWidth, span);
}

Column Column::under(const QString& picture) const {
    return with(*this, &Column::headingPicture, picture);
}

Column Column::under(Apparatus apparatus) const {
    return under(pictureOf(apparatus));
}

Column words(const QString& code, double width, const Phrase& heading) {
    return {width, code, heading, Alignment::Left};
}

Column figure(const QString& code, double width, const Phrase& heading) {
    return {width, code, heading, Alignment::Right};
}

Column centred(const QString& code, double width, const Phrase& heading) {
    return {width, code, heading, Alignment::Centre};
}

Column fixedText(const Phrase& wording, double width, Alignment alignment) {
    return {width, codeOf(ElementKind::FixedText), {}, alignment, wording};
}

Column blank(double width, const Phrase& heading) {
    return centred({}, width, heading);
}

Line::Line(std::initializer_list<Line> parts) {
    for (const Line& part : parts)
        insert(end(), part.begin(), part.end());
}

Line sixFigures(ApparatusCode code, double width) {
    return forEach(allApparatus, [&](Apparatus apparatus) { return figure(code(apparatus), width); });
}

Line sixHeadedFigures(ApparatusCode code, double width) {
    return forEach(allApparatus,
                   [&](Apparatus apparatus) { return figure(code(apparatus), width).under(apparatus); });
}

QString pictureOf(Apparatus apparatus) {
    return namesOf(apparatus).scoreField + ".bmp";
}

std::vector<Cell> cellsOf(const Line& line, double left, double width) {
    // Since `rest` is 0, that column takes nothing off here. Widths of 12, rest and 36 in 190
    // leave it 142. A line may hold only one: two would each get the full 142.
    double spare = width;
    for (const Column& column : line)
        spare -= column.width;

    std::vector<Cell> cells;
    for (const Column& column : line) {
        cells.push_back({column, left, column.width == rest ? spare : column.width});
        // Advances by the resolved width, so columns after the `rest` one start beyond it.
        left += cells.back().width;
    }
    return cells;
}

} // namespace brivol::formats::built_in
