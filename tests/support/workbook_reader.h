#pragma once

// Reads back an .xlsx workbook as tests need it, without an office suite: unzips it and reads the XML of its
// workbook, shared strings, styles and sheets. Rows and columns count from 1, A being column 1, as in
// exporting/workbook.h.

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace brivol::test {

enum class CellKind {
    Empty,   ///< A cell that carries a style and no value.
    Text,    ///< A shared or inline string.
    Number,  ///< A number; a date is a number whose format shows it as a date (see ReadCell::isDate()).
    Formula, ///< A formula, with the result stored beside it.
    Boolean,
};

/// How a cell or a column is shown, from the workbook's styles.
struct ReadStyle {
    bool bold = false;
    QString alignment;    ///< The horizontal alignment as stored: "", "center", "right", ...
    QString numberFormat; ///< "" for General, else the format code, built-in ones included ("0.00", ...).
};

struct ReadCell {
    CellKind kind = CellKind::Empty;
    QString text;    ///< Of a text, and of a formula whose stored result is a text.
    double number{}; ///< Of a number or Boolean, and of a formula whose stored result is a number.
    QString formula; ///< Without the leading "=", as the file stores it.
    ReadStyle style;

    /// A number shown as a date: its format holds a day, month or year and no time.
    bool isDate() const;
    /// The date of such a number (the 1900 date system).
    QDate date() const;
};

struct ReadColumn {
    std::optional<double> width; ///< As stored; the writer may add its padding to what was asked.
    ReadStyle style;
};

struct ReadSheet {
    QString name;
    std::map<std::pair<int, int>, ReadCell>
        cells;                         ///< By (row, column); cells absent from the file are not here.
    std::map<int, ReadColumn> columns; ///< By column, for those the sheet describes.

    /// The cell at (row, column), or nullptr when the file has none there.
    const ReadCell* cell(int row, int column) const;
    /// The text of a text cell, "" when there is no text cell there.
    QString text(int row, int column) const;
    /// The highest row holding a cell with a value, 0 when none.
    int lastRow() const;
    /// The values of one row from column 1 to `lastColumn` as texts, numbers written with QString::number
    /// and formulas as "=" followed by the formula; "" where there is no value. Handy for comparing layouts.
    QStringList rowTexts(int row, int lastColumn) const;
};

/// A workbook read whole. Throws std::runtime_error when the file is not a workbook that can be read.
class ReadWorkbook {
public:
    explicit ReadWorkbook(const QString& path);

    QStringList sheetNames() const;
    const std::vector<ReadSheet>& sheets() const { return m_sheets; }
    /// The sheet called `name`; throws std::out_of_range when there is none.
    const ReadSheet& sheet(const QString& name) const;
    /// The name of the sheet that opens first.
    QString activeSheetName() const { return m_activeSheet; }

private:
    std::vector<ReadSheet> m_sheets;
    QString m_activeSheet;
};

/// The number of a column's letters: "A" 1, "Z" 26, "AA" 27.
int columnNumber(const QString& letters);

} // namespace brivol::test
