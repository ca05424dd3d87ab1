#include "entries/entry_changes.h"

#include "data/category_apparatus.h"
#include "entries/entry.h"
#include "entries/team_penalties.h"

namespace brivol::entries {
namespace {

/// To be called while `gim` still holds `before`.
void renumberSheets(Database& competition, const Row& before, const Value& number) {
    if (before["Dorsal"].toInt() != 0)
        competition.execute("UPDATE Rot SET Num = ? WHERE Num = ?", {number, before["Dorsal"]});
    else
        competition.execute("UPDATE Rot SET Num = ? WHERE Nom = ? AND NOT EXISTS "
                            "(SELECT 1 FROM gim WHERE Dorsal = Rot.Num AND Dorsal <> 0)",
                            {number, before["Cognoms"]});
}

void carryIntoSheets(Database& competition, const Row& before, const Row& after) {
    constexpr std::pair<const char*, const char*> repeated[] = {
        {"Cognoms", "Nom"}, {"Categoria", "Categoria"}, {"Club", "Club"}, {"Grup", "Grup"}};
    for (const auto& [field, sheetField] : repeated) {
        if (after[field] != before[field])
            competition.execute("UPDATE Rot SET " + quoted(sheetField) + " = ? WHERE Num = ?",
                                {after[field], after["Dorsal"]});
    }
}

void takeClubPenalty(Database& competition, const Row& entry, QChar separator) {
    competition.update("gim", entry.key(),
                       {{"PenEquip", clubPenalty(competition, entry["Club"].toText(), separator)}});
}

void copyToWithdrawals(Database& competition, const Row& entry) {
    Fields fields{{"Dorsal", Value(entry["Dorsal"].toText()).orNull()},
                  {"Licencia", Value(entry["Licencia"].toText()).orNull()}};
    for (const char* field :
         {"Cognoms", "Categoria", "Dataneix", "Club", "Grup", "Fed", "NoEquip", "Institucio", "Conjunt"})
        fields.push_back({field, entry[field].orNull()});
    competition.insert("Baixes", fields);
}

} // namespace

RowKey addEntry(Database& competition, const Fields& fields, QChar separator) {
    Transaction write(competition);
    const RowKey key = competition.insert("gim", fields);
    SumarTotalGimnasta(competition, key);
    takeClubPenalty(competition, readEntry(competition, key), separator);
    write.commit();
    return key;
}

void changeEntry(Database& competition, RowKey key, const Fields& changes, QChar separator) {
    Transaction write(competition);
    const Row before = readEntry(competition, key);
    const auto number = std::ranges::find(changes, "Dorsal", &Field::name);
    if (number != changes.end() && number->value != before["Dorsal"])
        renumberSheets(competition, before, number->value);
    competition.update("gim", key, changes);
    SumarTotalGimnasta(competition, key);

    const Row after = readEntry(competition, key);
    carryIntoSheets(competition, before, after);
    if (after["Conjunt"].toBool() && after["Cognoms"] != before["Cognoms"])
        competition.execute("UPDATE Conjunts SET Conjunt = ? WHERE Conjunt = ?",
                            {after["Cognoms"], before["Cognoms"]});
    if (after["Club"] != before["Club"])
        takeClubPenalty(competition, after, separator);
    write.commit();
}

bool SumarTotalGimnasta(Database& competition, RowKey key) {
    Transaction write(competition);
    const bool changed =
        competition.update("gim", key, {{"Total", allAroundTotal(readEntry(competition, key))}});
    write.commit();
    return changed;
}

bool deleteEntries(Database& competition, const std::vector<RowKey>& keys) {
    Transaction write(competition);
    int sheets = 0;
    for (const RowKey key : keys) {
        sheets += competition.execute("DELETE FROM Rot WHERE Num = (SELECT Dorsal FROM gim WHERE RowKey = ?)",
                                      {key});
        competition.remove("gim", key);
    }
    write.commit();
    return sheets > 0;
}

Withdrawal DonardeBaixaCompeticio(Database& competition, const std::vector<RowKey>& keys) {
    Transaction write(competition);
    Withdrawal done;
    for (const RowKey key : keys) {
        if (!isTaken(competition, rowKeyField, key)) {
            done.gone.push_back(key);
            continue;
        }
        const Row entry = readEntry(competition, key);
        if (entry["Total"].toScore())
            continue;
        if (!holdsPerson(competition, "Baixes", entry))
            copyToWithdrawals(competition, entry);
        done.withdrawn.push_back(key);
    }
    done.sheetsDeleted = deleteEntries(competition, done.withdrawn);
    write.commit();
    return done;
}

void addCategoryIfAbsent(Database& competition, Database& general, const QString& Categoria) {
    Transaction write(competition);
    if (Categoria.isEmpty() ||
        competition.queryRow("SELECT 1 FROM AparellsConjunts WHERE Categoria = ?", {Categoria}))
        return;
    // Another discipline may have a category of the same name.
    const auto known =
        general.queryRow("SELECT * FROM Categoria WHERE Categoria = ? ORDER BY Rit = 0, RowKey", {Categoria});
    Fields fields = (known ? CategoryApparatus::fromRow(*known) : CategoryApparatus()).fields();
    fields.push_back({"Categoria", Categoria});
    competition.insert("AparellsConjunts", fields);
    write.commit();
}

} // namespace brivol::entries
