/*
 * Turns an opened database file into the workstation's current competition or consultation.
 * loadFile works on its own copy of the state: the options come from the single `Dades` row, then
 * the file is checked and upgraded by its kind, and only the last step hands file and state to the
 * station together. An exception on the way therefore never reaches the station's own state.
 */
#include "data/open_file.h"

#include "data/competition_state.h"
#include "data/stored_texts.h"
#include "data/upgrade.h"

namespace brivol {
namespace {

bool isConsultation(const Row& Dades, OpenedBy way) {
    if (way == OpenedBy::RecentList)
        return !Dades.has("TipusRot");
    // The first letter decides, and its case counts: `CTRA` is a consultation, `ATRA` is not.
    return way == OpenedBy::Dialog && Dades["Model"].toText().startsWith(u'C');
}

void readOptions(const Row& Dades, OpenedBy way, GIM11& state) {
    state.ModeConsulta = isConsultation(Dades, way);
    // `SiNoPunts` is looked up only for a consultation, so a competition may lack the column.
    state.ConsultaPerPunts = state.ModeConsulta && Dades["SiNoPunts"].toBool();
    state.GimnastesEquip = Dades["NumGm"].toInt();
    state.NotesEquip = Dades["NumNt"].toInt();
    state.ParticipantsEquip = Dades["NumPar"].toInt();
    // A missing `RanquinCat` counts as true, except for Dialog: there the lookup runs regardless
    // and throws.
    state.RanquinPerCategoria =
        (way != OpenedBy::Dialog && !Dades.has("RanquinCat")) || Dades["RanquinCat"].toBool();

    // Version 5 can turn on AmbDesempat but not AmbQualificacio, which needs 6. Missing columns do
    // not throw here.
    const int version = Dades.valueOrNull("Versio").toInt();
    state.AmbDesempat = version > 4 && Dades.valueOrNull("Desempat").toBool();
    state.AmbQualificacio = version > 5 && Dades.valueOrNull("Qualificacio").toBool();
}

} // namespace

void loadFile(Workstation& station, Database file, OpenedBy way) {
    GIM11 state = station.state();
    const Row Dades = file.onlyRow("Dades");
    readOptions(Dades, way, state);
    state.TitolCompeticio =
        way == OpenedBy::Dialog ? QFileInfo(file.path()).fileName() : Dades["Titol"].toText();
    // The copied state still holds the previous file's positions, which must not carry over.
    state.PosicioLlistat = 0;
    state.NumClassificats = 0;
    state.OrdrePasActual = 0;
    state.NumActual = 0;
    ComprovarIndividualsConjunts(file, state);

    if (state.ModeConsulta) {
        upgradeConsultation(file);
    } else {
        ComptarJutges(file, state);
        upgradeCompetition(file);
        // Results can be shown and printed from a file that cannot be written just now.
        Workstation::attemptQuietly([&] { TraduirGrupsCompeticio(file, state.Idioma); });
    }
    station.adopt(std::move(file), std::move(state));
}

std::optional<Text> otherDisciplineOf(const QString& model) {
    static const std::map<QString, Text> otherDisciplines{
        {"AFEM", Text::IsWomensArtisticSuffix},        {"AMAS", Text::IsMensArtisticCompetitionSuffix},
        {"ATRA", Text::IsTrampolineCompetitionSuffix}, {"CFEM", Text::IsWomensArtisticQuerySuffix},
        {"CMAS", Text::IsMensArtisticQuerySuffix},     {"CTRA", Text::IsTrampolineQuerySuffix},
    };
    if (const auto found = otherDisciplines.find(model); found != otherDisciplines.end())
        return found->second;
    return std::nullopt;
}

} // namespace brivol
