#include "app/preferences.h"

#include "data/stored_texts.h"
#include "translation/format_translation.h"

#include <list>

namespace brivol::app {
namespace {

/// Writes to several files, and commits none until all have been written.
class JointWrite {
public:
    Database& include(Database& file) {
        m_transactions.emplace_back(file);
        return file;
    }

    /// In the order of inclusion.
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

    // The shared file is committed first, since another computer can make that fail. The formats come last:
    // they alone can only be translated from the language that the settings name.
    JointWrite write;
    if (station.hasOpenFile() && !state.ModeConsulta)
        TraduirGrupsCompeticio(write.include(station.competition()), language);
    TraduirGrupsCompeticio(write.include(emptyCompetition), language);
    translateGeneralTexts(write.include(station.general()), language);
    translation::translateFormatStore(write.include(formatStore), state.Idioma, language);
    write.commit();

    state.Idioma = language;
    station.settings().set(languageSetting, int(language));
}

} // namespace brivol::app
