/*
 * Holds the records of a grid, the optional blank row after them and the unstored changes of the
 * one current row, and serves them to Qt's views. Changes are kept apart from the records: reading
 * a cell looks in the changes first, pendingChange() describes them for storing, and
 * acceptChanges() then writes them into the records. Records are found again by key, not by row
 * number, so the current row follows its record when rows come, go or are reloaded. Large
 * alterations reset the model, while small ones move single rows.
 */
#include "ui/grid/grid_model.h"

#include "common/dates.h"

#include <QBrush>
#include <QFont>
#include <QSize>

#include <algorithm>
#include <set>

namespace brivol::ui {

// An invalid QVariant means that the style says nothing for this role, and the callers then fall
// back on the grid's own look.
QVariant styleData(const CellStyle& style, int role) {
    // An empty string is still a valid QVariant, so data() does not put the cell's value back
    // under the swatch.
    if (role == Qt::DisplayRole && style.swatch.isValid())
        return QString();
    if (role == Qt::DisplayRole && style.text)
        return *style.text;
    if (role == swatchRole && style.swatch.isValid())
        return style.swatch;
    if (role == Qt::ForegroundRole && style.foreground.isValid())
        return QBrush(style.foreground);
    if (role == Qt::BackgroundRole && style.background.isValid())
        return QBrush(style.background);
    if (role == Qt::DecorationRole && !style.picture.isNull())
        return style.picture;
    if (role == Qt::FontRole && (style.bold || style.underlined)) {
        QFont font;
        font.setBold(style.bold);
        font.setUnderline(style.underlined);
        return font;
    }
    return {};
}

GridModel::GridModel(const GridHooks& hooks, QLocale locale, QObject* parent)
    : QAbstractTableModel(parent), m_hooks(hooks), m_locale(std::move(locale)) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // The blank row is the last one: three records with a blank row make four rows, and row 3 is
    // the blank one. A valid parent yields 0, as cells of a table have no children.
    return parent.isValid() ? 0 : recordCount() + (m_hasBlankRow ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const GridColumn& column = m_columns[index.column()];
    if (role == Qt::TextAlignmentRole)
        return int(column.alignment | Qt::AlignVCenter);
    if (role == Qt::CheckStateRole) {
        if (column.kind != CellKind::Check)
            return {};
        return int(value(index.row(), index.column()).toBool() ? Qt::Checked : Qt::Unchecked);
    }
    const QVariant styled =
        m_hooks.style ? styleData(m_hooks.style(index.row(), index.column()), role) : QVariant();
    // Only the text has a fallback here. For other roles the invalid value lets the view use its
    // default.
    return role == Qt::DisplayRole && !styled.isValid() ? text(index.row(), index.column()) : styled;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        // The grid sizes its rows itself. Without a hint, Qt measures them whenever they are rearranged.
        if (role == Qt::SizeHintRole)
            return QSize(0, 0);
        if (role != Qt::DisplayRole)
            return {};
        // The mark shows the state of the row: current, current with unstored changes, or blank.
        // It depends on m_current and m_changes, which is why rowChanged() announces the header as
        // well.
        if (section == m_current)
            return m_changes.empty() ? QStringLiteral("►") : QStringLiteral("✎");
        return isRecord(section) ? QString() : QStringLiteral("∗");
    }
    if (section < 0 || section >= columnCount())
        return {};
    const QVariant styled = styleData(m_headerStyles[section], role);
    // The caption is also the tool tip, for a column too narrow to show it whole.
    if (role == Qt::ToolTipRole && !styled.isValid() && !m_columns[section].caption.isEmpty())
        return m_columns[section].caption;
    return role == Qt::DisplayRole && !styled.isValid() ? m_columns[section].caption : styled;
}

void GridModel::setColumns(std::vector<GridColumn> columns) {
    // Cells and changes are addressed by column number, so they cannot outlive the columns and go
    // in the same reset.
    restructure([&] {
        m_columns = std::move(columns);
        m_headerStyles.assign(m_columns.size(), {});
        m_records.clear();
        m_changes.clear();
    });
}

void GridModel::setCaption(int column, const QString& caption) {
    m_columns.at(column).caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::setHeaderStyle(int column, const CellStyle& style) {
    m_headerStyles.at(column) = style;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::setHasBlankRow(bool hasBlankRow) {
    restructure([&] { m_hasBlankRow = hasBlankRow; });
}

// Searches from the front, in time that grows with the list, and gives -1 for an unknown key. The
// blank row's key 0 is not found either, as complete() leaves no record with it.
int GridModel::rowOf(RowKey key) const {
    const auto found = std::ranges::find(m_records, key, &GridRow::key);
    return found == m_records.end() ? -1 : int(found - m_records.begin());
}

std::vector<GridRow> GridModel::recordsFrom(const Rows& rows, QAnyStringView keyField) const {
    std::vector<GridRow> records;
    if (rows.empty())
        return records;

    // Names are resolved once, from the first row, and the positions then serve for the others.
    // The return above protects front() from an empty list.
    const Columns names(rows.front().names(), {});
    const int keySource = names.indexOf(keyField);
    std::vector<int> sources;
    for (const GridColumn& column : m_columns)
        sources.push_back(column.field.isEmpty() ? -1 : names.indexOf(column.field));

    records.reserve(rows.size());
    for (const Row& row : rows) {
        // Without the key field the key stays 0, and complete() replaces it when the record enters
        // the model.
        GridRow& record = records.emplace_back(GridRow{keySource < 0 ? 0 : row[keySource].toInt64()});
        record.cells.reserve(sources.size());
        for (const int source : sources)
            record.cells.push_back(source < 0 ? Value() : row[source]);
    }
    return records;
}

void GridModel::setRecords(std::vector<GridRow> records) {
    for (GridRow& record : records)
        complete(record);
    restructure([&] { m_records = std::move(records); });
}

void GridModel::insertRecord(int row, GridRow record) {
    std::vector<GridRow> records;
    records.push_back(std::move(record));
    replaceRecords({}, row, std::move(records));
}

void GridModel::removeRecords(const std::vector<RowKey>& keys) {
    // Keys that match no record are passed over.
    const std::set<RowKey> gone(keys.begin(), keys.end());
    restructure(
        [&] { std::erase_if(m_records, [&](const GridRow& record) { return gone.contains(record.key); }); });
}

void GridModel::replaceRecords(const std::vector<RowKey>& keys, int at, std::vector<GridRow> records) {
    for (GridRow& record : records)
        complete(record);
    const std::set<RowKey> gone(keys.begin(), keys.end());
    // `at` counts in the list as it is after the removals, since both paths insert last, and is
    // clamped: 10 in a list of 4 appends.
    const auto insert = [&] {
        m_records.insert(m_records.begin() + std::clamp(at, 0, recordCount()),
                         std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    };
    constexpr std::size_t fewRows = 64;
    // Removed keys and new records count together: 60 and 4 are still handled singly, 60 and 5
    // reset the model.
    if (gone.size() + records.size() > fewRows) {
        restructure([&] {
            std::erase_if(m_records, [&](const GridRow& record) { return gone.contains(record.key); });
            insert();
        });
        return;
    }

    // A few rows are removed and inserted one by one, so that a view moves the rows after them instead of
    // laying out every row again. The current row follows its record, as restructure() has it.
    const RowKey currentKey = key(m_current);
    const bool onBlankRow = m_current == recordCount();
    std::vector<int> rows;
    for (const RowKey each : gone) {
        if (const int row = rowOf(each); row >= 0)
            rows.push_back(row);
    }
    // From the bottom up, so that removing a row does not shift those still to be removed.
    std::ranges::sort(rows, std::greater());
    for (const int row : rows) {
        beginRemoveRows({}, row, row);
        m_records.erase(m_records.begin() + row);
        // With row 5 current, removing 7, 5 and 2 leaves m_current at 5, then 5, then 4: the place
        // of the record that followed the removed one.
        if (m_current > row)
            --m_current;
        endRemoveRows();
    }
    if (!records.empty()) {
        const int first = std::clamp(at, 0, recordCount());
        const int count = int(records.size());
        beginInsertRows({}, first, first + count - 1);
        insert();
        if (m_current >= first)
            m_current += count;
        endInsertRows();
    }
    // A record that was replaced under the same key is found at its new place. If it is gone, the
    // nearest record takes over, and with no records the blank row 0, or -1 when there is none.
    const int found = onBlankRow ? rowCount() - 1 : rowOf(currentKey);
    const int nearest = std::max(0, std::min(m_current, recordCount() - 1));
    setCurrentRow(found >= 0 ? found : std::min(nearest, rowCount() - 1));
}

// Writes to the record itself. A pending change of the same cell still covers it in value().
void GridModel::setStoredValue(int row, int column, Value value) {
    m_records.at(row).cells.at(column) = std::move(value);
    rowChanged(row);
}

const Value& GridModel::storedValue(int row, int column) const {
    // Lives as long as the program, so a reference can be returned for the blank row and for cells
    // out of range.
    static const Value null;
    return isRecord(row) && column >= 0 && column < columnCount() ? m_records[row][column] : null;
}

// Changes belong to the current row alone; in other rows the stored value shows.
const Value& GridModel::value(int row, int column) const {
    const auto changed = row == m_current ? m_changes.find(column) : m_changes.end();
    return changed == m_changes.end() ? storedValue(row, column) : changed->second;
}

QString GridModel::text(int row, int column) const {
    const Value& cell = value(row, column);
    if (cell.isNull() || m_columns[column].kind == CellKind::Check)
        return {};
    return m_columns[column].kind == CellKind::Date ? formatDate(cell.toDate(), m_locale) : cell.toText();
}

// Tells two outcomes apart: no value means that the text is refused, while a Null value means that
// the cell was emptied.
std::optional<Value> GridModel::parse(int column, const QString& text) const {
    const CellKind kind = m_columns.at(column).kind;
    if (kind == CellKind::Text)
        return Value(text).orNull();
    if (text.trimmed().isEmpty())
        return Value();
    if (kind == CellKind::Date) {
        const QDate date = parseDate(text, m_locale);
        return date.isValid() ? std::optional(Value(date)) : std::nullopt;
    }
    bool fits = false;
    // Fails on overflow as well: 2147483648 is one more than an int holds and is refused.
    const int number = text.toInt(&fits);
    return fits ? std::optional(Value(number)) : std::nullopt;
}

GridRow GridModel::row(int row) const {
    GridRow copy{key(row)};
    for (int column = 0; column < columnCount(); ++column)
        copy.cells.push_back(value(row, column));
    return copy;
}

// Leaves m_changes as it is, and it would then lie over the new row, so changes have to be settled
// before another row is made current. Both rows are announced because the mark moves.
void GridModel::setCurrentRow(int row) {
    rowChanged(std::exchange(m_current, row));
    rowChanged(row);
}

void GridModel::setChanges(Changes changes) {
    m_changes = std::move(changes);
    rowChanged(m_current);
}

void GridModel::change(int column, const Value& value) {
    if (m_current < 0 || column < 0 || column >= columnCount())
        return;
    // Going back to the stored value removes the change: with 5 stored, entering 7 and then 5
    // leaves the row unchanged, with nothing to store.
    if (value.orNull() == storedValue(m_current, column).orNull())
        m_changes.erase(column);
    else
        m_changes[column] = value.orNull();
    rowChanged(m_current);
}

RowChange GridModel::pendingChange() const {
    RowChange change{.isNew = !isRecord(m_current), .key = key(m_current), .after = row(m_current)};
    change.before = change.isNew ? GridRow{0, std::vector<Value>(m_columns.size())} : m_records[m_current];
    for (const auto& [column, value] : m_changes) {
        // A column without a field is not among the fields to store, but `before` and `after` do
        // contain its cell.
        if (!m_columns[column].field.isEmpty())
            change.fields.push_back({m_columns[column].field, value});
    }
    return change;
}

void GridModel::acceptChanges(RowKey newKey) {
    if (m_changes.empty())
        return;
    // Copied before the changes are cleared, as row() reads them through value().
    GridRow record = row(m_current);
    setChanges({});
    // An existing record keeps its key; `newKey` matters only for the blank row.
    if (isRecord(m_current)) {
        m_records[m_current] = std::move(record);
        rowChanged(m_current);
        return;
    }
    record.key = newKey;
    complete(record);
    const RowKey key = record.key;
    // Whoever stored the row may have reloaded the list with it already.
    if (rowOf(key) < 0)
        insertRecord(recordCount(), std::move(record));
    // Needed even after the insertion, which keeps the cursor on the blank row if it was there.
    setCurrentRow(rowOf(key));
}

void GridModel::restructure(const std::function<void()>& change) {
    // Key and blank row are noted before `change` runs, because afterwards m_current may point at
    // another record.
    const RowKey currentKey = key(m_current);
    const bool onBlankRow = m_current == recordCount();

    beginResetModel();
    change();
    const int found = onBlankRow ? rowCount() - 1 : rowOf(currentKey);
    const int nearest = std::max(0, std::min(m_current, recordCount() - 1));
    // Set before endResetModel(), so that views which read the model on that signal find a current
    // row that exists.
    m_current = found >= 0 ? found : std::min(nearest, rowCount() - 1);
    endResetModel();
}

void GridModel::complete(GridRow& record) {
    // Pads or cuts the record to one cell for each column, which lets other methods index cells
    // without a check.
    record.cells.resize(m_columns.size());
    // Counting down gives each such record a key of its own and keeps 0 for the blank row.
    if (record.key == 0)
        record.key = --m_lastOwnKey;
}

void GridModel::rowChanged(int row) {
    // Row -1, meaning no current row, ends here, so callers need not test for it.
    if (!hasIndex(row, 0))
        return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, row, row);
}

} // namespace brivol::ui
