#include "exporting/windows/export_flows.h"

#include "common/text.h"
#include "exporting/access_copy.h"
#include "exporting/workbook_export.h"
#include "ui/cursors.h"

#include <QTemporaryDir>

namespace brivol::exporting {
namespace {

using Kind = DatabaseError::Kind;

QString nameInCapitals(const QString& path) {
    return QFileInfo(path).fileName().toUpper();
}

QString fileQuestionTitle(const Workstation& station) {
    return station.text(Text::Control) + " " + station.text(Text::FileNameTitle).toLower();
}

void refuseTarget(const Workstation& station, const QString& path, Text reason) {
    station.prompts().show({station.text(Text::FileNameTitle),
                            nameInCapitals(path) + " : " + station.text(reason), Severity::Critical});
}

/// The save dialog of one export, which starts where the last file of that export was chosen. Every choice
/// is remembered, a refused one too. Empty when the user cancels.
QString chooseTarget(Workstation& station, const QString& setting, const QString& description,
                     const QString& extension) {
    for (;;) {
        const QFileInfo last(station.settings().text(setting));
        const QString folder = last.filePath().isEmpty() || !last.absoluteDir().exists()
                                   ? station.folder().path()
                                   : last.absolutePath();
        FileRequest request{station.text(Text::SaveCompetitionAsTitle), folder, description, extension};
        // Replacing is asked below, after the target has been examined.
        request.confirmsReplacing = false;
        const QString path = station.prompts().fileToSave(request);
        if (path.isEmpty())
            return {};
        station.settings().set(setting, path);
        if (!ProgramFolder::isReservedName(path))
            return path;
        refuseTarget(station, path, Text::ReservedWordSuffix);
    }
}

/// Whether `path` may be replaced: nothing is there, or the user agrees to replace what is. A competition or
/// a consultation never is.
bool mayReplace(const Workstation& station, const QString& path) {
    switch (examineTarget(path, station.access())) {
    case Target::Absent: return true;
    case Target::Protected: refuseTarget(station, path, Text::CompetitionFileNotReplaceable); return false;
    case Target::Replaceable: break;
    }
    const QString question = station.text(Text::TheCompetition) + " " + nameInCapitals(path) +
                             station.text(Text::AlreadyExistsSuffix) + "\t\n\n" +
                             station.text(Text::ReplaceQuestion);
    return station.prompts().show({fileQuestionTitle(station), question, Severity::Question, Buttons::YesNo,
                                   Answer::No}) == Answer::Yes;
}

/// Runs `step` until it succeeds or the user gives up on a target that cannot be replaced.
bool retryWhileOpen(const Workstation& station, const std::function<bool()>& step) {
    while (!step()) {
        const Answer answer =
            station.prompts().show({fileQuestionTitle(station), station.text(Text::OpenFileNotReplaceable),
                                    Severity::Warning, Buttons::RetryCancel, Answer::Cancel});
        if (answer != Answer::Retry)
            return false;
    }
    return true;
}

/// The file behind the workbook could not be read.
void reportUnreadable(const Workstation& station, const DatabaseError& error) {
    if (error.kind() != Kind::NotADatabase && error.kind() != Kind::NoSuchField) {
        station.report(error);
        return;
    }
    station.prompts().show({station.text(Text::FileNameTitle),
                            station.text(Text::NotBrivolFile) + "\n\n" + station.explanation(error),
                            Severity::Critical});
}

/// A file in the folder of `target` that another name is given to, removed unless it has been.
class FileBeside {
public:
    explicit FileBeside(const QString& target) : m_path(temporaryPathBeside(target)) {}
    ~FileBeside() { QFile::remove(m_path); }
    Q_DISABLE_COPY_MOVE(FileBeside)

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

/// Puts the finished workbook in place of `target`. Copying it into the target's folder first lets the last
/// step be a rename there, so that the target is only ever replaced whole.
void placeWorkbook(const Workstation& station, const QString& built, const QString& target) {
    const FileBeside copy(target);
    const bool copied = retryWhileOpen(station, [&] {
        QFile::remove(copy.path());
        return QFile::copy(built, copy.path());
    });
    if (copied)
        retryWhileOpen(station, [&] { return moveIntoPlace(copy.path(), target); });
}

} // namespace

void exportAccessCopy(Workstation& station, const ExportRequest& request,
                      const std::function<void()>& writing) {
    const QString description = station.text(Text::UnencryptedSqliteFiles);
    const QString target = chooseTarget(station, "Preferencies/Access", description, "mdb");
    if (target.isEmpty() || !mayReplace(station, target))
        return;
    const QString canonicalTarget = QFileInfo(target).absoluteFilePath();
    writing();
    retryWhileOpen(station, [&] {
        try {
            const ui::BusyCursor busy;
            writeAccessCopy(station.competition(), request, target);
            return true;
        } catch (const DatabaseError& error) {
            if (error.kind() == Kind::CannotWrite &&
                QFileInfo(error.path()).absoluteFilePath() == canonicalTarget)
                return false;
            station.report(error);
            return true;
        }
    });
}

void exportWorkbook(Workstation& station, const ExportRequest& request, const WorkbookView& view) {
    const QTemporaryDir work;
    const QString built = temporaryPathBeside(work.filePath("workbook.xlsx"));
    struct Restore {
        const WorkbookView& view;
        ~Restore() { view.done(); }
    } restore{view};
    try {
        const ui::BusyCursor busy;
        if (!work.isValid())
            throw WorkbookError(work.errorString(), work.path());
        view.building();
        writeWorkbook(station.competition(), request, built, view.progress, view.sheetBegun);
    } catch (const DatabaseError& error) {
        reportUnreadable(station, error);
        return;
    } catch (const WorkbookError& error) {
        station.prompts().show({controlTitle, station.text(Text::WorkbookNotWritten) + "\n\n" + error.what(),
                                Severity::Critical});
        return;
    }
    view.saving();
    const QString description = station.text(Text::Files) + " Excel";
    const QString target = chooseTarget(station, "Preferencies/Excel", description, "xlsx");
    if (!target.isEmpty() && mayReplace(station, target))
        placeWorkbook(station, built, target);
}

} // namespace brivol::exporting
