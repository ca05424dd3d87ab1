#include "entries/passage/next_apparatus.h"

namespace brivol::entries {

Combination readCombination(Database& competition) {
    const int stored = competition.queryValue("SELECT CombiApa FROM Dades ORDER BY RowKey").toInt();
    return stored == 0 ? Combination::Off : stored == 2 ? Combination::Two : Combination::Four;
}

void storeCombination(Database& competition, Combination combination) {
    competition.updateOnlyRow("Dades", {{"CombiApa", combination}});
}

void HeldApparatus::add(const Performance& performance) {
    apparatus[performance.Aparell] = true;
    highestRotation = std::max(highestRotation, performance.Rotacio);
}

ApparatusChooser::ApparatusChooser(Database& competition, Database& general, std::optional<int> only) {
    const Rows generalCategories = general.query("SELECT * FROM Categoria ORDER BY RowKey");

    const Transaction read(competition, Transaction::Mode::Read);
    m_combination = readCombination(competition);
    m_categories = readCategoryApparatus(competition);
    for (const Row& row : generalCategories)
        m_categories.try_emplace(row["Categoria"].toText(), CategoryApparatus::fromRow(row));
    m_performers = readPerformers(competition, only);
    m_indexByNumber.reserve(qsizetype(m_performers.size()));
    // Backwards, so that of two entries with one number the first counts.
    for (int index = int(m_performers.size()) - 1; index >= 0; --index)
        m_indexByNumber[m_performers[index].Num] = index;
}

const Performer* ApparatusChooser::performer(int Num) const {
    const int index = m_indexByNumber.value(Num, -1);
    return index < 0 ? nullptr : &m_performers[index];
}

const CategoryApparatus* ApparatusChooser::categoryOf(const Performer& performer) const {
    if (const auto known = m_lookedUp.constFind(performer.Categoria); known != m_lookedUp.cend())
        return *known;
    const auto category = m_categories.find(performer.Categoria);
    return m_lookedUp[performer.Categoria] = category == m_categories.end() ? nullptr : &category->second;
}

bool ApparatusChooser::performs(const Performer& performer, Apparatus apparatus) const {
    const CategoryApparatus* category = categoryOf(performer);
    return !category || category->performs(apparatus, performer.Conjunt);
}

std::optional<Apparatus> ApparatusChooser::BuscarGimnasta(const Performer& performer,
                                                          const HeldApparatus& held,
                                                          const Performance* above) const {
    const CategoryApparatus* category = categoryOf(performer);
    const int start = category ? searchStart(performer, *category, held, above) : 0;
    for (std::size_t step = 0; step < allApparatus.size(); ++step) {
        const Apparatus apparatus = allApparatus[(start + step) % allApparatus.size()];
        if (!held.apparatus[apparatus] && (!category || category->performs(apparatus, performer.Conjunt)))
            return apparatus;
    }
    return std::nullopt;
}

/// The number of the apparatus after which the search begins; 0 to begin with the first.
int ApparatusChooser::searchStart(const Performer& performer, const CategoryApparatus& category,
                                  const HeldApparatus& held, const Performance* above) const {
    if (m_combination == Combination::Off) {
        int highest = 0;
        for (const Apparatus apparatus : allApparatus) {
            if (held.highestRotation > 0 && held.apparatus[apparatus])
                highest = int(apparatus);
        }
        return highest;
    }

    if (!above || above->Rotacio != held.highestRotation + 1 ||
        !sameName(above->performer.Categoria, performer.Categoria))
        return 0;
    const auto usedSoFar = std::ranges::count_if(allApparatus, [&](Apparatus apparatus) {
        return apparatus <= above->Aparell && category.performs(apparatus, performer.Conjunt);
    });
    const bool turnsBack = m_combination == Combination::Two && usedSoFar == 2 && held.highestRotation <= 1;
    return turnsBack ? 0 : int(above->Aparell);
}

} // namespace brivol::entries
