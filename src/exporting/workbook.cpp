/*
 * Builds an .xlsx workbook with libxlsxwriter as a draft in a temporary folder, and copies it to
 * the target path in save(). Workbook::Writer owns the library's book, the sheet writers and a
 * cache of formats. Each SheetWriter turns rows and columns counted from 1 into the library's,
 * which count from 0, gets its formats from that cache through a callback, and turns library
 * errors into WorkbookError. Sheets have to be filled before save(), because closing the book
 * frees the library's sheets that the writers point to.
 */
#include "exporting/workbook.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include <xlsxwriter.h>

namespace brivol::exporting {

namespace {

/// The longest text a cell holds.
constexpr qsizetype longestText = 32767;
// Counted in UTF-16 units, as QString::size() counts.
constexpr qsizetype longestSheetName = 31;
/// The writer's own short date format, which a spreadsheet shows in its reader's way.
constexpr uint8_t shortDateFormat = 14;

QString libraryError(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

/// What a cell's format is made of: its column's alignment and number format, and its own boldness.
using FormatKey = std::tuple<Alignment, QString, bool, bool>; // alignment, number format, bold, date

QByteArray cellText(QString text) {
    if (text.size() > longestText) {
        // When the last unit kept would be the first half of a surrogate pair, the cut moves back
        // by one, to 32766. Half a pair is no character and could not be turned into UTF-8.
        qsizetype cut = longestText;
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    // The file writes a character that XML cannot hold as "_x0001_", which a reader turns back into the
    // character; such a sequence typed by the user must then be kept from being turned too.
    if (text.contains(u"_x", Qt::CaseInsensitive)) {
        // "_x0041_" becomes "_x005F_x0041_": a reader turns "_x005F_" back into "_" and so shows
        // the text as it was typed. The plain search above spares most texts the regular
        // expression, which is compiled once.
        static const QRegularExpression escape("_([xX][0-9A-Fa-f]{4}_)");
        text.replace(escape, "_x005F_\\1");
    }
    return text.toUtf8();
}

} // namespace

// what() carries the description and the path together, as in "no temporary folder: results.xlsx";
// the path is also kept by itself for path().
WorkbookError::WorkbookError(const QString& description, const QString& path)
    : std::runtime_error((description + ": " + path).toStdString()), m_path(path) {}

// Writes the cells of one sheet. It borrows the library's sheet and, through the callback, the
// Writer's format cache, so it must not be used after the book is saved or its Workbook destroyed.
class SheetWriter final : public Worksheet {
public:
    SheetWriter(lxw_worksheet* sheet, std::function<lxw_format*(const FormatKey&)> format, QString path)
        : m_sheet(sheet), m_format(std::move(format)), m_path(std::move(path)) {}

    // The style is also remembered, because bold cells and dates must repeat it in a format of
    // their own. A column is therefore styled before its cells are written; a bold cell written
    // earlier would have the default style.
    void setColumn(int column, const ColumnStyle& style) override {
        m_columns[column] = style;
        const bool plain = style.alignment == Alignment::General && style.numberFormat.isEmpty();
        // A column with neither alignment nor number format needs no format object, and gets null.
        lxw_format* format = plain ? nullptr : m_format({style.alignment, style.numberFormat, false, false});
        check(worksheet_set_column(m_sheet, lxw_col_t(column - 1), lxw_col_t(column - 1),
                                   style.width.value_or(LXW_DEF_COL_WIDTH), format));
    }

    void writeText(int row, int column, const QString& text, bool bold) override {
        // An empty text writes no cell at all unless it is bold; then a blank cell is written to
        // hold the format.
        if (text.isEmpty()) {
            if (bold)
                check(worksheet_write_blank(m_sheet, cellRow(row), cellColumn(column),
                                            cellFormat(column, bold)));
            return;
        }
        // The UTF-8 bytes are a temporary that lives until this whole statement ends, which covers
        // the library call.
        check(worksheet_write_string(m_sheet, cellRow(row), cellColumn(column), cellText(text).constData(),
                                     cellFormat(column, bold)));
    }

    void writeNumber(int row, int column, double number, bool bold) override {
        checkFinite(number);
        check(worksheet_write_number(m_sheet, cellRow(row), cellColumn(column), number,
                                     cellFormat(column, bold)));
    }

    void writeDate(int row, int column, const QDate& date, bool bold) override {
        // An invalid date is treated as an empty text: no cell, or a blank bold one.
        if (!date.isValid())
            return writeText(row, column, QString(), bold);
        // The braces set hours, minutes and seconds to zero, so the cell holds a whole day.
        lxw_datetime when{};
        when.year = date.year();
        when.month = date.month();
        when.day = date.day();
        check(worksheet_write_datetime(m_sheet, cellRow(row), cellColumn(column), &when,
                                       dateFormat(column, bold)));
    }

    void writeFormula(int row, int column, const QString& formula, double result, bool bold) override {
        checkFinite(result);
        check(worksheet_write_formula_num(m_sheet, cellRow(row), cellColumn(column),
                                          formula.toUtf8().constData(), cellFormat(column, bold), result));
    }

private:
    // Row 1 becomes 0. The range is checked before the conversion because the library's type is
    // unsigned: row 0 would otherwise wrap round to a huge number.
    lxw_row_t cellRow(int row) const {
        if (row < 1 || row > LXW_ROW_MAX)
            throw WorkbookError("no such row " + QString::number(row), m_path);
        return lxw_row_t(row - 1);
    }

    // Column 1, A, becomes 0 and column 27, AA, becomes 26. The check comes first here too, since
    // the library's column type is narrower than int and unsigned.
    lxw_col_t cellColumn(int column) const {
        if (column < 1 || column > LXW_COL_MAX)
            throw WorkbookError("no such column " + QString::number(column), m_path);
        return lxw_col_t(column - 1);
    }

    // A column never given to setColumn() has the default style.
    ColumnStyle columnStyle(int column) const {
        const auto found = m_columns.find(column);
        return found == m_columns.end() ? ColumnStyle{} : found->second;
    }

    // A cell with a format of its own does not take its column's, so a bold cell carries the column's
    // alignment and number format too; a plain one is left to the column's.
    lxw_format* cellFormat(int column, bool bold) {
        if (!bold)
            return nullptr;
        const ColumnStyle style = columnStyle(column);
        return m_format({style.alignment, style.numberFormat, true, false});
    }

    // A date needs a date format: its column's, or the short one of whoever reads it.
    lxw_format* dateFormat(int column, bool bold) {
        const ColumnStyle style = columnStyle(column);
        // The date flag is set only when the column has no number format. A column showing
        // "dd/mm/yyyy" thus shares one cached format between its bold dates and its other bold
        // cells.
        if (!style.numberFormat.isEmpty())
            return m_format({style.alignment, style.numberFormat, bold, false});
        return m_format({style.alignment, QString(), bold, true});
    }

    // The library would write it, and the spreadsheet take the whole file for a damaged one.
    void checkFinite(double number) const {
        if (!std::isfinite(number))
            throw WorkbookError("no cell holds the number " + QString::number(number), m_path);
    }

    // Library calls report failure by their result and do not throw, so each result is passed
    // through here.
    void check(lxw_error error) const {
        if (error != LXW_NO_ERROR)
            throw WorkbookError(libraryError(error), m_path);
    }

    // Belongs to the library's book and is freed with it.
    lxw_worksheet* m_sheet;
    std::function<lxw_format*(const FormatKey&)> m_format;
    QString m_path;
    std::map<int, ColumnStyle> m_columns;
};

// The state behind a Workbook. It stays at one address on the heap, so the sheets can keep a
// pointer to it for their callback.
struct Workbook::Writer {
    QString path;
    QTemporaryDir folder; // the library writes here; only a finished file is put at the path
    QString draft;
    // Null until the book is made, and again once save() has taken it.
    lxw_workbook* book = nullptr;
    // Held by pointer, so that a reference returned by addSheet() stays good when the vector
    // grows.
    std::vector<std::unique_ptr<SheetWriter>> sheets;
    std::map<FormatKey, lxw_format*> formats;

    // Makes one library format for each distinct key and gives it out again afterwards, so a
    // thousand bold cells of one column share a single format. The formats belong to the book.
    lxw_format* format(const FormatKey& key) {
        // A new key is entered with a null pointer. If making the format fails, the null stays and
        // the next request for that key tries again.
        auto& made = formats[key];
        if (made)
            return made;
        const auto& [alignment, numberFormat, bold, date] = key;
        made = workbook_add_format(book);
        if (!made)
            throw WorkbookError("no memory for a format", path);
        if (alignment == Alignment::Centre)
            format_set_align(made, LXW_ALIGN_CENTER);
        else if (alignment == Alignment::Right)
            format_set_align(made, LXW_ALIGN_RIGHT);
        // A number format takes precedence over the date flag; General alignment and plain weight
        // need no call, being what a new format has.
        if (!numberFormat.isEmpty())
            format_set_num_format(made, numberFormat.toUtf8().constData());
        else if (date)
            format_set_num_format_index(made, shortDateFormat);
        if (bold)
            format_set_bold(made);
        return made;
    }
};

// When a step here throws, the destructor does not run, but m_writer is already complete and
// removes its folder; there is no book to free at either point.
Workbook::Workbook(const QString& path) : m_writer(std::make_unique<Writer>()) {
    m_writer->path = path;
    if (!m_writer->folder.isValid())
        throw WorkbookError("no temporary folder", path);
    m_writer->draft = m_writer->folder.filePath("workbook.xlsx");
    m_writer->book = workbook_new(QFile::encodeName(m_writer->draft).constData());
    if (!m_writer->book)
        throw WorkbookError("the workbook cannot be made", path);
}

// The book is freed here, before m_writer goes and takes the temporary folder with it.
Workbook::~Workbook() {
    // An unsaved workbook is thrown away without being written.
    if (m_writer->book)
        lxw_workbook_free(m_writer->book);
}

Worksheet& Workbook::addSheet(const QString& name) {
    if (validSheetName(name) != name)
        throw WorkbookError("not a sheet name: " + name, m_writer->path);
    const QByteArray utf8 = name.toUtf8();
    // The library also knows the sheets made so far, and so refuses a name that is already taken.
    const lxw_error refused = workbook_validate_sheet_name(m_writer->book, utf8.constData());
    if (refused != LXW_NO_ERROR)
        throw WorkbookError(libraryError(refused) + ": " + name, m_writer->path);
    lxw_worksheet* sheet = workbook_add_worksheet(m_writer->book, utf8.constData());
    if (!sheet)
        throw WorkbookError("the sheet cannot be added: " + name, m_writer->path);
    Writer* writer = m_writer.get();
    m_writer->sheets.push_back(std::make_unique<SheetWriter>(
        sheet, [writer](const FormatKey& key) { return writer->format(key); }, m_writer->path));
    return *m_writer->sheets.back();
}

int Workbook::sheetCount() const {
    return int(m_writer->sheets.size());
}

// Can succeed once only: the book is gone after the first call, even if that call failed.
void Workbook::save() {
    if (!m_writer->book)
        throw WorkbookError("the workbook has already been saved", m_writer->path);
    // workbook_close() writes the draft and frees the book, also when it reports an error. The
    // pointer is cleared beforehand so that the destructor does not free it a second time.
    lxw_workbook* book = std::exchange(m_writer->book, nullptr);
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        throw WorkbookError(libraryError(closed), m_writer->path);

    QFile draft(m_writer->draft);
    if (!draft.open(QIODevice::ReadOnly))
        throw WorkbookError(draft.errorString(), m_writer->path);
    // QSaveFile collects the data in a file of its own until commit(). Any throw before that
    // discards it and leaves the target as it was.
    QSaveFile target(m_writer->path);
    if (!target.open(QIODevice::WriteOnly))
        throw WorkbookError(target.errorString(), m_writer->path);
    while (!draft.atEnd()) {
        // Copies 1 MiB at a time. An empty chunk alone is no failure, so the draft's error is
        // looked at too.
        const QByteArray chunk = draft.read(1 << 20);
        if (chunk.isEmpty() && draft.error() != QFile::NoError)
            throw WorkbookError(draft.errorString(), m_writer->path);
        if (target.write(chunk) != chunk.size())
            throw WorkbookError(target.errorString(), m_writer->path);
    }
    if (!target.commit())
        throw WorkbookError(target.errorString(), m_writer->path);
}

// Steps in order: drop refused characters, strip leading apostrophes, cut to length, strip
// trailing apostrophes, and fall back to "Sheet". "'Team: A/B'" becomes "Team AB". A valid name
// comes back unchanged, which addSheet() relies on. Different names can come out the same, as
// "A/B" and "AB" do, and addSheet() refuses the second.
QString Workbook::validSheetName(const QString& name) {
    QString valid;
    for (const QChar character : name) {
        if (QStringLiteral("[]:*?/\\").contains(character) || character.category() == QChar::Other_Control)
            continue;
        valid += character;
    }
    // A name may neither begin nor end with an apostrophe.
    while (valid.startsWith(u'\''))
        valid.remove(0, 1);
    if (valid.size() > longestSheetName) {
        // As in cellText(), a surrogate pair is not split: the name then ends at 30 units.
        qsizetype cut = longestSheetName;
        if (valid.at(cut - 1).isHighSurrogate())
            --cut;
        valid.truncate(cut);
    }
    // Done after the cut, which can itself leave an apostrophe at the end.
    while (valid.endsWith(u'\''))
        valid.chop(1);
    // "History" is kept for the spreadsheet's own use.
    if (valid.trimmed().isEmpty() || valid.compare(u"History", Qt::CaseInsensitive) == 0)
        valid = QStringLiteral("Sheet");
    return valid;
}

} // namespace brivol::exporting
