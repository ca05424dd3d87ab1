#include "consultations/build.h"

#include "consultations/criteria.h"
#include "consultations/notes_row.h"
#include "ranking/ranks.h"

#include <QFile>

namespace brivol::consultations {
namespace {

/// The criterion that a build by points uses, with its points by place; nothing when the user ends the build
/// there. `name` becomes the default's when the chosen one has no places and the user takes the default.
std::optional<std::map<int, qint64>> chosenCriterion(Workstation& station, Database& general, QString& name) {
    std::map<int, qint64> points = criterionPoints(general, name);
    if (!points.empty())
        return points;
    const QString title = station.text(Text::ScoringCriterion);
    const Answer answer =
        station.prompts().show({.title = title,
                                .text = station.text(Text::MasculineArticle) + ' ' + title.toLower() + ' ' +
                                        name.toUpper() + ' ' + station.text(Text::DoesNotExistSuffix) +
                                        "\t\n\n" + station.text(Text::UseDefaultCriterionQuestion),
                                .severity = Severity::Question,
                                .buttons = Buttons::YesNo});
    if (answer != Answer::Yes)
        return std::nullopt;
    name = defaultCriterion(station.settings());
    if (name.isEmpty())
        name = builtInCriterion;
    points = criterionPoints(general, name);
    if (!points.empty())
        return points;
    station.prompts().show(
        {.title = title, .text = station.text(Text::NoDefaultCriterion), .severity = Severity::Critical});
    return std::nullopt;
}

/// A fresh copy of the template at the work file, with the criterion and the ranking mode. A work file left
/// by an earlier build is deleted first, and never filled again; `replaced` tells that it is gone. Throws
/// DatabaseError.
Database freshWorkFile(Workstation& station, const QString& criterion, const ConsultationOptions& options,
                       bool& replaced) {
    const QString path = workFile(station);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw DatabaseError(DatabaseError::Kind::CannotWrite, "the former work file cannot be deleted", path);
    replaced = true;
    Database consultationTemplate = station.open(station.folder().consultationTemplate());
    consultationTemplate.copyTo(path, [&](Database& work) {
        Fields Dades{{"Criteri", criterion}};
        if (!options.ChPuntsCate)
            Dades.push_back({"RanquinCat", false});
        work.updateOnlyRow("Dades", Dades);
    });
    return station.open(path);
}

/// The exclusions of the consultation whose list was loaded; none for a new one. A consultation that cannot
/// be read is reported, and carries none.
FormerExclusions formerExclusions(Workstation& station, const QString& FitxerConsulta) {
    FormerExclusions former;
    if (FitxerConsulta.isEmpty())
        return former;
    station.attempt([&] {
        Database consultation = station.open(FitxerConsulta);
        const Transaction read(consultation, Transaction::Mode::Read);
        for (const Row& row : consultation.query("SELECT Licencia, Id_Compe, Exclou FROM Notes"
                                                 " WHERE Licencia IS NOT NULL ORDER BY RowKey")) {
            // The first row of a result counts, as a look-up would find it.
            const std::pair<qint64, int> result{row[0].toInt64(), int(row[1].toInt64())};
            if (!former.contains(result))
                former.insert(result, row[2].toBool());
        }
    });
    return former;
}

/// Whether the exclusions of a check-marked competition are carried over: the user says.
bool carriesExclusions(const Workstation& station, const ListedCompetition& listed) {
    return station.prompts().show({.title = station.text(Text::Control) + ' ' + station.text(Text::Gymnasts),
                                   .text = station.text(Text::QueryHasExclusionsPrefix) + ' ' +
                                           listed.title.toUpper() + "\t\n\n" +
                                           station.text(Text::KeepExclusionsQuestion),
                                   .severity = Severity::Question,
                                   .buttons = Buttons::YesNo}) == Answer::Yes;
}

/// A source of another discipline's program is reported and left out.
void tellOtherDiscipline(const Workstation& station, const QString& path, Text suffix) {
    station.prompts().show({.title = station.text(Text::FileAccessCheckTitle),
                            .text = station.text(Text::TheFile) + ' ' +
                                    QDir::toNativeSeparators(path).toUpper() + station.text(suffix) + '.',
                            .severity = Severity::Critical});
}

/// What the build writes into the work file.
struct Gathered {
    std::vector<Fields> competitions;
    std::vector<Fields> notes;
};

/// Reads every listed competition into `gathered`, asking about each one's exclusions once it has been read.
/// Those that cannot be read are reported and named in `leftOut`.
void gatherSources(Workstation& station, const BuildRequest& request, const BuildSteps& steps,
                   const std::map<int, qint64>* points, References* references, Gathered& gathered,
                   QStringList& leftOut) {
    const FormerExclusions former = formerExclusions(station, request.FitxerConsulta);
    const Listing& listing = request.listing;
    for (std::size_t index = 0; index < listing.size(); ++index) {
        const ListedCompetition& listed = listing[index];
        if (steps.progress)
            steps.progress(int(100 * index / listing.size()));
        std::optional<Source> source;
        std::optional<Text> otherDiscipline;
        station.attempt([&] {
            Database file = station.open(listed.path);
            otherDiscipline = otherDisciplineSuffix(file.onlyRow("Dades").valueOrNull("Model").toText());
            if (otherDiscipline)
                return;
            upgradeSource(file);
            source = readSource(file, request.options.ChPuntsCate, references != nullptr,
                                station.decimalSeparator());
        });
        if (otherDiscipline)
            tellOtherDiscipline(station, listed.path, *otherDiscipline);
        if (!source) {
            leftOut << listed.title;
            continue;
        }
        if (source->entries.empty())
            continue;
        const int Id_Compe = int(index) + 1;
        std::optional<int> carriedFrom;
        if (listed.hasExclusions && carriesExclusions(station, listed))
            carriedFrom = listed.id.value_or(-1);
        gathered.competitions.push_back({{"Competicio", source->Titol},
                                         {"Lloc", source->Lloc},
                                         {"Data", source->Data},
                                         {"Path", listed.path},
                                         {"Id_Compe", Id_Compe}});
        const SourceContext context{request.options, *source, Id_Compe,  carriedFrom,
                                    former,          points,  references};
        const bool copied = station.attempt([&] {
            std::vector<Fields> rows;
            for (const Row& entry : source->entries) {
                if (std::optional<Fields> row = notesRow(entry, context))
                    rows.push_back(std::move(*row));
            }
            gathered.notes.insert(gathered.notes.end(), std::make_move_iterator(rows.begin()),
                                  std::make_move_iterator(rows.end()));
        });
        if (!copied) {
            gathered.competitions.pop_back();
            leftOut << listed.title;
        }
    }
}

void stage(const BuildSteps& steps, Text text) {
    if (steps.stage)
        steps.stage(text);
    if (steps.progress)
        steps.progress(0);
}

} // namespace

QString workFile(const Workstation& station) {
    return station.folder().dir().absoluteFilePath("temp.mdb");
}

BuildOutcome buildConsultation(Workstation& station, const BuildRequest& request, const BuildSteps& steps) {
    BuildOutcome outcome;
    const ConsultationOptions& options = request.options;
    outcome.CreadaPerPunts = options.ChPunts;
    outcome.NomCriteri = request.NomCriteri;
    if (outcome.NomCriteri.isEmpty())
        outcome.NomCriteri = defaultCriterion(station.settings());
    if (outcome.NomCriteri.isEmpty())
        outcome.NomCriteri = builtInCriterion;

    Database* general = nullptr;
    std::optional<std::map<int, qint64>> points;
    const bool started = station.attempt([&] {
        if (options.ChPercent || options.ChPunts)
            general = &station.general();
    });
    if (!started) {
        outcome.ended = true;
        return outcome;
    }
    if (options.ChPunts) {
        bool asked =
            station.attempt([&] { points = chosenCriterion(station, *general, outcome.NomCriteri); });
        if (!asked || !points) {
            outcome.ended = true;
            return outcome;
        }
    }

    std::optional<Database> work;
    if (!station.attempt([&] {
            work.emplace(freshWorkFile(station, outcome.NomCriteri, options, outcome.workFileReplaced));
        })) {
        outcome.ended = true;
        return outcome;
    }

    stage(steps, Text::CompactingFiles);
    std::optional<References> references;
    if (options.ChPercent)
        references.emplace(*general);
    Gathered gathered;
    gatherSources(station, request, steps, points ? &*points : nullptr, references ? &*references : nullptr,
                  gathered, outcome.leftOut);
    {
        Transaction write(*work);
        for (const Fields& competition : gathered.competitions)
            work->insert("Competicio", competition);
        for (std::size_t row = 0; row < gathered.notes.size(); ++row)
            work->insert("Notes", gathered.notes[row]);
        write.commit();
    }
    gathered = {};
    if (steps.progress)
        steps.progress(100);

    if (steps.identityCheck)
        steps.identityCheck(*work);

    stage(steps, Text::Calculation);
    // Without percentages no reference is read, and the general database need not be open.
    Database& referencesFile = general ? *general : *work;
    outcome.ranked = SeleccionarMillorsNotesOPunts(*work, referencesFile, options,
                                                   int(request.listing.size()), steps.progress);
    if (outcome.ranked) {
        stage(steps, Text::CalculatingRanking);
        ranking::CalcularRanquins(*work, ranking::storedOptions(*work, station.decimalSeparator()),
                                  steps.progress);
    }
    return outcome;
}

} // namespace brivol::consultations
