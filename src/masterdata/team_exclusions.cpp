/*
 * Reads and writes the `NoEquip` flag of a club's entries in `gim`, and empties the team results
 * of the entries that carry it. A caller picks a club, loads its entries, edits their flags and
 * stores them by row key. Storing does not clear any results, so `clearExcludedTeamResults` has to
 * be called separately.
 */
#include "masterdata/team_exclusions.h"

#include "common/apparatus.h"

namespace brivol::masterdata {

QStringList clubsWithEntries(Database& competition) {
    return competition.queryTexts("SELECT DISTINCT Club FROM gim WHERE Club IS NOT NULL ORDER BY Club");
}

std::vector<ClubEntry> BuscarClub(Database& competition, const QString& club) {
    std::vector<ClubEntry> entries;
    for (const Row& row : competition.query("SELECT RowKey, Dorsal, Cognoms, Categoria, NoEquip FROM gim"
                                            " WHERE Club = ? ORDER BY Categoria, Cognoms, RowKey",
                                            {club})) {
        const QStringList parts{row["Dorsal"].toText(), row["Cognoms"].toText(),
                                row["Categoria"].toText().toUpper()};
        entries.push_back({row.key(), parts.join("  "), row["NoEquip"].toBool()});
    }
    return entries;
}

bool GravarClub(Database& competition, const std::vector<ClubEntry>& entries) {
    if (entries.empty())
        return false;
    bool changed = false;
    Transaction write(competition);
    for (const ClubEntry& entry : entries) {
        // The last condition makes the row count mean a real change: a flag that is already
        // stored, or a row deleted meanwhile, matches nothing.
        changed |= competition.execute("UPDATE gim SET NoEquip = ? WHERE RowKey = ? AND NoEquip <> ?",
                                       {entry.NoEquip, entry.key, entry.NoEquip}) > 0;
    }
    write.commit();
    return changed;
}

void clearExcludedTeamResults(Database& competition) {
    QStringList fields{"EquipTot", "PenEquip", "EquipTotal", "ClasMillor"};
    for (const Apparatus apparatus : allApparatus)
        fields << namesOf(apparatus).teamField;
    // `coalesce` is NULL only when all the fields are, so rows already emptied are left out and
    // the update below is skipped when none remain.
    const QString stale = " WHERE NoEquip <> 0 AND coalesce(" + fields.join(", ") + ") IS NOT NULL";
    if (competition.queryRow("SELECT 1 FROM gim" + stale))
        competition.execute("UPDATE gim SET " + fields.join(" = NULL, ") + " = NULL" + stale);
}

} // namespace brivol::masterdata
