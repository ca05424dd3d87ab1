#pragma once

#include "ui/grid/grid_hooks.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <map>

namespace brivol::ui {

/// What a Grid shows: the records, the blank row after them, and the changes to the current row that are
/// not stored yet. Windows use it through Grid.
class GridModel : public QAbstractTableModel {
public:
    /// The row buffer: new values by column.
    using Changes = std::map<int, Value>;

    GridModel(const GridHooks& hooks, QLocale locale, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<GridColumn>& columns() const { return m_columns; }
    /// Drops every row.
    void setColumns(std::vector<GridColumn> columns);
    void setCaption(int column, const QString& caption);
    void setHeaderStyle(int column, const CellStyle& style);
    void setColumnWidth(int column, int width) { m_columns.at(column).width = width; }
    void setHasBlankRow(bool hasBlankRow);

    const std::vector<GridRow>& records() const { return m_records; }
    int recordCount() const { return int(m_records.size()); }
    bool isRecord(int row) const { return row >= 0 && row < recordCount(); }
    RowKey key(int row) const { return isRecord(row) ? m_records[row].key : 0; }
    int rowOf(RowKey key) const;
    std::vector<GridRow> recordsFrom(const Rows& rows, QAnyStringView keyField) const;

    /// These five keep the changes, and the current row by its key or else by its position.
    void setRecords(std::vector<GridRow> records);
    void insertRecord(int row, GridRow record);
    void removeRecords(const std::vector<RowKey>& keys);
    /// Removes the rows of `keys`, then inserts `records` at row `at`.
    void replaceRecords(const std::vector<RowKey>& keys, int at, std::vector<GridRow> records);
    void setStoredValue(int row, int column, Value value);

    const Value& storedValue(int row, int column) const;
    const Value& value(int row, int column) const;
    QString text(int row, int column) const;
    /// What `text` means in `column`; nothing when it does not fit the column's kind.
    std::optional<Value> parse(int column, const QString& text) const;
    GridRow row(int row) const;

    /// -1 when there is no row.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    const Changes& changes() const { return m_changes; }
    void setChanges(Changes changes);
    void change(int column, const Value& value);
    RowChange pendingChange() const;
    /// Makes the changes part of the current record; on the blank row, of a new one with `newKey`.
    void acceptChanges(RowKey newKey);

private:
    void restructure(const std::function<void()>& change);
    void complete(GridRow& record);
    void rowChanged(int row);

    const GridHooks& m_hooks;
    QLocale m_locale;
    std::vector<GridColumn> m_columns;
    std::vector<CellStyle> m_headerStyles;
    std::vector<GridRow> m_records;
    bool m_hasBlankRow = false;
    int m_current = -1;
    Changes m_changes;
    RowKey m_lastOwnKey = 0;
};

/// The item data role of CellStyle::swatch.
inline constexpr int swatchRole = Qt::UserRole + 1;

/// What `style` has to say for an item data role; an invalid QVariant when nothing.
QVariant styleData(const CellStyle& style, int role);

} // namespace brivol::ui
