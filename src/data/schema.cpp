#include "data/schema.h"

namespace brivol::schema {
namespace {

constexpr auto keyDefinition = "INTEGER PRIMARY KEY AUTOINCREMENT";

/// The constraint bears the field's name, so that the engine's message tells which text was too long.
QString lengthCheck(const QString& name, int size) {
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
    return boolean(name, type == FieldType::BooleanPresetTrue);
}

QString declarationOf(const FieldSchema& field) {
    return quoted(field.name) + u' ' + field.definition;
}

} // namespace

FieldSchema FieldSchema::defaultingTo(int value) const {
    return {name, definition + " DEFAULT " + QString::number(value), version};
}

FieldSchema text(const QString& name, int size) {
    return {name, "TEXT COLLATE NOCASE" + lengthCheck(name, size)};
}

FieldSchema figure(const QString& name, int size) {
    return {name, "TEXT" + lengthCheck(name, size)};
}

FieldSchema integer(const QString& name) {
    return {name, "INTEGER"};
}

FieldSchema real(const QString& name) {
    return {name, "REAL"};
}

FieldSchema boolean(const QString& name, bool preset) {
    return FieldSchema{name, "INTEGER NOT NULL ON CONFLICT REPLACE"}.defaultingTo(Value(preset).toInt());
}

FieldSchema date(const QString& name) {
    return {name, "TEXT"};
}

FieldSchema picture(const QString& name) {
    return {name, "BLOB"};
}

FieldSchema key(const QString& name) {
    return {name, keyDefinition};
}

FieldList::FieldList(std::initializer_list<FieldList> parts) {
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

void createTable(Database& file, const TableSchema& table, int version) {
    QStringList declarations;
    for (const FieldSchema& field : table.fields) {
        if (field.version <= version)
            declarations << declarationOf(field);
    }
    if (declarations.filter(keyDefinition).isEmpty())
        declarations << declarationOf(key(rowKeyField));
    file.execute("CREATE TABLE " + quoted(table.name) + " (" + declarations.join(", ") + ")");

    for (const QString& fields : table.indexes)
        file.execute(QString("CREATE INDEX %1 ON %2 (%3)")
                         .arg(quoted(table.name + " by " + fields), quoted(table.name), fields));
}

void createTables(Database& file, const FileSchema& tables, int version) {
    for (const TableSchema& table : tables)
        createTable(file, table, version);
}

void addFieldsOfVersion(Database& file, const QString& table, const FieldList& fields, int version) {
    for (const FieldSchema& field : fields) {
        if (field.version == version && !file.hasField(table, field.name))
            file.execute("ALTER TABLE " + quoted(table) + " ADD COLUMN " + declarationOf(field));
    }
}

} // namespace brivol::schema
