#pragma once

// Small Access files for tests, written page by page as the Jet 3 and Jet 4 engines lay them out: a
// definition page, the catalogue's table at page 2, usage maps, and each table's definition and data pages.
// No indexes. Enough for the Access library to read them as it reads the engine's own files.

#include "data/value.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace brivol::test {

/// Column types by the engine's numbers.
enum class AccessType : quint8 {
    YesNo = 0x01,
    Byte = 0x02,
    Integer = 0x03,
    LongInteger = 0x04,
    DateTime = 0x08,
    Text = 0x0a,
    Ole = 0x0b,
    Memo = 0x0c,
};

struct AccessColumn {
    QString name;
    AccessType type;
};

/// A table and its rows: a Boolean for Yes/No, a number for the whole types, a date or "yyyy-MM-ddTHH:mm:ss"
/// for Date/Time, a text for Text and Memo; Null for a missing value.
struct AccessTable {
    QString name;
    std::vector<AccessColumn> columns;
    std::vector<std::vector<Value>> rows;
    std::vector<int> deletedRows; ///< Rows stored but marked deleted, by their position in `rows`.
    bool compressedText = false;  ///< Jet 4: texts of single-byte characters stored compressed.
    bool system = false;          ///< Flagged as a system table in the catalogue.
    bool linked = false;          ///< Only a catalogue entry for a table in another file.
};

struct AccessFile {
    int version = 1; ///< 0 for Jet 3, 1 for Jet 4.
    QString password;
    std::vector<AccessTable> tables;
};

QByteArray accessFileBytes(const AccessFile& file);
void writeAccessFile(const QString& path, const AccessFile& file);

/// `bytes` of a Jet 4 file, with the inline memo of the first row that a table gives made to continue on a
/// page added at the end, in a chain of pieces of `piece` bytes (4 or more) whose link names the piece
/// itself, under a memo of `length` bytes (below 16 MB). With pieces of 4 bytes, which hold only the link,
/// the reader's library follows it for ever. As they were when no data page holds an inline memo of
/// single-byte letters.
QByteArray withMemoRing(QByteArray bytes, qsizetype piece, quint32 length);

/// The first bytes of an Access file of `version` with `password` (empty: none) as its definition page
/// stores it, created on `created` (days since the engine's epoch).
QByteArray accessHeaderBytes(int version, const QString& password, double created = 45000.5);

} // namespace brivol::test
