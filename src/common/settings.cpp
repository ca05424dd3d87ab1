#include "common/settings.h"

#include "common/score.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace brivol {
namespace {

constexpr auto passwordKey = "Seguretat/Contrasenya";
constexpr auto shippedPassword = "brivol";

/// Done before the password is first written. QSettings keeps the permissions of a file that it rewrites.
void restrictToOwner(const QString& path) {
    QFile file(path);
    const bool present = file.exists() || (QDir().mkpath(QFileInfo(path).path()) && file.open(QFile::Append));
    if (!present || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        qWarning("The settings file %s cannot be made private.", qPrintable(path));
}

} // namespace

Settings::Settings() : Settings(std::make_unique<QSettings>("Brivol", "RG")) {}

Settings::Settings(const QString& path) : Settings(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

Settings::Settings(std::unique_ptr<QSettings> store) : m_store(std::move(store)) {
    restrictToOwner(m_store->fileName());
    if (text(passwordKey).isEmpty()) {
        set(passwordKey, shippedPassword);
        m_store->sync();
    }
}

Settings::~Settings() = default;

QString Settings::text(const QString& key, const QString& fallback) const {
    // A value written by hand with a comma in it is read as a list.
    const QString value = m_store->value(key).toStringList().join(u',');
    return value.isEmpty() ? fallback : value;
}

int Settings::number(const QString& key, int fallback) const {
    const QString value = text(key).trimmed();
    const qsizetype firstDigit = value.startsWith(u'-') ? 1 : 0;
    return firstDigit < value.size() && value[firstDigit].isDigit() ? leadingInteger(value) : fallback;
}

bool Settings::flag(const QString& key, bool fallback) const {
    const QString word = text(key).trimmed().toLower();
    if (word == "true" || word == "false")
        return word == "true";
    return number(key, fallback) != 0;
}

void Settings::set(const QString& key, const QString& value) {
    m_store->setValue(key, value);
}

void Settings::set(const QString& key, int value) {
    set(key, QString::number(value));
}

void Settings::setFlagText(const QString& key, bool value) {
    set(key, value ? "True" : "False");
}

QString Settings::databasePassword() const {
    return text(passwordKey, shippedPassword);
}

} // namespace brivol
