#pragma once

#include "common/apparatus.h"
#include "data/database.h"

namespace brivol::schema {

/// A field of a table, as the program creates it.
struct FieldSchema {
    QString name;
    QString definition; ///< Its SQL type and constraints.
    int version = 0;    ///< The version of the file that first has it.
    /// What it holds, for a reader that knows nothing of the program: INTEGER, TEXT, DATE, BOOLEAN, REAL
    /// or BLOB.
    QString kind;

    FieldSchema since(int firstVersion) const { return {name, definition, firstVersion, kind}; }
    /// No two rows hold the same value; any number may hold Null.
    FieldSchema unique() const { return {name, definition + " UNIQUE", version, kind}; }
    FieldSchema defaultingTo(int value) const;
};

/// Text that people read: compared ignoring case, sorted as in a dictionary, and never indexed.
FieldSchema text(const QString& name, int size = 255);
/// A number kept as text in a fixed form, such as a score or a rank: compared exactly.
FieldSchema figure(const QString& name, int size = 255);
FieldSchema integer(const QString& name);
FieldSchema real(const QString& name);
/// -1 or 0, never Null: a Null that is written becomes `preset`.
FieldSchema boolean(const QString& name, bool preset = false);
FieldSchema date(const QString& name);
FieldSchema picture(const QString& name);

/// One field or several, so that families of fields can stand in a table's list.
struct FieldList : std::vector<FieldSchema> {
    FieldList() = default;
    FieldList(const FieldSchema& field) { push_back(field); }
    FieldList(std::initializer_list<FieldList> parts);

    FieldList since(int firstVersion) const;
};

enum class FieldType { Text, Figure, Integer, Real, Boolean, BooleanPresetTrue };

/// Fields of one type, named by the blank-separated words of `names`.
FieldList each(FieldType type, const QString& names);

/// Six fields: `pattern` with "%1" replaced by each apparatus's suffix, or by another of its names.
FieldList perApparatus(FieldType type, const QString& pattern,
                       QString ApparatusNames::*name = &ApparatusNames::suffix);

/// The row key, for a table that wants it elsewhere than last or under another name.
FieldSchema key(const QString& name);

struct TableSchema {
    QString name;
    FieldList fields;
    QStringList indexes; ///< Each a list of fields, separated by commas.
};
using FileSchema = std::vector<TableSchema>;

/// Creates a table with the fields that it has at `version`, and a row key unless it names its own.
void createTable(Database& file, const TableSchema& table, int version);
void createTables(Database& file, const FileSchema& tables, int version);

/// Adds the indexes of `tables` that `file` lacks, in one transaction, and writes nothing when none is
/// missing. An index changes no format: a program that does not know it reads and writes the file as before.
void addMissingIndexes(Database& file, const FileSchema& tables);

/// Adds to a table of `file` those of `fields` that come with `version` and are still missing.
void addFieldsOfVersion(Database& file, const QString& table, const FieldList& fields, int version);

inline constexpr int competitionVersion = 6;
inline constexpr int generalVersion = 3;
inline constexpr int formatStoreVersion = 2;

/// The field of `table` named `field`, in any case, if the schema has it.
const FieldSchema* findField(const FileSchema& tables, const QString& table, const QString& field);

FileSchema competitionTables();
FileSchema consultationTables();
FileSchema generalTables();
TableSchema federationTable();
FileSchema formatStoreTables();

} // namespace brivol::schema

namespace brivol {

/// The table of the general database whose one row is the user's own club.
inline constexpr auto ownClubTable = "El Meu Equip";

/// The most characters that an entry's name holds.
inline constexpr int entryNameSize = 60;

} // namespace brivol
