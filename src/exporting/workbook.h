#pragma once

// A spreadsheet workbook being written, as an .xlsx file: our own small layer over libxlsxwriter, holding
// just what the export's sheets need. Rows and columns count from 1, A being column 1, as the spreadsheet
// shows them. Nothing reaches the disk before save().

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace brivol::exporting {

/// A workbook that could not be made or written. The path's file, if any, is as it was.
class WorkbookError : public std::runtime_error {
public:
    WorkbookError(const QString& description, const QString& path);
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

enum class Alignment { General, Centre, Right };

/// How a column shows its cells. Each cell written into it takes its alignment and number format.
struct ColumnStyle {
    std::optional<double> width; ///< In the spreadsheet's character units; its default when not given.
    Alignment alignment = Alignment::General;
    QString numberFormat; ///< As the spreadsheet writes it, "0.000" or "dd/mm/yyyy"; General when empty.
};

class Worksheet {
public:
    virtual ~Worksheet() = default;

    virtual void setColumn(int column, const ColumnStyle& style) = 0;

    /// Always a text cell, even when it reads as a number or begins with "=". An empty text leaves the cell
    /// empty, bold if asked.
    virtual void writeText(int row, int column, const QString& text, bool bold = false) = 0;
    /// Throws WorkbookError for an infinite number or NaN, which no cell holds; so does writeFormula().
    virtual void writeNumber(int row, int column, double number, bool bold = false) = 0;
    virtual void writeDate(int row, int column, const QDate& date, bool bold = false) = 0;
    /// `formula` begins with "="; `result` is stored with it, so that a reader that does not calculate
    /// shows the value.
    virtual void writeFormula(int row, int column, const QString& formula, double result,
                              bool bold = false) = 0;
};

class Workbook {
public:
    /// Nothing is written at `path` until save().
    explicit Workbook(const QString& path);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    /// A new last sheet. `name` must be one that validSheetName() leaves as it is.
    Worksheet& addSheet(const QString& name);
    int sheetCount() const;

    /// Writes the file at the path. Throws WorkbookError, leaving no partial file there.
    void save();

    /// `name` as a sheet may be called: without the characters that a sheet name refuses, at most 31
    /// characters, never empty.
    static QString validSheetName(const QString& name);

private:
    struct Writer;
    std::unique_ptr<Writer> m_writer;
};

} // namespace brivol::exporting
