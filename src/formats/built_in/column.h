#pragma once

#include "formats/field_codes.h"
#include "formats/format.h"
#include "formats/phrase.h"

namespace brivol::formats::built_in {

/// The width of the one column of a line that takes what the others leave.
inline constexpr double rest = 0;

/// A cell of a line of the page or of a body row, and its heading in a table.
struct Column {
    double width = rest;
    QString code; ///< Empty leaves the cell blank.
    Phrase heading;
    Alignment alignment = Alignment::Left;
    Phrase wording;          ///< Of a fixed text.
    QString headingPicture;  ///< A slot's code or a file's name, shown in place of a heading.
    double headingWidth = 0; ///< When not 0, the heading is centred over this much, from the cell's left.
    bool isBold = false;
    bool isItalic = false;
    bool isRuled = false; ///< A vertical rule runs down its left side.

    Column bold() const;
    Column italic() const;
    Column ruled() const;
    Column spanning(double span) const;
    Column under(const QString& picture) const;
    Column under(Apparatus apparatus) const;
};

/// A value that is read: aligned left.
Column words(const QString& code, double width, const Phrase& heading = {});
/// A number: aligned right.
Column figure(const QString& code, double width, const Phrase& heading = {});
Column centred(const QString& code, double width, const Phrase& heading = {});
Column fixedText(const Phrase& wording, double width, Alignment alignment = Alignment::Left);
/// An empty cell, under a centred heading if any.
Column blank(double width, const Phrase& heading = {});

/// Columns from left to right. Lines can stand among the columns of a longer one.
struct Line : std::vector<Column> {
    Line() = default;
    Line(const Column& column) { push_back(column); }
    Line(std::initializer_list<Line> parts);
};

/// The columns that `make` gives for each of `values`.
Line forEach(const auto& values, const auto& make) {
    Line line;
    for (const auto& value : values)
        line = {line, make(value)};
    return line;
}

/// A figure for each of the six apparatus, without and with its picture as the heading.
Line sixFigures(ApparatusCode code, double width);
Line sixHeadedFigures(ApparatusCode code, double width);

/// The file that shows an apparatus.
QString pictureOf(Apparatus apparatus);

/// A column with its left edge and its final width.
struct Cell {
    Column column;
    double left;
    double width;
};

std::vector<Cell> cellsOf(const Line& line, double left, double width);

} // namespace brivol::formats::built_in
