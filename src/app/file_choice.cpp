#include "app/file_choice.h"

#include "common/text.h"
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
    const std::map<QString, Text> otherDisciplines{
        {"AFEM", Text::IsWomensArtisticSuffix},        {"AMAS", Text::IsMensArtisticCompetitionSuffix},
        {"ATRA", Text::IsTrampolineCompetitionSuffix}, {"CFEM", Text::IsWomensArtisticQuerySuffix},
        {"CMAS", Text::IsMensArtisticQuerySuffix},     {"CTRA", Text::IsTrampolineQuerySuffix},
    };
    if (const auto found = otherDisciplines.find(model); found != otherDisciplines.end())
        return found->second;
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
    QString path = station.prompts().fileToSave(request);
    if (path.isEmpty())
        return {};
    // The dialog takes what follows the last point of a name such as "Trophy 14.03" for its extension, and
    // the open dialog would then never show the new file.
    if (QFileInfo(path).suffix().compare(request.extension, Qt::CaseInsensitive) != 0)
        path += (path.endsWith(u'.') ? "" : ".") + request.extension;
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

} // namespace brivol::app
