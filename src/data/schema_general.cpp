// The tables of the general database. The lists show fields by position, so their order matters.

#include "data/schema.h"

namespace brivol::schema {
namespace {

using enum FieldType;

// Opens the tables of gymnasts, judges and coaches, and follows "Selec" in that of clubs. Being
// unique, it refuses a number already used in the same table, but any number of rows may leave it
// Null.
FieldSchema code() {
    return integer("licencia").unique();
}

// The telephone names go between "Provincia" and "email": "telefon" gives seven fields, "telefon1
// telefon2 Fax" nine. They must not be empty, or two blanks would meet and each() would make a
// nameless field.
FieldList contact(const QString& telephones) {
    return each(Text, "Direccio ciutat codipostal Provincia " + telephones + " email web");
}

FieldList personDetails() {
    return {each(Text, "Nom Cognom1 BuscarCognom BuscarCognom2"), picture("Fotos"),
            each(Boolean, "Rit Mas Fem Tra Air")};
}

} // namespace

// Apart from the others because the federation template is a file with this table alone.
TableSchema federationTable() {
    return {"Federacio",
            {boolean("Selec"), text("Federacio"), text("abre", 4), picture("Logo").since(1),
             text("Ter", 4).since(2)}};
}

FileSchema generalTables() {
    // A person's discipline flags come after the photo, whose pages a reading of the flag would walk
    // through; the index lets the lists find this discipline's rows without.
    const QStringList byDiscipline{"Rit"};
    // "Categoria" names its key itself, which fixes it as the 15th column, before the twelve "Des"
    // fields; createTable() then adds none at the end. In "Club" the flag "Air" stands last, apart
    // from the other disciplines, so the flags cannot be read there as one run of columns as in
    // personDetails().
    return {
        {"Gimnasta",
         {code(), each(Text, "Gimnasta LicenciaFed"), text("DNI", 9), date("Dataneix"),
          each(Text, "Categoria Categoria2 Club Fed"), contact("telefon"), personDetails()},
         byDiscipline},
        {"Club",
         {boolean("Selec"), code(), each(Text, "Club LicenciaFed"), each(Boolean, "Rit Mas Fem Tra"),
          each(Text, "NIF Federacio Fed Territorial Ter"), contact("telefon1 telefon2 Fax"), picture("Fotos"),
          boolean("Air")}},
        {"Jutges",
         {code(), text("Jutges"), text("LicenciaFed", 9), text("Nif", 9), date("Dataneix"),
          each(Text, "Categoria Federacio Fed"), contact("telefon1 telefon2 Fax"), personDetails()},
         byDiscipline},
        {"Entrenador",
         {code(), each(Text, "Entrenador LicenciaFed DNI"), date("Dataneix"),
          each(Text, "Categoria Club Fed"), contact("telefon"), personDetails()},
         byDiscipline},
        federationTable(),
        {"Categoria",
         {boolean("Selec"), text("Categoria"), each(Boolean, "Grup Mas Fem Rit Tra"),
          each(Figure, "DCorda DAro DPilota DMasses"), boolean("Air"), each(Figure, "DCinta DMans"),
          key(rowKeyField), perApparatus(Figure, "Des%1"), perApparatus(Figure, "Des%1I")}},
        {"CategoriaGrup", {each(Text, "Grup Categoria"), boolean("Rit")}},
        {"CategoriaAuto", {text("Categoria1"), each(Integer, "De A"), text("Categoria2"), boolean("Rit")}},
        {"CategoriaJut", {boolean("Selec"), text("CategoriaJut")}},
        {"CategoriaEntrena", {boolean("Selec"), text("CategoriaEntrena")}},
        {"Equips", {integer("Id"), text("Equip"), boolean("Prefe")}},
        {"FormatCognoms", text("Format")},
        {"Puntuacio", {text("Nom"), each(Integer, "NumPunt NumVal")}},
        {"Concurs", text("Concurs")},
        {ownClubTable,
         {integer("licencia"), text("club", 60), text("fed", 4), text("Nif", 20), text("Ciutat", 60),
          text("CodiPostal", 10), text("direccio", 200), text("1Telefon", 20), text("2Telefon", 20),
          text("Fax", 20), text("Email", 250), text("Web", 250), picture("Fotos"),
          integer("Versio").since(1)}},
    };
}

} // namespace brivol::schema
