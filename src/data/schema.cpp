/*
 * Builds the SQL for tables from descriptions held as data. The field builders give name,
 * definition and version; lists join them in order; createTable() and addFieldsOfVersion() turn
 * them into statements. A field's version decides how it reaches a file: creation takes those up
 * to the file's version, an upgrade those of exactly one version. Indexes have no version and are
 * recognised by name alone.
 */
#include "data/schema.h"

#include <utility>

namespace brivol::schema {
namespace {

// Shared by key() and createTable(), which finds a table's own key by searching for this very
// text. AUTOINCREMENT keeps SQLite from giving a deleted row's key to a new row, as RowKey
// promises.
constexpr auto keyDefinition = "INTEGER PRIMARY KEY AUTOINCREMENT";

/// The constraint bears the field's name, so that the engine's message tells which text was too long.
QString lengthCheck(const QString& name, int size) {
    // The first arg() fills both "%1", the second the size. Null passes, since SQLite counts a
    // CHECK as broken only when it is false, and the length of Null is Null.
    return QString(" CONSTRAINT %1 CHECK (length(%1) <= %2)").arg(quoted(name)).arg(size);
}

FieldSchema fieldOf(FieldType type, const QString& name) {
    switch (type) {
    case FieldType::Text: return text(name);
    case FieldType::Figure: return figure(name);
    case FieldType::Integer: return integer(name);
    case FieldType::Real: return real(name);
    case FieldType::Boolean:
    case FieldType::BooleanPresetTrue: break;
    }
    // Both Boolean types leave the switch to get here, and differ only in the preset.
    return boolean(name, type == FieldType::BooleanPresetTrue);
}

// Creation and upgrade share this text, so a column has the same constraints either way. SQLite
// adds no UNIQUE column to an existing table, and a NOT NULL one only with a default, which
// boolean() supplies.
QString declarationOf(const FieldSchema& field) {
    return quoted(field.name) + u' ' + field.definition;
}

// An index is known by this name only, for example "Entrenador by Licencia". Rewording a list in
// TableSchema::indexes makes the index look missing in every existing file.
QString indexName(const TableSchema& table, const QString& fields) {
    return table.name + " by " + fields;
}

void createIndex(Database& file, const TableSchema& table, const QString& fields) {
    // The field list goes in unquoted, since it may hold several columns and a COLLATE.
    file.execute(QString("CREATE INDEX %1 ON %2 (%3)")
                     .arg(quoted(indexName(table, fields)), quoted(table.name), fields));
}

} // namespace

FieldSchema FieldSchema::defaultingTo(int value) const {
    return {name, definition + " DEFAULT " + QString::number(value), version, kind};
}

FieldSchema text(const QString& name, int size) {
    return {name, "TEXT COLLATE NOCASE" + lengthCheck(name, size), 0, "TEXT"};
}

FieldSchema figure(const QString& name, int size) {
    return {name, "TEXT" + lengthCheck(name, size), 0, "TEXT"};
}

FieldSchema integer(const QString& name) {
    return {name, "INTEGER", 0, "INTEGER"};
}

FieldSchema real(const QString& name) {
    return {name, "REAL", 0, "REAL"};
}

FieldSchema boolean(const QString& name, bool preset) {
    // The default is what makes ON CONFLICT REPLACE work: SQLite puts it in place of a Null that
    // is written.
    return FieldSchema{name, "INTEGER NOT NULL ON CONFLICT REPLACE", 0, "BOOLEAN"}.defaultingTo(
        Value(preset).toInt());
}

FieldSchema date(const QString& name) {
    return {name, "TEXT", 0, "DATE"};
}

FieldSchema picture(const QString& name) {
    return {name, "BLOB", 0, "BLOB"};
}

FieldSchema key(const QString& name) {
    return {name, keyDefinition, 0, "INTEGER"};
}

FieldList::FieldList(std::initializer_list<FieldList> parts) {
    // Flattens nested braces in the order written. A single field converts to a list of one, and
    // an empty list adds nothing.
    for (const FieldList& part : parts)
        insert(end(), part.begin(), part.end());
}

FieldList FieldList::since(int firstVersion) const {
    FieldList fields;
    for (const FieldSchema& field : *this)
        fields.push_back(field.since(firstVersion));
    return fields;
}

FieldList each(FieldType type, const QString& names) {
    FieldList fields;
    // Split at each single blank: a doubled one would yield a field with an empty name.
    for (const QString& name : names.split(u' '))
        fields.push_back(fieldOf(type, name));
    return fields;
}

FieldList perApparatus(FieldType type, const QString& pattern, QString ApparatusNames::*name) {
    FieldList fields;
    for (const Apparatus apparatus : allApparatus)
        fields.push_back(fieldOf(type, pattern.arg(namesOf(apparatus).*name)));
    return fields;
}

// The result points into `tables`, so the schema must outlive it; do not pass a temporary and keep
// the pointer.
const FieldSchema* findField(const FileSchema& tables, const QString& table, const QString& field) {
    for (const TableSchema& known : tables) {
        if (known.name.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        for (const FieldSchema& candidate : known.fields) {
            if (candidate.name.compare(field, Qt::CaseInsensitive) == 0)
                return &candidate;
        }
    }
    return nullptr;
}

void createTable(Database& file, const TableSchema& table, int version) {
    QStringList declarations;
    for (const FieldSchema& field : table.fields) {
        if (field.version <= version)
            declarations << declarationOf(field);
    }
    // The key goes last unless a field brings its own. This also gives a table described without
    // fields its one column.
    if (declarations.filter(keyDefinition).isEmpty())
        declarations << declarationOf(key(rowKeyField));
    file.execute("CREATE TABLE " + quoted(table.name) + " (" + declarations.join(", ") + ")");

    // Indexes are not filtered by version, so they may name only fields that the table has at each
    // version it is created with.
    for (const QString& fields : table.indexes)
        createIndex(file, table, fields);
}

void createTables(Database& file, const FileSchema& tables, int version) {
    for (const TableSchema& table : tables)
        createTable(file, table, version);
}

void addMissingIndexes(Database& file, const FileSchema& tables) {
    const auto missing = [&] {
        const QStringList present = file.queryTexts("SELECT name FROM sqlite_master WHERE type = 'index'");
        std::vector<std::pair<const TableSchema*, QString>> indexes;
        for (const TableSchema& table : tables) {
            for (const QString& fields : table.indexes) {
                if (!present.contains(indexName(table, fields)) && file.hasTable(table.name))
                    indexes.emplace_back(&table, fields);
            }
        }
        return indexes;
    };
    // Mostly none is missing, and then the other computers need not wait for a lock.
    if (missing().empty())
        return;
    Transaction write(file);
    // Another computer may have added some since.
    for (const auto& [table, fields] : missing())
        createIndex(file, *table, fields);
    write.commit();
}

void addFieldsOfVersion(Database& file, const QString& table, const FieldList& fields, int version) {
    for (const FieldSchema& field : fields) {
        // Takes one version's fields only: going from 1 to 3 needs a call for 2 and one for 3.
        // Looking for the field first lets a call be repeated.
        if (field.version == version && !file.hasField(table, field.name))
            file.execute("ALTER TABLE " + quoted(table) + " ADD COLUMN " + declarationOf(field));
    }
}

} // namespace brivol::schema
