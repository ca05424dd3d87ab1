// The tables of competition and consultation files. docs/files.md says what they hold.

#include "data/schema.h"

namespace brivol::schema {
namespace {

using enum FieldType;

// Passed to perApparatus() to fill "%1" with the score field's name instead of the suffix, so that
// "%1" alone gives the score field itself and "D%1" the same name after a D.
constexpr auto byStem = &ApparatusNames::scoreField;

// Stands in the "Dades" table of both kinds of file. insertIdentity() in stores.cpp fills several
// of these fields by name, so the two must change together. "Model" holds four characters, just
// enough for "ARIT" and "CRIT".
FieldList identity() {
    return {each(Text, "Titol Lloc Data"), text("Model", 4),
            each(Integer, "Versio NumGm NumPar NumNt Concurs"), boolean("RanquinCat"), picture("1LogoNom")};
}

FieldList person() {
    return {text("Cognoms", entryNameSize), date("Dataneix"), each(Text, "Categoria Club Fed")};
}

// Seven fields: one rank for each apparatus and one for the total.
FieldList ranks() {
    return {perApparatus(Figure, "Ran%1"), figure("RanTot")};
}

// Shared by "gim" of a competition and "Gim" of a consultation, so a change here alters both. As
// figures, these are compared as exact text, and "Total" takes at most 7 characters.
FieldList results() {
    return {perApparatus(Figure, "%1", byStem), figure("Total", 7), ranks(), perApparatus(Figure, "Equip%1"),
            each(Figure, "EquipTot EquipTotal PenEquip ClasMillor")};
}

// Kept out of results() because the versions differ: competition files get these two fields with
// version 4, while consultation files have them from the start.
FieldList tieBreakAndTeamRank() {
    return {figure("Desempat", 10), figure("RanEquip", 6)};
}

FieldList difficultyPercentages() {
    return {perApparatus(Figure, "D%1", byStem), figure("DTotal"), perApparatus(Figure, "Per%1", byStem),
            figure("PerTotal")};
}

// One field for each seat of each jury, jury by jury, with seats counted from 1. The names come
// from markField(), so code that asks it for a name finds the column.
FieldList marks() {
    FieldList fields;
    for (const Jury jury : allJuries) {
        for (int seat = 1; seat <= seatsPerJury; ++seat)
            fields.push_back(figure(markField(jury, seat)));
    }
    return fields;
}

// The fields are named "1" to "25". SQL takes such names only when quoted, as declarationOf()
// does.
FieldList taskTicks() {
    constexpr int taskCount = 25;
    FieldList fields;
    for (int task = 1; task <= taskCount; ++task)
        fields.push_back(boolean(QString::number(task)));
    return fields;
}

// The same table in both kinds of file. Its field "Concurs" has the table's own name but holds an
// integer.
TableSchema contestPerCategory() {
    return {"Concurs", {each(Text, "Categoria NomConcurs"), each(Integer, "Concurs Control Opti")}};
}

} // namespace

// A new competition file is made at version 0, so a field marked with since() is not in it at
// first and comes through addFieldsOfVersion(). A field added here needs a since() with a new
// version, and competitionVersion raised to match; without it, only newly made files would have
// the field. "Licencia" in "gim" has to stay at version 0, because SQLite cannot add a UNIQUE
// column to an existing table.
FileSchema competitionTables() {
    return {
        {"Dades",
         {identity(), integer("TipusRot"), text("Compe"), integer("CombiApa").since(2),
          boolean("Desempat").since(5), each(Boolean, "Qualificacio QAgrupar").since(6),
          each(Integer, "QInd QIndMax QIndRes QApa QApaMax QApaRes QEquip QConjun").since(6)}},
        {"gim",
         {integer("Dorsal"), integer("Licencia").unique(), person(), each(Text, "Institucio Grup"),
          each(Boolean, "NoEquip Conjunt"), results(), each(Figure, "Salt1 Salt2 TotalSalt"),
          picture("Logo").since(3), tieBreakAndTeamRank().since(4), perApparatus(Integer, "Q%1").since(6),
          each(Integer, "QTot QEquip QConjun").since(6)},
         // Categories are looked up by their exact text, which every computer orders alike
         // (categoryCondition()).
         {"Dorsal", "Categoria COLLATE BINARY"}},
        {"Rot",
         {each(Integer, "Num Aparell OrdrePas"), integer("Subdivisio").defaultingTo(0), integer("Rotacio"),
          integer("Control").defaultingTo(0), integer("NumCon"),
          each(Text, "Nom Categoria Club Grup Institucio"), each(Boolean, "Conjunt Veri"), marks(),
          each(Figure, "TOTALD1 TOTALD2 TOTALD TOTALA TOTALE PANALL PANALT PANALO PANAL"), figure("TEMPS", 6),
          figure("TOTAL"), figure("ExeEle", 1),
          each(Figure, "EXPEXE EXPEXE2 TOTALEXE Total2 CTCEXE CTCEXE2 HEscalfament HCompeticio")},
         // The desk's progress, the score register's next number and the sheets that the control computer
         // waits for are looked up at every acceptance and every tick.
         {"Num, Aparell", "OrdrePas", "Control, Subdivisio, Num, Aparell", "Subdivisio, Rotacio", "NumCon"}},
        {"Jutges",
         {each(Text, "Nom Club Fed Aparell"), integer("NumAparell"), each(Text, "TipusCom NumJut"),
          boolean("SiNoRes")}},
        {"Entrenador", {integer("Licencia"), each(Text, "Entrenador Equip Federacio Fed")}, {"Licencia"}},
        {"Horari", {each(Integer, "Subdivisio Rotacio"), each(Figure, "HE HC")}},
        {"Baixes",
         {person(), text("Grup"), each(Figure, "Dorsal Licencia"), text("Institucio").since(1),
          each(Boolean, "NoEquip Conjunt").since(1)}},
        {"PenEquip", {each(Text, "NumPen Club"), figure("VarPen"), text("Descripcio")}},
        {"Grups", text("Grup")},
        {"AparellsConjunts",
         {text("Categoria"), perApparatus(Figure, "Des%1"), perApparatus(Figure, "Des%1I")}},
        {"Conjunts",
         {each(Text, "Conjunt Nom"), integer("Licencia"), text("Categoria"), perApparatus(Boolean, "Apa%1")}},
        contestPerCategory(),
        {"Tasques", taskTicks()},
    };
}

// No field here has a since(), so creating the tables at version 0 makes them whole. "Licencia" is
// not unique in "Notes" or "Gim", so the same number may stand in several rows. The fields preset
// to true in "Notes" become true, not false, when a row is written without them. "Vincles" lists
// no fields and gets just the row key from createTable().
FileSchema consultationTables() {
    return {
        {"Dades",
         {identity(), text("Criteri"), each(Integer, "SiNoPunts OpNotes"), figure("TxNum"),
          each(Boolean, "SiPuntsCate SiPuntsApa ChExclou ChValor Duplicar MarcarExcloses SiEquip"),
          each(Boolean, "PerPercent PerMillor"), each(Real, "PerMin PerMax"),
          each(Text, "NomAcumulat PathAcumulat")}},
        {"Competicio", {each(Text, "Competicio Lloc Data"), text("Path", 4096), integer("Id_Compe")}},
        {"Notes",
         {integer("Licencia"), person(), text("Competicio"), integer("Id_Compe"), boolean("Exclou"),
          text("Concurs"), each(Figure, "Corda Aro Pilota Salt Cinta Mans Total"), ranks(),
          perApparatus(Integer, "Punt%1"), integer("PuntTot"), difficultyPercentages(),
          perApparatus(BooleanPresetTrue, "SiNoNota%1"), perApparatus(BooleanPresetTrue, "SiNoPunts%1"),
          each(BooleanPresetTrue, "SiNoNotaTotal SiNoPuntsTotal")},
         {"Licencia"}},
        {"Gim",
         {integer("Licencia"), person(), boolean("Conjunt"), results(), tieBreakAndTeamRank(),
          perApparatus(Integer, "Num%1"), integer("NumCom"), perApparatus(Real, "Punt%1"),
          perApparatus(Real, "PuntEquip%1"), each(Real, "PuntTot PuntEquipTot PuntEquipTotal"),
          difficultyPercentages()}},
        contestPerCategory(),
        {"Vincles", {}},
    };
}

} // namespace brivol::schema
