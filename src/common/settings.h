#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace brivol {

/// This computer's settings: texts under keys of the form "Section/Key", in a file only its owner can read.
class Settings {
public:
    /// The user's own settings.
    Settings();
    /// Settings kept in the file at `path`.
    explicit Settings(const QString& path);
    ~Settings();

    /// The value, or `fallback` when it is absent or empty.
    QString text(const QString& key, const QString& fallback = {}) const;
    /// The whole number that the value begins with, or `fallback` when it does not begin with one.
    int number(const QString& key, int fallback = 0) const;
    /// Reads "True", "False" and numbers (0 is false); anything else gives `fallback`.
    bool flag(const QString& key, bool fallback = false) const;

    void set(const QString& key, const QString& value);
    void set(const QString& key, int value);
    /// Stores "True" or "False". Switches that are kept as "1" or "0" go through set().
    void setFlagText(const QString& key, bool value);

    /// The password of every database file. Never log it or show it.
    QString databasePassword() const;

private:
    explicit Settings(std::unique_ptr<QSettings> store);

    std::unique_ptr<QSettings> m_store;
};

} // namespace brivol
