#include "exporting/access_copy.h"

#include "data/access_header.h"
#include "data/database.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <filesystem>

namespace brivol::exporting {
namespace {

using Kind = DatabaseError::Kind;

constexpr auto copySchema = "export";

/// Whether the teams are totalled: a competition's entries may not be exported at all.
bool totalsTeams(const ExportRequest& request) {
    return request.ModeConsulta ||
           std::ranges::any_of(std::array{Box::Gymnasts, Box::Individual, Box::Teams, Box::Apparatus},
                               [&](Box box) { return request.ticked(box); });
}

QString creation(const CopiedTable& table) {
    QStringList columns;
    for (const CopiedColumn& column : table.columns)
        columns << quoted(column.name) + u' ' + column.kind;
    return QString("CREATE TABLE %1.%2 (%3)").arg(copySchema, quoted(table.name), columns.join(", "));
}

void fill(Database& working, const CopiedTable& table) {
    QStringList names;
    QStringList sources;
    Params values;
    for (const CopiedColumn& column : table.columns) {
        names << quoted(column.name);
        if (column.source.isEmpty()) {
            sources << "?";
            values.emplace_back(column.value.value_or(0));
        } else {
            sources << "main." + quoted(table.source) + u'.' + quoted(column.source);
        }
    }
    const QString order =
        working.hasField(table.source, rowKeyField) ? QString(" ORDER BY ") + rowKeyField : "";
    working.execute(QString("INSERT INTO %1.%2 (%3) SELECT %4 FROM main.%5%6")
                        .arg(copySchema, quoted(table.name), names.join(", "), sources.join(", "),
                             quoted(table.source), order),
                    values);
}

/// Puts `from` in place of `to`, replacing a file there in one step.
void replace(const QString& from, const QString& to) {
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), failure);
    if (failure)
        throw DatabaseError(Kind::CannotWrite, QString::fromStdString(failure.message()), to);
}

} // namespace

void writeAccessCopy(Database& file, const ExportRequest& request, const QString& target) {
    // Built fresh, so that nothing left out lingers in a free page, and beside the target, so that the
    // finished file takes its place in one step.
    QTemporaryFile draft(QFileInfo(target).absolutePath() + "/.export-XXXXXX.tmp");
    if (!draft.open())
        throw DatabaseError(Kind::CannotWrite, draft.errorString(), target);
    const QString draftPath = draft.fileName();
    // A second descriptor on the file would drop the engine's locks when it closes.
    draft.close();
    const auto discard = qScopeGuard([&] { QFile::remove(draftPath + "-journal"); });

    // The totals are written into a copy that nobody else sees, and which goes whatever happens.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw DatabaseError(Kind::CannotWrite, folder.errorString(), target);
    const QString workingPath = folder.filePath("Export.mdb");
    file.copyTo(workingPath, [&](Database& working) {
        if (!totalsTeams(request))
            return;
        ranking::CreraMillorEquipResultats(working, request.teams);
        if (request.byPoints())
            ranking::CreraMillorEquipPunts(working, request.teams);
    });
    Database working = Database::open(workingPath, file.access());
    const std::vector<CopiedTable> tables = copiedTables(working, request);

    working.attachPlain(draftPath, copySchema);
    {
        Transaction write(working);
        for (const CopiedTable& table : tables) {
            working.execute(creation(table));
            fill(working, table);
        }
        write.commit();
    }
    working.detach(copySchema);
    replace(draftPath, target);
    draft.setAutoRemove(false);
}

Target examineTarget(const QString& path, const DatabaseAccess& access) {
    if (!QFileInfo::exists(path))
        return Target::Absent;
    QFile file(path);
    if (const std::optional<AccessHeader> header = readAccessHeader(path))
        return header->hasPassword ? Target::Protected : Target::Replaceable;
    if (file.open(QFile::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16))
        return Target::Replaceable; // Not encrypted: an earlier export, say.
    file.close();
    try {
        Database::open(path, access);
        return Target::Protected;
    } catch (const DatabaseError& error) {
        // A file that another computer is writing cannot be told, so it is taken for one of ours.
        return error.kind() == Kind::Locked ? Target::Protected : Target::Replaceable;
    }
}

} // namespace brivol::exporting
