/*
 * Queries the open file for the choices of the print dialog. entriesOfKind() builds the condition
 * that referenceNames() completes with a limit taken from `state.NumClassificats`. While that is 0
 * at most one name comes back, until refillPlaceLimit() replaces it with a count.
 */
#include "printing/choices.h"

namespace brivol::printing {

Condition entriesOfKind(const EntryFilter& filter, bool Conjunt) {
    return filter.condition() && Condition{Conjunt ? "Conjunt <> 0" : "Conjunt = 0"};
}

QStringList categoriesOf(Database& file) {
    return file.queryTexts("SELECT DISTINCT Categoria FROM gim WHERE Categoria IS NOT NULL ORDER BY 1");
}

std::vector<int> BUSCARSUBROT(Database& file, const GIM11& state) {
    std::vector<int> subdivisions;
    if (!state.ModeConsulta) {
        // The test of TOTAL drops NULL as well as empty totals.
        for (const Row& row : file.query(
                 "SELECT DISTINCT Subdivisio FROM Rot WHERE Subdivisio <> 0 AND TOTAL <> '' ORDER BY 1"))
            subdivisions.push_back(row[0].toInt());
    }
    return subdivisions;
}

QStringList referenceNames(Database& file, const GIM11& state, DocumentKind kind, bool EsConjunts) {
    if (kind == DocumentKind::Jutgesses)
        return {};
    const bool clubs = kind == DocumentKind::Equips;
    // Clubs are taken from the entries of individuals, even when `EsConjunts` is set.
    Condition selected = entriesOfKind(state.FiltreGimnastes, EsConjunts && !clubs);
    // Added last, because the placeholder of LIMIT follows those of the condition. Widening before
    // adding 1 prevents an int overflow; 8 places give at most 9 names.
    selected.params.emplace_back(qint64(state.NumClassificats) + 1);
    const QString sql = clubs
                            ? "SELECT DISTINCT Club FROM gim WHERE Club IS NOT NULL AND %1 ORDER BY 1 LIMIT ?"
                            : "SELECT Cognoms FROM gim WHERE Cognoms IS NOT NULL AND %1 "
                              "ORDER BY score(Total) DESC, RowKey LIMIT ?";
    return file.queryTexts(sql.arg(selected.sql), selected.params);
}

void refillPlaceLimit(Database& file, GIM11& state) {
    if (state.NumClassificats != 0)
        return;
    state.NumClassificats = countEntries(file, state.FiltreGimnastes);
}

} // namespace brivol::printing
