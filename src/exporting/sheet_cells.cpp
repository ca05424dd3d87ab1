/*
 * Turns stored values into worksheet cells, the type held in the value choosing the kind of cell;
 * invalid dates and the title block go through that same choice. The progress counter is separate
 * and is stepped as rows are written.
 */
#include "exporting/sheet_cells.h"

#include "data/database.h"

#include <algorithm>

namespace brivol::exporting {

void writeValue(Worksheet& sheet, int row, int column, const Value& value, bool bold) {
    const Value::Storage& stored = value.storage();
    // The cell takes a double, so whole numbers beyond 2^53 may be rounded.
    if (const auto* number = std::get_if<qint64>(&stored))
        sheet.writeNumber(row, column, double(*number), bold);
    else if (const auto* real = std::get_if<double>(&stored))
        sheet.writeNumber(row, column, *real, bold);
    else if (const auto* text = std::get_if<QString>(&stored))
        sheet.writeText(row, column, *text, bold);
    else if (bold)
        sheet.writeText(row, column, QString(), bold);
}

void writeDateValue(Worksheet& sheet, int row, int column, const Value& value) {
    const QDate date = value.toDate();
    if (date.isValid())
        sheet.writeDate(row, column, date);
    else
        writeValue(sheet, row, column, value);
}

void writeTitleColumn(Database& file, Worksheet& sheet, int column, bool titleOnly) {
    const std::optional<Row> identity = file.queryRow("SELECT * FROM Dades ORDER BY RowKey LIMIT 1");
    if (!identity)
        return;
    int row = 1;
    for (const char* field : {"Titol", "Lloc", "Data"}) {
        writeValue(sheet, row++, column, identity->valueOrNull(field));
        if (titleOnly)
            return;
    }
}

// Keeps only a reference to the callback, which must outlive this object.
SheetProgress::SheetProgress(const Progress& progress, qsizetype total)
    : m_progress(progress), m_total(total) {}

void SheetProgress::step() {
    ++m_done;
    if (!m_progress || m_total <= 0)
        return;
    // Three steps tell 33, 66 and 100; steps beyond the total stay at 100 and, being unchanged,
    // are not told again.
    const int percent = int(std::min<qsizetype>(100, m_done * 100 / m_total));
    if (percent != m_told)
        m_progress(m_told = percent);
}

} // namespace brivol::exporting
