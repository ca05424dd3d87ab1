/*
 * Creates a competition file from the user's answers, either from the empty template or from an
 * existing competition, and makes it the open file. An empty `DireTxRelacio` means the template,
 * and that choice decides which answers are remembered and how the copy is filled. The answers go
 * to the settings first, then the path is checked, the file is written with a retry while its
 * source is locked, and finally it is loaded and its ranks are checked. The remembered answers are
 * read back from the same settings keys to prefill the next request.
 */
#include "app/new_competition.h"

#include "app/file_choice.h"
#include "app/records.h"
#include "classification/options.h"
#include "common/text.h"
#include "data/open_file.h"
#include "data/upgrade.h"
#include "ranking/ranks.h"

namespace brivol::app {
namespace {

using Kind = DatabaseError::Kind;

constexpr auto perCategorySetting = "Preferencies/CrearCompeCate";
constexpr auto tieBreakSetting = "Preferencies/DesferEmpats";
constexpr auto nextStepSetting = "Preferencies/AltaInici";

/// It keeps the number of seats beyond the fewest.
QString seatsSetting(Jury jury) {
    return QString("Preferencies/JUT") + letterOf(jury);
}

QString apparatusSetting(Apparatus apparatus) {
    return "Preferencies/APA" + QString::number(int(apparatus));
}

// Seats are stored less the fewest allowed, which rememberedAnswers adds again: 4 seats where 1 is
// the fewest are stored as 3.
void remember(Settings& settings, const NewCompetition& wanted) {
    settings.set(nextStepSetting, int(wanted.next));
    for (const Jury jury : allJuries)
        settings.set(seatsSetting(jury), wanted.jury.seats[jury] - fewestSeats(jury));
    for (const Apparatus apparatus : allApparatus)
        settings.set(apparatusSetting(apparatus), int(wanted.jury.apparatus[apparatus]));
    // The ranking choices are written only into a copy of the template, so with a model they say
    // nothing worth remembering.
    if (wanted.DireTxRelacio.isEmpty()) {
        settings.set(perCategorySetting, int(wanted.RanquinCat));
        settings.set(tieBreakSetting, int(wanted.Desempat));
    }
}

// Adds a judge for each planned seat, on each planned apparatus. The number in the name runs on
// through all of them: with 3 seats in all and two apparatus, the first gets judges 1 to 3 and the
// second 4 to 6. Without seats in jury D no judge is added at all.
void addPlaceholderJudges(Database& file, const JuryPlan& plan, Language language) {
    if (plan.seats[Jury::D] == 0)
        return;
    int count = 0;
    const auto addJuries = [&](int NumAparell, Text Aparell) {
        for (const Jury jury : allJuries) {
            for (int seat = 1; seat <= plan.seats[jury]; ++seat)
                file.insert("Jutges", {{"Nom", text(language, Text::Judge) + u' ' + QString::number(++count)},
                                       {"NumJut", QString("%1-%2").arg(letterOf(jury)).arg(seat)},
                                       {"TipusCom", QString::number(int(jury))},
                                       {"Aparell", text(language, Aparell)},
                                       {"NumAparell", NumAparell}});
        }
    };
    for (const Apparatus apparatus : allApparatus) {
        if (plan.apparatus[apparatus])
            addJuries(int(apparatus), namesOf(apparatus).name);
    }
    // Jury D has seats here, so the count is still 0 only when no apparatus was chosen; one set of
    // juries is then added under apparatus number 0.
    if (count == 0)
        addJuries(0, Text::AllClubs);
}

/// A general database that cannot be read is reported, but does not keep the competition from being made.
Value ownClubLogo(Workstation& station) {
    std::optional<Row> club;
    station.attempt([&] { club = readOwnClub(station.general()); });
    return club ? club->valueOrNull("Fotos") : Value();
}

void fillTemplateCopy(Database& file, const Workstation& station, const NewCompetition& wanted,
                      const Value& logo) {
    file.updateOnlyRow(
        "Dades", {{"1LogoNom", logo}, {"RanquinCat", wanted.RanquinCat}, {"Desempat", wanted.Desempat}});
    file.updateOnlyRow("Dades", wanted.teams.fields());
    file.updateOnlyRow("Dades", classification::rememberedQuotas(station.settings()));
    addPlaceholderJudges(file, wanted.jury, station.state().Idioma);
}

// Copies the source to the wanted path and adapts the copy in the callback.
void writeFile(Workstation& station, const NewCompetition& wanted) {
    const bool fromModel = !wanted.DireTxRelacio.isEmpty();
    const Value logo = fromModel ? Value() : ownClubLogo(station);
    Database source = station.open(fromModel ? wanted.DireTxRelacio : station.folder().competitionTemplate());
    source.copyTo(wanted.path, [&](Database& file) {
        // Comes first because trimModelCopy expects an upgraded copy.
        upgradeCompetition(file);
        if (fromModel)
            trimModelCopy(file, wanted.copy, station.state().Idioma, station.decimalSeparator());
        else
            fillTemplateCopy(file, station, wanted, logo);
        // Written last and for both sources, so that the new title, place and date replace those
        // of a model.
        file.updateOnlyRow("Dades", {{"Titol", wanted.Titol.toUpper()},
                                     {"Lloc", Value(wanted.Lloc).orNull()},
                                     {"Data", Value(wanted.Data).orNull()}});
    });
}

/// Tells the user why the file could not be made, and returns whether to try again.
bool reportFailure(Workstation& station, const NewCompetition& wanted, const DatabaseError& error) {
    // A locked source is the one failure worth trying again, since the user can close the file
    // meanwhile; Cancel is the default answer.
    if (error.kind() == Kind::Locked) {
        const QString question = QFileInfo(wanted.DireTxRelacio).fileName().toUpper() + "\t\t\n" +
                                 station.text(Text::CompetitionIsOpen);
        return station.prompts().show({station.text(Text::OpenFileCheckTitle), question, Severity::Warning,
                                       Buttons::RetryCancel, Answer::Cancel}) == Answer::Retry;
    }
    // The missing path may be the source or the folder of the new file, so that folder is looked
    // at whatever the kind of error.
    const bool pathIsGone = error.kind() == Kind::NoSuchFile || !QFileInfo(wanted.path).dir().exists();
    if (pathIsGone || error.kind() == Kind::NoSuchField)
        station.prompts().show({station.text(Text::FileNameTitle),
                                station.text(pathIsGone ? Text::FileNameError : Text::NotBrivolFile) +
                                    "\n\n" + QDir::toNativeSeparators(error.path()),
                                Severity::Critical});
    else
        station.report(error);
    return false;
}

bool writeFileOrReport(Workstation& station, const NewCompetition& wanted) {
    // Each retry starts the whole copy again. The loop ends on success, or once reportFailure
    // returns false.
    while (true) {
        try {
            writeFile(station, wanted);
            return true;
        } catch (const DatabaseError& error) {
            if (!reportFailure(station, wanted, error))
                return false;
        }
    }
}

bool confirmErasingResults(Workstation& station) {
    const QString question =
        station.text(Text::AttentionThereArePrefix) + u' ' + station.text(Text::EraseResultsQuestionSuffix);
    return station.prompts().show({station.text(Text::DeleteCheckTitle), question, Severity::Warning,
                                   Buttons::YesNo}) == Answer::Yes;
}

} // namespace

// Reads what remember stored. A number outside its range, as after a hand edit of the settings,
// gives the fallback.
NewCompetition rememberedAnswers(const Settings& settings) {
    const auto choice = [&](const QString& key, int last, int fallback) {
        const int index = settings.number(key, fallback);
        return index >= 0 && index <= last ? index : fallback;
    };
    NewCompetition answers{.RanquinCat = settings.flag(perCategorySetting, true),
                           .Desempat = settings.flag(tieBreakSetting),
                           .next = NextStep(choice(nextStepSetting, int(NextStep::Nothing), 0))};
    for (const Jury jury : allJuries) {
        const int fewest = fewestSeats(jury);
        // The fallback is also counted from the fewest, so that it comes to one seat: with a
        // fewest of 0 it is 0 + 1, with a fewest of 1 it is 1 + 0.
        answers.jury.seats[jury] = fewest + choice(seatsSetting(jury), seatsPerJury - fewest, 1 - fewest);
    }
    for (const Apparatus apparatus : allApparatus)
        answers.jury.apparatus[apparatus] = settings.flag(apparatusSetting(apparatus));
    return answers;
}

// Returns true only when the new file has been written and loaded. The answers are remembered even
// if the path is then refused or the writing fails.
bool DESARCOMPETICIO(Workstation& station, NewCompetition wanted) {
    remember(station.settings(), wanted);
    if (!acceptNewPath(station, wanted.path))
        return false;
    const bool makesFinal = !wanted.DireTxRelacio.isEmpty() && wanted.copy.finalists;
    // The question comes up only for a final that would keep its model's results. Yes drops them;
    // any other answer keeps them, and the file is made either way.
    if (makesFinal && wanted.copy.results && confirmErasingResults(station))
        wanted.copy.results = false;

    // The file is loaded only if it was written. When loading fails, that is reported and the
    // written file stays on disk.
    if (!writeFileOrReport(station, wanted) ||
        !station.attempt([&] { loadFile(station, station.open(wanted.path), OpenedBy::Creation); }))
        return false;
    if (makesFinal)
        station.state().AmbQualificacio = false;
    ranking::checkOpenedFile(station);
    return true;
}

} // namespace brivol::app
