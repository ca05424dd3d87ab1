/*
 * Decides which commands of the main window can be used. surveyOpenFile() reads the entry count
 * and which results exist, and isAvailable() answers from that survey and the shared state without
 * querying the file, so its answers are only as fresh as the survey. Surveying can also change the
 * shared state: the category and club choices, their filter and NumClassificats.
 */
#include "app/commands.h"

namespace brivol::app {
namespace {

bool hasEntry(Database& file, const Condition& condition) {
    return file.queryRow("SELECT 1 FROM gim WHERE " + condition.sql, condition.params).has_value();
}

Survey readSurvey(Database& file, GIM11& state) {
    // One read transaction, so that the count and the checks for results see the same contents.
    const Transaction read(file, Transaction::Mode::Read);
    Survey survey{.entries = countEntries(file, state.FiltreGimnastes)};
    if (survey.entries == 0 && (state.CategoriaSeleccio || state.ClubSeleccio)) {
        state.CategoriaSeleccio.reset();
        state.ClubSeleccio.reset();
        state.FiltreGimnastes = {};
        survey.entries = countEntries(file, state.FiltreGimnastes);
    }
    for (const Apparatus apparatus : allApparatus) {
        // A NULL or blank score does not count: the length is then NULL or 0.
        const Condition scored{"length(trim(" + namesOf(apparatus).scoreField + ")) > 0", {}};
        survey.scored[apparatus] = hasEntry(file, scored && state.FiltreGimnastes.condition());
    }
    survey.teamResults = hasEntry(file, {"Total <> '' AND Club <> ''", {}});
    return survey;
}

} // namespace

// Relies on the enum's order: apparatus 2 gives RopeClassification + 1, which is
// HoopClassification.
Command classificationCommand(Apparatus apparatus) {
    return Command(int(Command::RopeClassification) + int(apparatus) - 1);
}

bool isSwitch(Command command) {
    return command >= Command::RopeClassification && command <= Command::TeamClassification;
}

Survey surveyOpenFile(Workstation& station, const Survey& previous) {
    if (!station.hasOpenFile())
        return {};
    GIM11& state = station.state();
    // What remains if readSurvey() throws, since the assignment below is then never reached.
    Survey survey{.entries = previous.entries, .complete = false};
    const bool read = Workstation::attemptQuietly([&] { survey = readSurvey(station.competition(), state); });
    if (read && state.NumClassificats == 0)
        state.NumClassificats = survey.entries;
    return survey;
}

bool isAvailable(Command command, const GIM11& state, const Survey& survey) {
    for (const Apparatus apparatus : allApparatus) {
        if (command == classificationCommand(apparatus))
            return survey.scored[apparatus];
    }
    const bool fileIsOpen = !state.NomBaseDades.isEmpty();
    switch (command) {
    case Command::Print: return survey.entries > 0;
    case Command::Organizer: return fileIsOpen && !state.ModeConsulta;
    case Command::CompetitionData:
    case Command::Export:
    case Command::ClassificationOptions: return fileIsOpen;
    case Command::IndividualClassification: return std::ranges::count(survey.scored, true) > 0;
    case Command::TeamClassification: return survey.teamResults;
    default: return true;
    }
}

} // namespace brivol::app
