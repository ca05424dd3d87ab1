#include "exporting/access_copy.h"

#include "data/access_header.h"
#include "data/database.h"
#include "exporting/workbook_export.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace brivol::exporting {
namespace {

using Kind = DatabaseError::Kind;

constexpr auto copySchema = "export";
constexpr auto workingSchema = "working";

/// A plain file attached to a connection for as long as this lives, or until detach().
class Attached {
public:
    Attached(Database& file, const QString& path, const char* schema) : m_file(file), m_schema(schema) {
        m_file.attachPlain(path, m_schema);
    }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;
    ~Attached() {
        if (!m_attached)
            return;
        try {
            m_file.detach(m_schema);
        } catch (const DatabaseError& error) {
            // Only after another failure, which is the one reported; the connection lets go when it closes.
            qWarning("Detaching %s failed: %s", m_schema, qPrintable(error.description()));
        }
    }

    void detach() {
        m_attached = false;
        m_file.detach(m_schema);
    }

private:
    Database& m_file;
    const char* m_schema;
    bool m_attached = true;
};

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

/// Makes the private working copy of `file` at `path`, and says how it opens. The engine exports it plain,
/// which costs a fraction of a copy made page by page and encrypted again; but a connection that can only
/// read attaches no file that it can write, so the file of such a one is copied as it is.
DatabaseAccess copyForWork(Database& file, const QString& path) {
    if (file.isReadOnly()) {
        file.copyTo(path);
        return file.access();
    }
    QFile made(path);
    if (!made.open(QFile::WriteOnly | QFile::NewOnly))
        throw DatabaseError(Kind::CannotWrite, made.errorString(), path);
    made.close();
    Attached working(file, path, workingSchema);
    {
        // One reading, so that another computer's write cannot come between two tables. It starts with a
        // query of its own, which waits for another computer's lock and reports it as such: the export
        // itself would only say that it failed.
        Transaction read(file, Transaction::Mode::Read);
        file.queryValue("SELECT count(*) FROM sqlite_master");
        file.queryValue("SELECT sqlcipher_export(?)", {QString(workingSchema)});
        read.commit();
    }
    working.detach();

    DatabaseAccess keyless = file.access();
    keyless.password.clear();
    keyless.unencrypted = true;
    return keyless;
}

} // namespace

void writeAccessCopy(Database& file, const ExportRequest& request, const QString& target) {
    // Built fresh, so that nothing left out lingers in a free page, and beside the target, so that the
    // finished file takes its place in one step.
    // Made as any new file is, not private to its owner: the copy is meant to be given away.
    const QString draftPath = temporaryPathBeside(target);
    QFile draft(draftPath);
    if (!draft.open(QFile::WriteOnly | QFile::NewOnly))
        throw DatabaseError(Kind::CannotWrite, draft.errorString(), target);
    // A second descriptor on the file would drop the engine's locks when it closes.
    draft.close();
    bool placed = false;
    const auto discard = qScopeGuard([&] {
        if (!placed)
            QFile::remove(draftPath);
        QFile::remove(draftPath + "-journal");
    });

    // The totals are written into a copy that nobody else sees, and which goes whatever happens.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw DatabaseError(Kind::CannotWrite, folder.errorString(), QDir::tempPath());
    const QString workingPath = folder.filePath("Export.mdb");
    Database working = Database::open(workingPath, copyForWork(file, workingPath));
    if (totalsTeams(request)) {
        Transaction write(working);
        ranking::CreraMillorEquipResultats(working, request.teams);
        if (request.byPoints())
            ranking::CreraMillorEquipPunts(working, request.teams);
        write.commit();
    }
    const std::vector<CopiedTable> tables = copiedTables(working, request);

    Attached copy(working, draftPath, copySchema);
    {
        Transaction write(working);
        for (const CopiedTable& table : tables) {
            working.execute(creation(table));
            fill(working, table);
        }
        write.commit();
    }
    copy.detach();
    if (!moveIntoPlace(draftPath, target))
        throw DatabaseError(Kind::CannotWrite, "the file cannot be replaced", target);
    placed = true;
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
