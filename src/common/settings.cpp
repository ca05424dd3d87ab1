/*
 * Reads and writes settings through a QSettings store, whose condition is judged once, on
 * construction. That verdict steers every later set(): to the store when there is no fault,
 * otherwise to m_unsaved, which text() consults first. The typed readers all build on text(), so
 * an empty value counts as absent for them too.
 */
#include "common/settings.h"

#include "common/score.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace brivol {
namespace {

constexpr auto shippedPassword = "brivol";

/// Done before the password is first written. QSettings keeps the permissions of a file that it rewrites.
void restrictToOwner(const QString& path) {
    QFile file(path);
    // An absent file is created empty, with its folder, so that there is something to set
    // permissions on. Append leaves existing contents alone.
    const bool present = file.exists() || (QDir().mkpath(QFileInfo(path).path()) && file.open(QFile::Append));
    if (!present || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        qWarning("The settings file %s cannot be made private.", qPrintable(path));
}

SettingsFault faultOf(const QSettings& store) {
    const QFileInfo file(store.fileName());
    // A file that does not exist yet is no fault.
    if (store.status() == QSettings::AccessError || (file.exists() && !file.isReadable()))
        return SettingsFault::Unreadable;
    return store.status() == QSettings::FormatError ? SettingsFault::Damaged : SettingsFault::None;
}

} // namespace

Settings::Settings() : Settings(std::make_unique<QSettings>("Brivol", "RG")) {}

Settings::Settings(const QString& path) : Settings(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

// m_store must stay declared before m_fault, whose initializer reads the store.
Settings::Settings(std::unique_ptr<QSettings> store) : m_store(std::move(store)), m_fault(faultOf(*m_store)) {
    if (m_fault == SettingsFault::None)
        restrictToOwner(m_store->fileName());
}

// Defined here because the header only declares QSettings, and unique_ptr needs the whole type to
// delete it.
Settings::~Settings() = default;

QString Settings::text(const QString& key, const QString& fallback) const {
    // A value written by hand with a comma in it is read as a list.
    const auto unsaved = m_unsaved.constFind(key);
    const QString value =
        unsaved != m_unsaved.cend() ? *unsaved : m_store->value(key).toStringList().join(u',');
    return value.isEmpty() ? fallback : value;
}

int Settings::number(const QString& key, int fallback) const {
    const QString value = text(key).trimmed();
    const qsizetype firstDigit = value.startsWith(u'-') ? 1 : 0;
    // Checked first because leadingInteger() gives 0 for a text without a number, which would hide
    // the fallback.
    return firstDigit < value.size() && value[firstDigit].isDigit() ? leadingInteger(value) : fallback;
}

bool Settings::flag(const QString& key, bool fallback) const {
    const QString word = text(key).trimmed().toLower();
    if (word == "true" || word == "false")
        return word == "true";
    // The fallback passes through as 1 or 0, so "2" is true and an unknown word gives the fallback
    // back unchanged.
    return number(key, fallback) != 0;
}

void Settings::set(const QString& key, const QString& value) {
    if (m_fault == SettingsFault::None)
        m_store->setValue(key, value);
    else
        m_unsaved.insert(key, value);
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

bool Settings::hasPassword() const {
    return !text(passwordKey).isEmpty();
}

void Settings::setShippedPassword() {
    set(passwordKey, shippedPassword);
    // Writes the file now instead of at some later moment.
    m_store->sync();
}

QString Settings::path() const {
    return m_store->fileName();
}

} // namespace brivol
