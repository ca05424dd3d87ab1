#pragma once

#include "data/value.h"

#include <QAnyStringView>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brivol {

/// Addresses a row of a table for good: a key is never given out twice. Keys rise in the stored order.
using RowKey = qint64;

/// The field that holds it in every table but those of the print formats, where it is `IdAuto`.
inline constexpr auto rowKeyField = "RowKey";

/// A value for a field, named by the program and never by a file or the user.
struct Field {
    QString name;
    Value value;
};
using Fields = std::vector<Field>;

/// The column names that the rows of one result share.
class Columns {
public:
    Columns(QStringList names, QString path);

    const QStringList& names() const { return m_names; }
    const QString& path() const { return m_path; }
    /// The position of `name`, in any case; -1 when there is none.
    int indexOf(QAnyStringView name) const;

private:
    QStringList m_names;
    std::vector<std::size_t> m_hashes;
    QString m_path;
};

/// One row of a result, held in memory.
class Row {
public:
    Row(std::shared_ptr<const Columns> columns, std::vector<Value> values);

    const Value& operator[](int column) const { return m_values.at(column); }
    /// The field `name`, in any case. Throws DatabaseError (NoSuchField) when the row has none.
    const Value& operator[](QAnyStringView name) const;
    /// The field `name`, or Null when the row has none.
    const Value& valueOrNull(QAnyStringView name) const;
    bool has(QAnyStringView name) const { return m_columns->indexOf(name) >= 0; }
    /// The position of `name`, in any case, for reading many rows of one result by it; -1 when there is none.
    int indexOf(QAnyStringView name) const { return m_columns->indexOf(name); }
    /// The position of the field `name`, in any case, in this row and in every other of the same result, so
    /// that a walk through many rows looks it up once. Throws DatabaseError (NoSuchField) when there is none.
    int column(QAnyStringView name) const { return positionOf(name); }
    RowKey key() const { return (*this)[rowKeyField].toInt64(); }

    const QStringList& names() const { return m_columns->names(); }
    /// Every field but the key: what Database::insert() needs to copy the row.
    Fields fields(QAnyStringView keyField = rowKeyField) const;

    /// Changes this copy only. Throws DatabaseError (NoSuchField) when the row has no such field.
    void set(QAnyStringView name, Value value);
    void set(int column, Value value) { m_values.at(column) = std::move(value); }
    /// The text of a field, moved out of this copy, which keeps Null in its place: for a walk that keeps no
    /// row, and need not touch each text.
    QString takeText(int column) { return m_values.at(column).takeText(); }

    bool operator==(const Row& other) const { return m_values == other.m_values; }

    /// Drops the last `count` fields of every row of one result.
    friend void dropLastFields(std::vector<Row>& rows, int count);

private:
    int positionOf(QAnyStringView name) const;

    std::shared_ptr<const Columns> m_columns;
    std::vector<Value> m_values;
};

using Rows = std::vector<Row>;

/// A row as the engine gave it, in one block with its key, so that a reading again compares it with the cells
/// it reads in one pass through memory, rather than through each of the row's values.
struct RowImage {
    RowKey key = 0;
    /// Empty when the row's image is not known, as once what it was read from has been changed.
    std::string cells;
};

/// The rows of a statement read again beside rows that it gave before (Database::queryAgain()).
struct RowsAgain {
    /// For each row of the result, in order: the index of the earlier row that it equals, or -1 for the next
    /// of `rows`.
    std::vector<std::ptrdiff_t> earlierOf;
    /// The rows that are new or differ, in order.
    Rows rows;
    /// When images were asked for, one for each row of the result, in order; an empty one for an earlier row
    /// whose image was given, and which the caller keeps.
    std::vector<RowImage> images;
};

void dropLastFields(Rows& rows, int count);

/// Those of `edited` that differ from `loaded`, where a field it lacks is Null, and an emptied one becomes
/// Null. Writing only these keeps what another computer has changed meanwhile.
Fields changedFields(const std::optional<Row>& loaded, const Fields& edited);

} // namespace brivol
