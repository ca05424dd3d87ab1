#include "app/preferences.h"

#include "data/stored_texts.h"
#include "translation/format_translation.h"

#include <list>

namespace brivol::app {
namespace {

/// Writes to several files, and commits none until all have been written. It holds every lock by then, so
/// only a failing disk can part the commits.
class JointWrite {
public:
    Database& include(Database& file) {
        m_transactions.emplace_front(file, Transaction::Mode::Exclusive);
        return file;
    }

    /// The file included last is committed first.
    void commit() {
        for (Transaction& transaction : m_transactions)
            transaction.commit();
    }

private:
    std::list<Transaction> m_transactions;
};

} // namespace

TeamSizes defaultTeamSizes(const Workstation& station) {
    return TeamSizes::fromRow(station.open(station.folder().competitionTemplate()).onlyRow("Dades"));
}

void setDefaultTeamSizes(Workstation& station, const TeamSizes& sizes) {
    Database competitions = station.open(station.folder().competitionTemplate());
    Database consultations = station.open(station.folder().consultationTemplate());
    JointWrite write;
    for (Database* file : {&competitions, &consultations})
        write.include(*file).updateOnlyRow("Dades", sizes.fields());
    write.commit();
}

void switchLanguage(Workstation& station, Language language) {
    GIM11& state = station.state();
    Database formatStore = station.open(station.folder().formatStore());
    Database emptyCompetition = station.open(station.folder().competitionTemplate());

    // The formats are committed last: they alone can only be translated from the language that the settings
    // name. The shared file is locked last and released first, since other computers wait for it.
    JointWrite write;
    translation::translateFormatStore(write.include(formatStore), state.Idioma, language);
    translateGeneralTexts(write.include(station.general()), language);
    TraduirGrupsCompeticio(write.include(emptyCompetition), language);
    if (station.hasOpenFile() && !state.ModeConsulta)
        TraduirGrupsCompeticio(write.include(station.competition()), language);
    write.commit();

    state.Idioma = language;
    station.settings().set(languageSetting, int(language));
}

} // namespace brivol::app
