/*
 * Trims a copied competition by deleting rows and emptying columns directly in its database. When
 * finalists are wanted, the finals marks are brought up to date first, and each entry is then
 * kept, reduced to its apparatus finals or deleted according to them. Only after that are groups,
 * results, judges, coaches and the order of passage removed, since the choice of finalists reads
 * marks that the removal of results empties.
 */
#include "app/model_copy.h"

#include "common/apparatus.h"
#include "common/text.h"
#include "ranking/finals.h"
#include "ranking/teams.h"

namespace brivol::app {
namespace {

using ranking::FinalsMark;

bool is(const Value& mark, FinalsMark wanted) {
    return mark.toInt() == int(wanted);
}

// Without a wanted kind of finalist the optional is empty and equals neither value, so this is
// false.
bool includes(const CopyOptions& options, Finalists kind) {
    return options.finalists == Finalists::All || options.finalists == kind;
}

bool admits(const CopyOptions& options, const Value& mark) {
    return is(mark, FinalsMark::Qualified) || (options.reserves && is(mark, FinalsMark::Reserve));
}

// Makes the marks that keepAsFinalist reads. A copy with ranks but no marks is only marked; one
// with neither is ranked first. Team results, team ranks and team marks are worked out anew, in
// that order, whenever teams are wanted.
void markFinalists(Database& copy, const CopyOptions& options, QChar decimalSeparator) {
    // In a model that was scored but never ranked, or never marked, nobody at all would qualify.
    const bool ranked = copy.queryRow("SELECT 1 FROM gim WHERE RanTot <> ''").has_value();
    const bool marked = copy.queryRow("SELECT 1 FROM gim WHERE QTot <> 0 OR QConjun <> 0").has_value();
    if (!ranked && !marked)
        ranking::CalcularRanquins(copy, ranking::storedOptions(copy, decimalSeparator));
    if (!marked || !copy.onlyRow("Dades")["Qualificacio"].toBool())
        ranking::MarcarClassificatsFinals(copy);
    if (includes(options, Finalists::Teams)) {
        ranking::CalcularResultatsEquips(copy, decimalSeparator);
        ranking::CalcularRanquinEquipsCategoria(copy, decimalSeparator);
        ranking::MarcarEquipsClassificats(copy);
    }
}

// Takes away the apparatus whose final she missed. Qualified in one and reserve in another, with
// `reserves` off, she keeps the first and loses the second's score, rank and `Rot` rows. A null
// mark leaves its apparatus untouched.
void keepOnlyHerFinals(Database& copy, const Row& entry, const CopyOptions& options) {
    for (const Apparatus apparatus : allApparatus) {
        const ApparatusNames& names = namesOf(apparatus);
        const Value& mark = entry[names.finalsField];
        if (mark.isNull() || admits(options, mark))
            continue;
        copy.update("gim", entry.key(),
                    {{names.scoreField, {}}, {names.rankField, {}}, {"Total", {}}, {"RanTot", {}}});
        copy.execute("DELETE FROM Rot WHERE Num = ? AND Aparell = ?", {entry["Dorsal"], apparatus});
    }
}

/// Tells whether the entry stays, and takes from an apparatus finalist the apparatus that she is not in.
bool keepAsFinalist(Database& copy, const Row& entry, const CopyOptions& options) {
    // A group is judged by its own mark alone, and must be qualified: `reserves` makes no
    // difference to it.
    if (entry["Conjunt"].toBool())
        return includes(options, Finalists::Groups) && is(entry["QConjun"], FinalsMark::Qualified);
    // Tested before the apparatus finals, so that an all-around finalist keeps all her apparatus.
    if (includes(options, Finalists::AllAround) && admits(options, entry["QTot"]))
        return true;
    const auto isInFinal = [&](Apparatus each) { return admits(options, entry[namesOf(each).finalsField]); };
    if (includes(options, Finalists::PerApparatus) && std::ranges::any_of(allApparatus, isInFinal)) {
        keepOnlyHerFinals(copy, entry, options);
        return true;
    }
    return includes(options, Finalists::Teams) && is(entry["QEquip"], FinalsMark::Qualified);
}

void keepFinalists(Database& copy, const CopyOptions& options, QChar decimalSeparator) {
    // Groups is 5, which is no contest number, so such a final is stored as AllAround, 2.
    const Finalists contest =
        options.finalists == Finalists::Groups ? Finalists::AllAround : *options.finalists;
    copy.updateOnlyRow("Dades", {{"Concurs", contest}});
    // Must come before the query below, whose rows carry the marks.
    markFinalists(copy, options, decimalSeparator);
    for (const Row& entry : copy.query("SELECT * FROM gim ORDER BY RowKey")) {
        if (keepAsFinalist(copy, entry, options))
            continue;
        // `Rot` refers to an entry by its `Dorsal`, so its rows are deleted along with it.
        copy.execute("DELETE FROM Rot WHERE Num = ?", {entry["Dorsal"]});
        copy.remove("gim", entry.key());
    }
}

// Joins the names into one statement: A and B give "SET A = NULL, B = NULL". The list must not be
// empty, and names go into the SQL as they are, so pass only fixed ones.
void clearColumns(Database& copy, const QString& table, const QStringList& columns) {
    copy.execute("UPDATE " + table + " SET " + columns.join(" = NULL, ") + " = NULL");
}

void removeGroups(Database& copy, Language language) {
    // IS NOT also matches a null `Grup`, which <> would pass over.
    copy.execute("DELETE FROM Grups WHERE Grup IS NOT ?", {text(language, Text::NonePlaceholder)});
    clearColumns(copy, "gim", {"Grup"});
}

void removeResults(Database& copy) {
    QStringList columns{"Total",    "TotalSalt",  "RanTot", "RanEquip", "Desempat", "ClasMillor",
                        "EquipTot", "EquipTotal", "QTot",   "QConjun",  "QEquip",   "PenEquip"};
    for (const Apparatus apparatus : allApparatus) {
        const ApparatusNames& names = namesOf(apparatus);
        columns << names.scoreField << names.rankField << names.teamField << names.finalsField;
    }
    clearColumns(copy, "gim", columns);
    copy.execute("DELETE FROM PenEquip");
}

void clearScoreSheets(Database& copy) {
    QStringList columns{"EXPEXE",  "TOTALEXE", "TOTAL",  "TOTALD", "TOTALA", "TOTALE", "TEMPS", "TOTALD1",
                        "TOTALD2", "PANAL",    "PANALL", "PANALT", "PANALO", "ExeEle", "NumCon"};
    for (const Jury jury : allJuries) {
        for (int seat = 1; seat <= seatsPerJury; ++seat)
            columns << markField(jury, seat);
    }
    // The rows themselves stay, since they hold the order of passage that is being kept.
    clearColumns(copy, "Rot", columns);
    copy.execute("UPDATE Rot SET Veri = 0, Control = 0");
}

void removeOrderOfPassage(Database& copy) {
    copy.execute("DELETE FROM Rot");
    copy.execute("DELETE FROM Horari");
    copy.updateOnlyRow("Dades", {{"TipusRot", 1}});
}

} // namespace

void trimModelCopy(Database& copy, const CopyOptions& options, Language language, QChar decimalSeparator) {
    if (options.finalists)
        keepFinalists(copy, options, decimalSeparator);
    if (!options.groups)
        removeGroups(copy, language);
    if (!options.results)
        removeResults(copy);
    if (!options.judges)
        copy.execute("DELETE FROM Jutges");
    if (!options.coaches)
        copy.execute("DELETE FROM Entrenador");
    // Deleting the order deletes every `Rot` row, marks included, so the sheets need clearing only
    // when the order stays without the results.
    if (!options.orderOfPassage)
        removeOrderOfPassage(copy);
    else if (!options.results)
        clearScoreSheets(copy);
}

} // namespace brivol::app
