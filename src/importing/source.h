#pragma once

// A file to import gymnasts from, read as untrusted: what it is, its tables with their columns, and their
// rows. An Access file is read by a reader program of ours, with a time limit, so that a damaged file that
// makes it crash or hang costs only that process.

#include "common/language.h"
#include "data/row.h"

#include <QString>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

namespace brivol::importing {

/// What a file turned out to be, by its first bytes and by what opens it.
enum class SourceKind {
    Access,      ///< An Access file without a password.
    PlainSqlite, ///< A plain SQLite file, such as an unprotected copy of a competition.
    Ours, ///< A competition file of this program, or an Access file with its password: only `gim` is read.
};

/// The kinds of column that feed an entry; every other column is shown to nobody.
enum class ColumnKind { LongInteger, Text, DateTime, YesNo, NotOffered };

struct SourceColumn {
    QString name;
    ColumnKind kind = ColumnKind::NotOffered;
    bool operator==(const SourceColumn&) const = default;
};

struct SourceTable {
    QString name;
    std::vector<SourceColumn> columns; ///< In the table's order, those not offered included.
    bool operator==(const SourceTable&) const = default;
};

/// A file opened as an import source. Its tables are the user tables, less the "MSys" and linked ones; an
/// Access table whose definition cannot be read is listed without columns, and reading it fails.
struct Source {
    QString path;
    SourceKind kind = SourceKind::Access;
    bool accessFile = false;         ///< Read by the reader program: an Access file, ours or not.
    std::vector<SourceTable> tables; ///< In the file's order.

    /// The table `name`, in any case; none when there is no such table.
    const SourceTable* table(const QString& name) const;
};

/// Why a file or a table cannot be imported from.
class SourceError : public std::runtime_error {
public:
    enum class Kind {
        NotADatabase,    ///< No database, or none that opens.
        Damaged,         ///< The reader crashed, ran out of time or gave what it cannot have given.
        PasswordRefused, ///< An Access file with a password that is not the database password.
        UnreadableTable,
    };

    SourceError(Kind kind, const QString& path);
    Kind kind() const { return m_kind; }
    /// The message for the user: 0042, 0785 or 0787.
    Text text() const;

private:
    Kind m_kind;
};

/// How sources are read.
struct SourceReading {
    /// The database password, which opens our files and is the only one accepted for an Access file.
    QString password;
    /// The Access reader program; readerBesideProgram() in the program itself.
    QString reader;
    /// How long the reader may take to list a file's tables, and to give one table's rows.
    std::chrono::milliseconds listLimit{10'000};
    std::chrono::milliseconds rowsLimit{60'000};
};

/// The reader of the running program: beside it where it was built, in its own folder where it is installed.
QString readerBesideProgram();

/// Opens `path` as a source, told by its first bytes. Throws SourceError: NotADatabase for a file that is
/// no database or does not open, PasswordRefused for an Access file with another password or an encrypted
/// later one, Damaged when the reader fails on it.
Source openSource(const QString& path, const SourceReading& reading);

/// Calls `row` for each row of the table, in the stored order, with its columns in the table's order, or only
/// those of `columns` (names in any case) when it is not empty: Long Integer as a number, Text as text,
/// Date/Time as a date, Yes/No as a Boolean, any of them Null when missing; a column of another kind, which
/// is offered to nobody but read by its name in the fixed tables, as a whole number where it holds one and
/// else as it is stored (an Access file's as text), binary ones of an Access file left out. An Access table's
/// rows come as the reader gives them. Throws SourceError: UnreadableTable, or Damaged when the reader fails
/// part way, after some rows may have been given.
void forEachRow(const Source& source, const QString& table, const SourceReading& reading,
                const std::function<void(const Row&)>& row, const QStringList& columns = {});

/// All the rows of a table, as forEachRow() gives them; nothing when it fails part way.
Rows readRows(const Source& source, const QString& table, const SourceReading& reading,
              const QStringList& columns = {});

/// The kind of an SQLite column by its declared type, the first that it holds of BOOL, DATE or TIME, INT,
/// TEXT or CHAR, in any case.
ColumnKind kindOfDeclared(const QString& declaredType);

} // namespace brivol::importing
