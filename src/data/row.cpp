/*
 * Gives access to a row's values by field name, ignoring the case of ASCII letters. Rows share one
 * immutable Columns, which holds the names and their hashes, while each row keeps its own values
 * in the same order. Lookups go through Columns::indexOf; operator[] and set throw for an unknown
 * name, whereas valueOrNull returns null.
 */
#include "data/row.h"

#include "data/database_error.h"

#include <algorithm>

namespace brivol {
namespace {

/// Field names are ASCII.
char16_t folded(QChar character) {
    const char16_t code = character.unicode();
    // Setting bit 0x20 turns `A` (0x41) into `a` (0x61); characters outside A to Z stay as they
    // are.
    return code >= u'A' && code <= u'Z' ? code | 0x20 : code;
}

char16_t folded(char character) {
    return folded(QChar(QLatin1Char(character)));
}

/// Tells most field names apart by their length and three of their letters.
std::size_t caselessHash(auto name) {
    const qsizetype size = name.size();
    // A shorter name has no last but one letter to read.
    if (size < 2)
        return size;
    // `Model` mixes 5 with `m`, `e` and `l`. The cast matters: shifted by 24 as an int, a code of
    // 0x80 or more would reach the sign bit.
    return size ^ folded(name[0]) << 8 ^ folded(name[size - 2]) << 16 ^
           std::size_t(folded(name[size - 1])) << 24;
}

bool sameField(auto name, QStringView column) {
    return std::ranges::equal(name, column, [](auto a, QChar b) { return folded(a) == folded(b); });
}

} // namespace

Columns::Columns(QStringList names, QString path) : m_names(std::move(names)), m_path(std::move(path)) {
    m_hashes.reserve(m_names.size());
    for (const QString& name : std::as_const(m_names))
        m_hashes.push_back(caselessHash(QStringView(name)));
}

int Columns::indexOf(QAnyStringView name) const {
    return name.visit([this](auto view) {
        const std::size_t hash = caselessHash(view);
        for (int index = 0; index < int(m_hashes.size()); ++index) {
            // Equal hashes prove nothing, since `NumNt` and `NomNt` share one, so the names are
            // compared too. Of duplicate columns the first is found.
            if (m_hashes[index] == hash && sameField(view, m_names[index]))
                return index;
        }
        return -1;
    });
}

Row::Row(std::shared_ptr<const Columns> columns, std::vector<Value> values)
    : m_columns(std::move(columns)), m_values(std::move(values)) {}

void dropLastFields(std::vector<Row>& rows, int count) {
    if (rows.empty() || count <= 0)
        return;
    const Columns& all = *rows.front().m_columns;
    // A new Columns is made because the old one is const and may be shared with other rows. The
    // rows passed in must all have the first one's columns, and at least `count` of them.
    const auto kept =
        std::make_shared<const Columns>(all.names().first(all.names().size() - count), all.path());
    for (Row& row : rows) {
        row.m_values.resize(kept->names().size());
        row.m_columns = kept;
    }
}

const Value& Row::operator[](QAnyStringView name) const {
    return m_values[positionOf(name)];
}

const Value& Row::valueOrNull(QAnyStringView name) const {
    // Static, so that the returned reference outlives the call.
    static const Value null;
    const int index = m_columns->indexOf(name);
    return index < 0 ? null : m_values[index];
}

Fields Row::fields(QAnyStringView keyField) const {
    // An unknown key field gives -1, which matches no index, so every field is kept.
    const int keyIndex = m_columns->indexOf(keyField);
    Fields fields;
    for (int index = 0; index < int(m_values.size()); ++index) {
        if (index != keyIndex)
            fields.push_back({names()[index], m_values[index]});
    }
    return fields;
}

void Row::set(QAnyStringView name, Value value) {
    m_values[positionOf(name)] = std::move(value);
}

int Row::positionOf(QAnyStringView name) const {
    const int index = m_columns->indexOf(name);
    if (index < 0)
        throw DatabaseError(DatabaseError::Kind::NoSuchField, "no such column: " + name.toString(),
                            m_columns->path());
    return index;
}

Fields changedFields(const std::optional<Row>& loaded, const Fields& edited) {
    Fields changed;
    for (const Field& field : edited) {
        // Without a loaded row, or where it lacks the field, the old value is null: a new record
        // yields just its fields that are not null.
        const Value before = loaded ? loaded->valueOrNull(field.name).orNull() : Value();
        if (field.value.orNull() != before)
            changed.push_back({field.name, field.value.orNull()});
    }
    return changed;
}

} // namespace brivol
