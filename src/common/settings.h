#pragma once

#include <QHash>
#include <QString>

#include <memory>

class QSettings;

namespace brivol {

/// Why the settings file could not be taken as it stands.
enum class SettingsFault {
    None,
    Unreadable,
    Damaged, ///< Part of it could not be read.
};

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

    /// The password of every database file, or the shipped one when none is set. Never log it or show it.
    QString databasePassword() const;
    static constexpr auto passwordKey = "Seguretat/Contrasenya";
    /// Whether the file sets the password.
    bool hasPassword() const;
    /// Writes the shipped password into the file, where the user will look for the setting.
    void setShippedPassword();

    /// The file that holds them.
    QString path() const;
    /// A file that cannot be read, or is damaged, is left as it is: what is set meanwhile is kept in memory
    /// only, so that nothing of the file is lost.
    SettingsFault fault() const { return m_fault; }

private:
    explicit Settings(std::unique_ptr<QSettings> store);

    std::unique_ptr<QSettings> m_store;
    SettingsFault m_fault = SettingsFault::None;
    QHash<QString, QString> m_unsaved;
};

} // namespace brivol
