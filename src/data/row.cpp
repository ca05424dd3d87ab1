#include "data/row.h"

#include "data/database_error.h"

namespace brivol {
namespace {

char16_t codeOf(char character) {
    return char16_t(character);
}

char16_t codeOf(QChar character) {
    return character.unicode();
}

/// Equal for field names, which are ASCII, that differ only in case.
std::size_t caselessHash(QAnyStringView name) {
    return name.visit([](auto view) {
        std::size_t hash = 0;
        for (const auto character : view)
            hash = hash * 131 + (codeOf(character) | 0x20);
        return hash;
    });
}

} // namespace

Columns::Columns(QStringList names, QString path) : m_names(std::move(names)), m_path(std::move(path)) {
    m_hashes.reserve(m_names.size());
    for (const QString& name : std::as_const(m_names))
        m_hashes.push_back(caselessHash(name));
}

int Columns::indexOf(QAnyStringView name) const {
    const std::size_t hash = caselessHash(name);
    for (int index = 0; index < int(m_hashes.size()); ++index) {
        if (m_hashes[index] == hash &&
            (name == m_names[index] ||
             QAnyStringView::compare(name, m_names[index], Qt::CaseInsensitive) == 0))
            return index;
    }
    return -1;
}

Row::Row(std::shared_ptr<const Columns> columns, std::vector<Value> values)
    : m_columns(std::move(columns)), m_values(std::move(values)) {}

const Value& Row::operator[](QAnyStringView name) const {
    return m_values[positionOf(name)];
}

const Value& Row::valueOrNull(QAnyStringView name) const {
    static const Value null;
    const int index = m_columns->indexOf(name);
    return index < 0 ? null : m_values[index];
}

Fields Row::fields(QAnyStringView keyField) const {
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

} // namespace brivol
