#include "app/installation.h"

#include "app/preferences.h"
#include "common/text.h"
#include "data/category_apparatus.h"
#include "data/organizer_options.h"
#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "scoreboard/layout_import.h"
#include "scoreboard/layout_store.h"
#include "scoring/follow_up.h"

#include <optional>

namespace brivol::app {
namespace {

Language languageOfFormats(const Workstation& station) {
    QString title;
    // A store that cannot be read is reported by its upgrade, a moment later.
    Workstation::attemptQuietly([&] {
        title = station.open(station.folder().formatStore())
                    .queryValue("SELECT Titol FROM FormatIndividual ORDER BY Id, IdAuto")
                    .toText();
    });
    for (const Language language : allLanguages) {
        if (title == text(language, Text::CompetitionDate))
            return language;
    }
    return Language::English;
}

QStringList defaultCategories(Language language) {
    switch (language) {
    case Language::Catalan: return {"Benjamí", "Aleví", "Infantil", "Junior", "Senior"};
    case Language::Spanish: return {"Benjamín", "Alevín", "Infantil", "Junior", "Senior"};
    case Language::Portuguese:
        return {"Pré-Infantil Iniciante", "Pré-Infantil Intermediário", "Infantil", "Juvenil", "Adulto"};
    case Language::English: break;
    }
    return {"Lavel  8", "Lavel  9", "Lavel 10", "Junior", "Senior"};
}

enum class PasswordCheck { Known, Refused, Undecided };

/// Whether the password that the settings give is the stores' own. One that the settings lack is the public
/// one, which stores made with the user's own refuse: that file has lost it, and writing the public one into
/// it would hide that. Undecided when a store that is there cannot be opened for another reason (in use,
/// unreadable): that error is reported, since the password may be lost all the same.
PasswordCheck checkPassword(const Workstation& station) {
    if (station.settings().hasPassword())
        return PasswordCheck::Known;
    bool refused = false;
    std::optional<DatabaseError> undecided;
    for (const QString& store : {station.folder().general(), station.folder().formatStore()}) {
        if (!QFileInfo::exists(store))
            continue;
        try {
            station.open(store);
            return PasswordCheck::Known;
        } catch (const DatabaseError& error) {
            if (error.kind() == DatabaseError::Kind::NotADatabase)
                refused = true;
            else if (!undecided)
                undecided = error;
        }
    }
    if (refused)
        return PasswordCheck::Refused;
    if (!undecided)
        return PasswordCheck::Known;
    station.report(*undecided);
    return PasswordCheck::Undecided;
}

/// Tells the user of settings that cannot be taken as they are, and whether the password is known.
bool checkSettings(Workstation& station) {
    Settings& settings = station.settings();
    const QString path = QDir::toNativeSeparators(settings.path());
    const auto warn = [&](const QString& message) {
        station.prompts().show({controlTitle, message, Severity::Critical});
    };
    if (settings.fault() != SettingsFault::None)
        warn(station
                 .text(settings.fault() == SettingsFault::Damaged ? Text::SettingsDamaged
                                                                  : Text::SettingsUnreadable)
                 .arg(path));
    const PasswordCheck check = checkPassword(station);
    if (check == PasswordCheck::Refused && settings.fault() == SettingsFault::None)
        warn(station.text(Text::SettingsPasswordLost).arg(path, Settings::passwordKey));
    // Only a password known to be the stores' is written: an undecided one is left unwritten.
    if (check == PasswordCheck::Known && !settings.hasPassword())
        settings.setShippedPassword();
    return check == PasswordCheck::Known;
}

} // namespace

Installation prepareInstallation(Workstation& station, const std::function<void(Language)>& chosen) {
    const std::optional<Language> saved = languageFromNumber(station.settings().number(languageSetting));
    Language& language = station.state().Idioma;
    language = saved.value_or(languageOf(station.locale()));
    chosen(language);
    // With another password than the stores', every store would fail, and a new one would not match them.
    if (!checkSettings(station))
        return Installation::PasswordUnknown;
    station.attempt([&] {
        generateMissingFormatStores(station.folder(), station.access(), language,
                                    formats::writeBuiltInFormats);
    });
    if (!saved) {
        language = languageOfFormats(station);
        station.settings().set(languageSetting, int(language));
        chosen(language);
    }
    station.attempt([&] { generateMissingStores(station.folder(), station.access(), language); });
    // A damaged layout store is told of here, as the other stores are by their upgrades: the scoreboard
    // itself reports nothing, and shows the built-in layouts where the store fails it.
    station.attempt([&] {
        scoreboard::generateLayoutStore(station.folder(), station.access());
        Database store = station.open(scoreboard::layoutStorePath(station.folder()));
        scoreboard::checkLayoutStore(store);
    });
    // A settings file that could not be read may well hold a language: the user would be asked at every
    // start.
    const bool firstStart = !saved && station.settings().fault() == SettingsFault::None;
    return firstStart ? Installation::FirstStart : Installation::Ready;
}

void confirmAutomaticRefresh(Workstation& station) {
    OrganizerOptions options = OrganizerOptions::read(station.settings());
    if (!options.Actualitzar() || scoring::confirmFollowing(station))
        return;
    options.Terminal = TerminalRole::StandAlone;
    options.PasarOrdrePas = false;
    options.write(station.settings());
}

void addDefaultCategories(Database& general, Language language) {
    using enum Apparatus;
    CategoryApparatus performed;
    for (const Apparatus apparatus : {Corda, Aro, Pilota, Cinta})
        performed.individuals[apparatus] = true;
    performed.groups[Aro] = 0;
    performed.groups[Cinta] = 1;

    Transaction write(general);
    for (const QString& name : defaultCategories(language)) {
        if (general.queryRow("SELECT 1 FROM Categoria WHERE Categoria = ?", {name}))
            continue;
        Fields fields = performed.fields();
        fields.insert(fields.end(), {{"Categoria", name}, {"Selec", true}, {"Rit", true}, {"Grup", false}});
        general.insert("Categoria", fields);
    }
    write.commit();
}

} // namespace brivol::app
