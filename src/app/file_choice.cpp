#include "app/file_choice.h"

#include "app/records.h"
#include "common/file_replacement.h"
#include "common/text.h"
#include "consultations/build.h"
#include "data/default_folders.h"
#include "data/open_file.h"
#include "data/schema.h"
#include "ranking/ranks.h"

namespace brivol::app {
namespace {

using Kind = DatabaseError::Kind;

enum class Purpose { Open, Copy, Enrol };

QString nameInCapitals(const QString& path) {
    return QFileInfo(path).fileName().toUpper();
}

void refuse(Workstation& station, const QString& reason, Text title = Text::OpenFileCheckTitle) {
    station.prompts().show({station.text(title), reason, Severity::Critical});
}

bool refuseReservedName(Workstation& station, const QString& path, Text title) {
    const bool reserved = ProgramFolder::isReservedName(path);
    if (reserved)
        refuse(station, nameInCapitals(path) + " : " + station.text(Text::ReservedWordSuffix), title);
    return reserved;
}

FileRequest competitionRequest(const Workstation& station, Text title) {
    return {station.text(title), startFolder(station, DefaultFolder::Competicio),
            station.text(Text::Files) + " Brivol", "mdb"};
}

/// What a file of this `Dades.Model` is, if that rules it out.
std::optional<Text> unsuitableKind(const QString& model, Purpose purpose) {
    if (const std::optional<Text> other = otherDisciplineOf(model))
        return other;
    if (purpose != Purpose::Open && model == "CRIT")
        return Text::IsRhythmicQuerySuffix;
    return std::nullopt;
}

QString reasonOf(const Workstation& station, const DatabaseError& error) {
    if (error.kind() == Kind::NoSuchFile)
        return station.text(Text::FileDoesNotExist).toUpper();
    if (error.kind() == Kind::NoSuchField)
        return station.text(Text::NotBrivolFile).toUpper();
    return station.explanation(error);
}

/// Makes `file` the open one, and says so when it cannot be written: the user would otherwise learn it
/// from the first score that is not stored. Then names the entries whose stored scores cannot be read.
void openFile(Workstation& station, Database file, OpenedBy way) {
    const bool readOnly = file.isReadOnly();
    const QString path = QDir::toNativeSeparators(file.path());
    loadFile(station, std::move(file), way);
    if (readOnly)
        station.prompts().show({station.text(Text::OpenFileCheckTitle),
                                station.text(Text::ReadOnlyFileOpened).arg(path), Severity::Warning});
    ranking::checkOpenedFile(station);
}

/// Shows the open dialog and hands a suitable file to `use`. True when that has run and not failed.
bool useChosenFile(Workstation& station, Purpose purpose,
                   const std::function<void(Database& file, const Row& Dades)>& use) {
    const Text title = purpose == Purpose::Copy    ? Text::CopyCompetitionTitle
                       : purpose == Purpose::Enrol ? Text::OpenCompetitionTitle
                                                   : Text::OpenCompetitionOrQueryTitle;
    const QString path = station.prompts().fileToOpen(competitionRequest(station, title));
    if (refuseReservedName(station, path, Text::OpenFileCheckTitle))
        return false;
    // Choosing the open file opens it again: it may have become writable meanwhile.
    if (purpose == Purpose::Open && path.isEmpty())
        return false;
    if (path.isEmpty()) {
        if (!station.hasOpenFile())
            refuse(station, station.text(Text::NoFileSelected).toUpper());
        return false;
    }

    try {
        Database file = station.open(path);
        const Row Dades = file.onlyRow("Dades");
        if (const std::optional<Text> kind = unsuitableKind(Dades["Model"].toText(), purpose)) {
            refuse(station, (station.text(Text::ThisFile) + u' ' + station.text(*kind) + u'.').toUpper());
            return false;
        }
        use(file, Dades);
        return true;
    } catch (const DatabaseError& error) {
        refuse(station, reasonOf(station, error));
        return false;
    }
}

/// The dialog takes what follows the last point of a name such as "Trophy 14.03" for its extension, and the
/// open dialog would then never show the file.
QString withExtension(const QString& path, const QString& extension) {
    if (path.isEmpty() || QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) == 0)
        return path;
    return path + (path.endsWith(u'.') ? "" : ".") + extension;
}

/// Whether the consultation may be saved at `target`: nothing is there, or a consultation of this discipline
/// that the user agrees to replace. Anything else is refused, a file that cannot be read with the password
/// too, since it cannot be told from a competition.
bool mayReplaceWithConsultation(Workstation& station, const QString& target) {
    if (!QFileInfo::exists(target))
        return true;
    const QString name = nameInCapitals(target);
    const auto refuseFile = [&](const QString& reason) {
        refuse(station, station.text(Text::TheFile) + u' ' + name + reason, Text::FileNameTitle);
        return false;
    };
    QString model;
    try {
        model = station.open(target).onlyRow("Dades")["Model"].toText();
    } catch (const DatabaseError&) {
        return refuseFile(station.text(Text::CannotReplaceSuffix));
    }
    if (model.startsWith(u'A'))
        return refuseFile(station.text(Text::IsIrreplaceableCompetitionSuffix));
    if (model == "CRIT") {
        const QString question = station.text(Text::TheQuery) + u' ' + name +
                                 station.text(Text::AlreadyExistsSuffix) + "\t\n" +
                                 station.text(Text::ReplaceQuestion);
        return station.prompts().show({station.text(Text::FileNameTitle), question, Severity::Warning,
                                       Buttons::YesNo}) == Answer::Yes;
    }
    // Another discipline's competitions start with "A" too, and were refused above. Each text of another
    // discipline's consultation begins with a blank of its own.
    const std::optional<Text> other = otherDisciplineOf(model);
    const QString kind = other ? station.text(*other) : QString();
    return refuseFile(kind + station.text(Text::CannotReplaceSuffix));
}

/// The own club's logo, which every saved consultation carries; nothing when there is none or it cannot be
/// read, which leaves the consultation without it rather than unsaved.
Value ownClubLogo(Workstation& station) {
    Value logo;
    Workstation::attemptQuietly([&] {
        if (const std::optional<Row> club = readOwnClub(station.general()))
            logo = club->valueOrNull("Fotos");
    });
    return logo;
}

/// Copies the work file beside `target` with the saved fields written in, and renames the copy over it.
/// False, with the user told and nothing left beside the target, when it could not be done.
bool placeConsultation(Workstation& station, const QString& work, const QString& target,
                       const Fields& fields) {
    const QString draft = temporaryPathBeside(target);
    try {
        station.open(work).copyTo(draft, [&](Database& copy) { copy.updateOnlyRow("Dades", fields); });
    } catch (const DatabaseError& error) {
        if (error.kind() == Kind::NoSuchField)
            refuse(station, station.text(Text::NotBrivolFile), Text::FileNameTitle);
        else
            station.report(error);
        return false;
    }
    if (moveIntoPlace(draft, target))
        return true;
    QFile::remove(draft);
    refuse(station, nameInCapitals(target) + " : " + station.text(Text::OpenFileNotReplaceable),
           Text::FileNameTitle);
    return false;
}

/// The shared state of the saved consultation, which becomes the open file without a ranking or an upgrade.
GIM11 savedState(const Workstation& station, const QString& target, const QString& title, const Row& Dades,
                 bool byPoints) {
    GIM11 state = station.state();
    state.NomBaseDades = target;
    state.TitolCompeticio = title;
    state.GimnastesEquip = Dades["NumGm"].toInt();
    state.NotesEquip = Dades["NumNt"].toInt();
    state.ParticipantsEquip = Dades["NumPar"].toInt();
    state.ModeConsulta = true;
    state.ConsultaPerPunts = byPoints;
    state.NumClassificats = 0;
    return state;
}

/// Each listed competition that the saved file holds takes its identifier there, and its mark of excluded
/// results. Found by path, as a competition without entries has no row. One without a row loses both: the
/// saved file, which a rebuild now carries exclusions from, holds no result of it, and its former identifier
/// may be another competition's there.
void markListing(const consultations::Listing& saved, consultations::Listing& listing) {
    for (consultations::ListedCompetition& listed : listing) {
        listed.id.reset();
        listed.hasExclusions = false;
    }
    for (const consultations::ListedCompetition& competition : saved) {
        if (const std::optional<std::size_t> at = consultations::listedAt(listing, competition.path)) {
            listing[*at].id = competition.id;
            listing[*at].hasExclusions = competition.hasExclusions;
        }
    }
}

} // namespace

bool OBRIRCOMPETICIO(Workstation& station, RecentFiles& recent) {
    return useChosenFile(station, Purpose::Open, [&](Database& file, const Row&) {
        openFile(station, std::move(file), OpenedBy::Dialog);
        recent.AfegirFitxerRecent(station.state().NomBaseDades);
    });
}

bool openRecentFile(Workstation& station, RecentFiles& recent, int position) {
    // The open file's own entry opens it anew, as File > Open does: one that could not be written may be now.
    const QString path = recent.paths().at(position);
    try {
        openFile(station, station.open(path), OpenedBy::RecentList);
        recent.AfegirFitxerRecent(path);
        return true;
    } catch (const DatabaseError& error) {
        const bool missing = error.kind() == Kind::NoSuchFile;
        const QString reason =
            missing ? station.text(Text::TheFile) + u' ' + path.toUpper() + station.text(Text::IsFaultySuffix)
                    : reasonOf(station, error);
        refuse(station, station.text(Text::CannotOpenCompetition) + "\n\n" + reason,
               Text::OpenCompetitionCheckTitle);
        if (missing || error.kind() == Kind::NotADatabase || error.kind() == Kind::NoSuchField)
            recent.remove(path);
        return false;
    }
}

QString chooseEnrolmentTarget(Workstation& station, RecentFiles& recent, bool mayOpen, bool& opened) {
    opened = false;
    QString target;
    useChosenFile(station, Purpose::Enrol, [&](Database& file, const Row&) {
        target = file.path();
        const bool isOpen =
            station.hasOpenFile() && QFileInfo(target) == QFileInfo(station.state().NomBaseDades);
        if (isOpen || !mayOpen)
            return;
        const Answer answer = station.prompts().show({station.text(Text::EnrolmentCheckTitle),
                                                      station.text(Text::LeaveCompetitionOpenQuestion),
                                                      Severity::Question, Buttons::YesNo});
        if (answer != Answer::Yes)
            return;
        openFile(station, std::move(file), OpenedBy::Dialog);
        recent.AfegirFitxerRecent(station.state().NomBaseDades);
        opened = true;
    });
    return target;
}

std::optional<Model> chooseModel(Workstation& station) {
    std::optional<Model> model;
    useChosenFile(station, Purpose::Copy, [&](Database& file, const Row& Dades) {
        const bool canQualify = Dades.valueOrNull("Versio").toInt() >= schema::competitionVersion;
        model = Model{file.path(), canQualify, canQualify && Dades["Qualificacio"].toBool()};
    });
    return model;
}

QString chooseNewPath(Workstation& station, const QString& name) {
    FileRequest request = competitionRequest(station, Text::SaveCompetitionAsTitle);
    // With its extension, or a name such as "Trophy 14.03" would pass for having one.
    request.name = name + u'.' + request.extension;
    request.confirmsReplacing = false;
    const QString path = withExtension(station.prompts().fileToSave(request), request.extension);
    if (path.isEmpty())
        return {};
    return acceptNewPath(station, path) ? path : QString();
}

bool acceptNewPath(Workstation& station, const QString& path) {
    if (refuseReservedName(station, path, Text::CreateCompetitionCheckTitle))
        return false;
    const bool exists = QFileInfo::exists(path);
    if (exists)
        refuse(station,
               station.text(Text::TheCompetition) + u' ' + nameInCapitals(path) +
                   station.text(Text::AlreadyExistsSuffix),
               Text::CreateCompetitionCheckTitle);
    return !exists;
}

std::optional<QString> DESARCONSULTA(Workstation& station, RecentFiles& recent,
                                     const consultations::ConsultationOptions& options,
                                     consultations::Listing& listing) {
    FileRequest request{station.text(Text::SaveQueryAsTitle), startFolder(station, DefaultFolder::Consulta),
                        station.text(Text::Files) + " Brivol", "mdb"};
    // Replacing is asked below, once the target has been looked at.
    request.confirmsReplacing = false;
    const QString chosen = withExtension(station.prompts().fileToSave(request), request.extension);
    if (refuseReservedName(station, chosen, Text::CreateQueryCheckTitle) || chosen.isEmpty())
        return std::nullopt;
    const QString target = QFileInfo(chosen).absoluteFilePath();
    if (!mayReplaceWithConsultation(station, target))
        return std::nullopt;

    const QString work = consultations::workFile(station);
    if (!QFileInfo::exists(work)) {
        refuse(station, station.text(Text::FileNameError), Text::FileNameTitle);
        return std::nullopt;
    }
    const QString title = QFileInfo(target).fileName().chopped(4).toUpper();
    Fields fields = consultations::optionFields(options);
    fields.push_back({"Titol", title});
    if (Value logo = ownClubLogo(station); !logo.isNull())
        fields.push_back({"1LogoNom", std::move(logo)});
    if (!placeConsultation(station, work, target, fields))
        return std::nullopt;

    consultations::Listing marked = listing;
    const bool opened = station.attempt([&] {
        Database saved = station.open(target);
        const consultations::SavedListing contents = consultations::readSavedListing(saved);
        markListing(contents.competitions, marked);
        station.adopt(std::move(saved), savedState(station, target, title, contents.Dades, options.ChPunts));
    });
    if (!opened)
        return std::nullopt;
    listing = std::move(marked);
    // Only now, so that a failure before leaves the build to be saved again. A work file that cannot be
    // deleted is deleted when the consultations window next opens.
    QFile::remove(work);
    recent.AfegirFitxerRecent(target);
    return title;
}

} // namespace brivol::app
