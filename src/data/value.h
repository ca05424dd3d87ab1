#pragma once

#include "common/score.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <concepts>
#include <optional>
#include <type_traits>
#include <variant>

namespace brivol {

/// One cell of a database. The readers never fail: what does not fit reads as 0, "" or nothing.
class Value {
public:
    using Storage = std::variant<std::monostate, qint64, double, QString, QByteArray>;

    /// Null.
    Value() = default;
    Value(std::nullopt_t) {}
    /// True is stored as -1.
    Value(std::same_as<bool> auto flag) : m_storage(qint64(flag ? -1 : 0)) {}
    Value(int number) : m_storage(qint64(number)) {}
    Value(qint64 number) : m_storage(number) {}
    Value(double number) : m_storage(number) {}
    Value(QString text) : m_storage(std::move(text)) {}
    Value(const char* text) : m_storage(QString::fromUtf8(text)) {}
    Value(QByteArray bytes) : m_storage(std::move(bytes)) {}
    /// An invalid date is Null.
    Value(QDate date);
    template <typename Enum>
    requires std::is_enum_v<Enum> Value(Enum code) : m_storage(qint64(code)) {}
    template <typename T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_storage); }
    /// Null, an empty text or an empty picture.
    bool isEmpty() const;

    bool toBool() const { return toInt64() != 0; }
    /// A text reads as the number it begins with.
    int toInt() const;
    qint64 toInt64() const;
    double toDouble() const;
    /// Nothing when isEmpty().
    std::optional<int> toOptionalInt() const;
    QString toText() const;
    /// toText(), leaving Null in its place: a text is handed over, not copied.
    QString takeText();
    QByteArray toBytes() const;
    QDate toDate() const;
    /// Nothing when not scored.
    std::optional<Score> toScore() const;

    /// This value, or Null when it isEmpty(): the form in which an emptied cell is stored.
    Value orNull() const { return isEmpty() ? Value() : *this; }

    const Storage& storage() const { return m_storage; }

    /// Exact: the same type, and the same text in the same case.
    bool operator==(const Value&) const = default;

private:
    Storage m_storage;
};

} // namespace brivol
