/*
 * Opens a file to import from, lists its tables with the kind of each column, and hands out the
 * rows of one table with their values brought to those kinds. openSource tells the format from the
 * first bytes and gives a Source, which forEachRow and readRows then need to find the table and
 * choose the way to read it. Access files go through a separate reader process that prints tagged,
 * tab-separated lines; the others are opened through Database. Nothing stays open between calls:
 * each read starts the reader or opens the database again. Failures of these steps reach the
 * caller as SourceError, whose kind decides the message.
 */
#include "importing/source.h"

#include "common/text.h"
#include "data/access_header.h"
#include "data/database.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace brivol::importing {
namespace {

constexpr auto readerName = "brivol-rg-access-reader";
constexpr auto gimTable = "gim";

// The library's type numbers, as the reader gives them.
ColumnKind kindOfAccess(int type) {
    // The reader writes the number in decimal, so a text column arrives as 10 and matches 0x0a. A
    // column of another type stays in the table's list as NotOffered, and its values can still be
    // read.
    switch (type) {
    case 0x01: return ColumnKind::YesNo;
    case 0x04: return ColumnKind::LongInteger;
    case 0x08: return ColumnKind::DateTime;
    case 0x0a: return ColumnKind::Text;
    default: return ColumnKind::NotOffered;
    }
}

/// A value of an offered column in its kind's form, what does not fit the kind reading as missing; of any
/// other column, a whole number as a number and anything else as its text.
Value inKind(const Value& value, ColumnKind kind) {
    if (value.isNull())
        return {};
    switch (kind) {
    case ColumnKind::LongInteger: {
        if (std::holds_alternative<qint64>(value.storage()))
            return value;
        // Text is trimmed first, so " 12 " gives 12, while "12a" or an empty text gives a missing
        // value instead of 0.
        bool number = false;
        const qint64 whole = value.toText().trimmed().toLongLong(&number);
        return number ? Value(whole) : Value();
    }
    // Only the first ten characters count, which drops a time of day: "2009-05-17 00:00:00" gives
    // 17 May 2009.
    case ColumnKind::DateTime: return Value(QDate::fromString(value.toText().left(10), Qt::ISODate));
    case ColumnKind::YesNo: return Value(value.toBool());
    case ColumnKind::Text: return Value(value.toText());
    case ColumnKind::NotOffered: {
        if (!std::holds_alternative<QString>(value.storage()))
            return value;
        // The whole text has to be a number to become one: "007" turns into 7 and loses its zeros,
        // while "12.5" stays text.
        bool number = false;
        const qint64 whole = value.toText().toLongLong(&number);
        return number ? Value(whole) : value;
    }
    }
    return {};
}

// Undoes the reader's escapes: \t, \n and \r become the control characters, and a backslash before
// another character gives that character, so a doubled backslash gives one. A lone backslash at
// the end is kept as it is.
QByteArray unescaped(QByteArrayView field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c == '\\' && i + 1 < field.size()) {
            switch (field[++i]) {
            case 't': c = '\t'; break;
            case 'n': c = '\n'; break;
            case 'r': c = '\r'; break;
            default: c = field[i];
            }
        }
        out += c;
    }
    return out;
}

/// The fields of one line of the reader, after its tag.
std::vector<QByteArrayView> fieldsOf(QByteArrayView line) {
    // The fields are views into the line, so they last only as long as its buffer. For "C", tab,
    // "Nom", tab, "10" the result is "Nom" and "10"; a line without a tab has no fields, and a tab
    // at the end adds an empty one. Splitting comes before unescaping, or a tab inside a value
    // would cut it in two.
    std::vector<QByteArrayView> fields;
    qsizetype start = line.indexOf('\t');
    while (start >= 0) {
        const qsizetype end = line.indexOf('\t', start + 1);
        fields.push_back(line.sliced(start + 1, (end < 0 ? line.size() : end) - start - 1));
        start = end;
    }
    return fields;
}

QString textOf(QByteArrayView field) {
    return QString::fromUtf8(unescaped(field));
}

/// Runs the reader on `arguments`, handing each line of its output to `line` as it comes, within `limit`.
/// Throws SourceError: Damaged when it crashes, runs out of time or cannot be started, UnreadableTable or
/// NotADatabase as its exit status says.
void runReader(const SourceReading& reading, const QString& path, const QStringList& arguments,
               std::chrono::milliseconds limit, const std::function<void(QByteArrayView)>& line) {
    // The lines are handed over while the process still runs, so `line` may have taken many of
    // them before a failure is thrown. The limit covers the start, the reading and the time spent
    // in `line` itself.
    QProcess reader;
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.start(reading.reader, arguments, QIODevice::ReadOnly);
    const QDeadlineTimer deadline(limit);
    if (!reader.waitForStarted(int(deadline.remainingTime())))
        throw SourceError(SourceError::Kind::Damaged, path);

    // Holds what has arrived but not yet been handed over. A chunk can end in the middle of a
    // line, and that tail waits here for the rest.
    QByteArray pending;
    const auto takeLines = [&] {
        pending += reader.readAllStandardOutput();
        qsizetype start = 0;
        for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1)
            line(QByteArrayView(pending).sliced(start, end - start));
        pending.remove(0, start);
    };
    try {
        while (reader.state() != QProcess::NotRunning) {
            if (deadline.hasExpired())
                throw SourceError(SourceError::Kind::Damaged, path);
            // Waits at most 100 ms at a time, so the state and the deadline are looked at again
            // even when the reader prints nothing.
            reader.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 100)));
            takeLines();
        }
        // Output that came with the end of the process, after the last pass of the loop, is still
        // in the buffer and is taken here.
        takeLines();
    } catch (...) {
        // Also reached when `line` throws, for instance on a malformed line. The process is ended
        // and waited for before the exception goes on, so it does not outlive this call.
        reader.kill();
        reader.waitForFinished();
        throw;
    }
    // Text left without a closing newline means that the output was cut short, even when the exit
    // status is normal.
    if (reader.exitStatus() != QProcess::NormalExit || !pending.isEmpty())
        throw SourceError(SourceError::Kind::Damaged, path);
    switch (reader.exitCode()) {
    case 0: return;
    case 3: throw SourceError(SourceError::Kind::UnreadableTable, path);
    default: throw SourceError(SourceError::Kind::Damaged, path);
    }
}

std::vector<SourceTable> accessTables(const QString& path, const SourceReading& reading) {
    std::vector<SourceTable> tables;
    // A T line opens a table and the C lines after it add its columns, so a C line before the
    // first T line is an error, as is another tag or number of fields.
    runReader(reading, path, {path}, reading.listLimit, [&](QByteArrayView line) {
        const std::vector<QByteArrayView> fields = fieldsOf(line);
        if (line.startsWith('T') && fields.size() == 1)
            tables.push_back({textOf(fields[0]), {}});
        else if (line.startsWith('C') && fields.size() == 2 && !tables.empty())
            tables.back().columns.push_back({textOf(fields[0]), kindOfAccess(fields[1].toInt())});
        else
            throw SourceError(SourceError::Kind::Damaged, path);
    });
    return tables;
}

std::vector<SourceTable> sqliteTables(Database& file, bool gimOnly) {
    std::vector<SourceTable> tables;
    for (const QString& name : file.tables()) {
        // The condition picks the tables to skip: with `gimOnly` those with another name than gim,
        // else those whose name begins with MSys. Both comparisons ignore capitals.
        if (gimOnly ? name.compare(gimTable, Qt::CaseInsensitive) != 0
                    : name.startsWith("MSys", Qt::CaseInsensitive))
            continue;
        SourceTable table{name, {}};
        for (const Row& column : file.query("PRAGMA table_info(" + quoted(name) + ")"))
            table.columns.push_back({column["name"].toText(), kindOfDeclared(column["type"].toText())});
        tables.push_back(std::move(table));
    }
    return tables;
}

// Every DatabaseError, from the opening or from the first read, becomes NotADatabase; a caller
// that needs another kind has to translate it, as forEachSqliteRow does.
Database openSqlite(const QString& path, const SourceReading& reading, bool plain) {
    DatabaseAccess access;
    access.password = plain ? QString() : reading.password;
    access.unencrypted = plain;
    try {
        Database file = Database::open(path, access);
        file.tables(); // A wrong key shows only when the file is read.
        return file;
    } catch (const DatabaseError&) {
        throw SourceError(SourceError::Kind::NotADatabase, path);
    }
}

void forEachAccessRow(const Source& source, const SourceTable& table, const SourceReading& reading,
                      const std::function<void(const Row&)>& row, const QStringList& wanted) {
    // Set by the H line and then shared by the rows. `kinds` runs parallel to it, and both must be
    // filled before the first R line.
    std::shared_ptr<const Columns> columns;
    std::vector<ColumnKind> kinds;
    const QStringList arguments = QStringList{source.path, table.name} + wanted;
    runReader(reading, source.path, arguments, reading.rowsLimit, [&](QByteArrayView line) {
        const std::vector<QByteArrayView> fields = fieldsOf(line);
        if (line.startsWith('H') && !columns) {
            QStringList names;
            for (QByteArrayView field : fields) {
                names += textOf(field);
                // The kind comes from the table list read when the source was opened; a column not
                // found there under exactly this name is treated as NotOffered.
                const auto column = std::ranges::find(table.columns, names.back(), &SourceColumn::name);
                kinds.push_back(column == table.columns.end() ? ColumnKind::NotOffered : column->kind);
            }
            columns = std::make_shared<const Columns>(names, source.path);
            return;
        }
        // A second H line also ends here, since `columns` is already set.
        if (!line.startsWith('R') || !columns || fields.size() != kinds.size())
            throw SourceError(SourceError::Kind::Damaged, source.path);
        std::vector<Value> values;
        values.reserve(fields.size());
        // The mark \N for a missing value is compared before unescaping, which would turn it into
        // "N". A text that really reads \N arrives with its backslash doubled, so it does not
        // match and remains text.
        for (size_t i = 0; i < fields.size(); ++i)
            values.push_back(fields[i] == "\\N" ? Value() : inKind(Value(textOf(fields[i])), kinds[i]));
        row(Row(columns, std::move(values)));
    });
}

void forEachSqliteRow(const Source& source, const SourceTable& table, const SourceReading& reading,
                      const std::function<void(const Row&)>& row, const QStringList& wanted) {
    QStringList names;
    std::vector<ColumnKind> kinds;
    // Columns keep the table's order, not that of `wanted`. An empty `wanted` takes them all, and
    // a wanted name that the table lacks is left out without an error.
    for (const SourceColumn& column : table.columns) {
        if (!wanted.isEmpty() && !wanted.contains(column.name, Qt::CaseInsensitive))
            continue;
        names += column.name;
        kinds.push_back(column.kind);
    }
    // The result is read whole before the first row is handed out. The calls to `row` stay outside
    // the try block, so an exception thrown there is not mistaken for an unreadable table.
    Rows stored;
    try {
        Database file = openSqlite(source.path, reading, source.kind == SourceKind::PlainSqlite);
        QStringList selected;
        for (const QString& name : names)
            selected += quoted(name);
        // With no column selected the query asks for the constant 0, which keeps the SQL valid and
        // still gives one empty row per stored row. Both arguments go into a single arg call, so a
        // "%2" inside a column name is not replaced.
        stored = file.query(QString("SELECT %1 FROM %2")
                                .arg(selected.isEmpty() ? "0" : selected.join(','), quoted(table.name)));
    } catch (const DatabaseError&) {
        throw SourceError(SourceError::Kind::UnreadableTable, source.path);
    } catch (const SourceError&) {
        throw SourceError(SourceError::Kind::UnreadableTable, source.path);
    }
    const auto columns = std::make_shared<const Columns>(names, source.path);
    for (const Row& each : stored) {
        std::vector<Value> values;
        values.reserve(kinds.size());
        for (size_t i = 0; i < kinds.size(); ++i)
            values.push_back(inKind(each[int(i)], kinds[i]));
        row(Row(columns, std::move(values)));
    }
}

} // namespace

const SourceTable* Source::table(const QString& name) const {
    // The pointer leads into `tables`, so it holds only while the source lives and its tables are
    // not changed.
    const auto found = std::ranges::find_if(
        tables, [&](const SourceTable& table) { return table.name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == tables.end() ? nullptr : &*found;
}

SourceError::SourceError(Kind kind, const QString& path)
    : std::runtime_error(QString("Cannot import from %1 (%2)").arg(path).arg(int(kind)).toStdString()),
      m_kind(kind) {}

Text SourceError::text() const {
    switch (m_kind) {
    case Kind::PasswordRefused: return Text::RemoveFilePassword;
    case Kind::UnreadableTable: return Text::TableNotCorrect;
    case Kind::NotADatabase:
    case Kind::Damaged: break;
    }
    return Text::NotBrivolFile;
}

// Looks beside the program first, then in the installed layout. The second path is returned
// without checking that the reader exists; if it does not, runReader fails at the start with
// Damaged.
QString readerBesideProgram() {
    const QDir program(QCoreApplication::applicationDirPath());
    if (program.exists(readerName))
        return program.absoluteFilePath(readerName);
    // From the installed program's folder up to the installation's prefix, and down to the reader's.
    QDir installed(program);
    // Climbs one level per part of the binary folder: "lib/app" has one slash, so two steps lead
    // to the prefix.
    for (qsizetype level = QString(BRIVOL_BINARY_FOLDER).count('/') + 1; level > 0; --level)
        installed.cdUp();
    return QDir(installed.filePath(BRIVOL_READER_FOLDER)).absoluteFilePath(readerName);
}

ColumnKind kindOfDeclared(const QString& declaredType) {
    // SQLite keeps a declared type as free text, so parts of it are searched and the first match
    // wins: "VARCHAR(50)" is Text, "BIGINT" is LongInteger, and "REAL" or no type at all is
    // NotOffered.
    const QString type = declaredType.toUpper();
    if (type.contains("BOOL"))
        return ColumnKind::YesNo;
    if (type.contains("DATE") || type.contains("TIME"))
        return ColumnKind::DateTime;
    if (type.contains("INT"))
        return ColumnKind::LongInteger;
    if (type.contains("TEXT") || type.contains("CHAR"))
        return ColumnKind::Text;
    return ColumnKind::NotOffered;
}

Source openSource(const QString& path, const SourceReading& reading) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw SourceError(SourceError::Kind::NotADatabase, path);
    // The formats are tried in order: an Access header, then the signature of a plain SQLite file.
    // What has neither is opened with the password, and a file that is no database fails there.
    const QByteArray start = file.read(4096);
    file.close();

    if (const std::optional<AccessHeader> header = accessHeaderOf(start)) {
        // The library reads a file whatever its password, so the stored one is checked here.
        Source source{path, SourceKind::Access, true, {}};
        // A later engine's file whose password is not stored in the clear is still one with a password.
        if (header->hasPassword || (header->version > 1 && header->encoded)) {
            // A version above 1 never passes here, whatever its password.
            const bool ours = header->version <= 1 && header->password == reading.password;
            if (!ours)
                throw SourceError(SourceError::Kind::PasswordRefused, path);
            source.kind = SourceKind::Ours;
        }
        source.tables = accessTables(path, reading);
        if (source.kind == SourceKind::Ours) {
            // Of a file with our password only gim is offered, and without that table the file is
            // refused.
            std::erase_if(source.tables, [](const SourceTable& table) {
                return table.name.compare(gimTable, Qt::CaseInsensitive) != 0;
            });
            if (source.tables.empty())
                throw SourceError(SourceError::Kind::NotADatabase, path);
        }
        return source;
    }
    // The length 16 is given because the signature ends in a zero byte, which would otherwise be
    // left out of the comparison.
    if (start.startsWith(QByteArray("SQLite format 3\0", 16))) {
        Database plain = openSqlite(path, reading, true);
        return {path, SourceKind::PlainSqlite, false, sqliteTables(plain, false)};
    }
    Database ours = openSqlite(path, reading, false);
    Source source{path, SourceKind::Ours, false, sqliteTables(ours, true)};
    if (source.tables.empty())
        throw SourceError(SourceError::Kind::NotADatabase, path);
    return source;
}

void forEachRow(const Source& source, const QString& table, const SourceReading& reading,
                const std::function<void(const Row&)>& row, const QStringList& columns) {
    // The name is matched without regard to capitals, and the table's stored spelling is what the
    // readers below use.
    const SourceTable* chosen = source.table(table);
    if (!chosen)
        throw SourceError(SourceError::Kind::UnreadableTable, source.path);
    if (source.accessFile)
        forEachAccessRow(source, *chosen, reading, row, columns);
    else
        forEachSqliteRow(source, *chosen, reading, row, columns);
}

Rows readRows(const Source& source, const QString& table, const SourceReading& reading,
              const QStringList& columns) {
    // Collects the rows in memory; when the reading fails midway the exception leaves and the rows
    // so far are dropped, whereas a callback given to forEachRow may already have acted on them.
    Rows rows;
    forEachRow(
        source, table, reading, [&](const Row& row) { rows.push_back(row); }, columns);
    return rows;
}

} // namespace brivol::importing
