/*
 * Decides which apparatus an entry gets next. The constructor of ApparatusChooser reads the
 * entries, their categories and the combination once. candidate() then gives an entry with nothing
 * held, the caller adds through hold() what she already has, and BuscarGimnasta searches from the
 * point that searchStart works out. Candidates point into the chooser, whose tables do not change
 * after construction, which keeps those pointers good.
 */
#include "entries/passage/next_apparatus.h"

namespace brivol::entries {

Combination readCombination(Database& competition) {
    const int stored = competition.queryValue("SELECT CombiApa FROM Dades ORDER BY RowKey").toInt();
    // A stored number other than 0 and 2 counts as Four.
    return stored == 0 ? Combination::Off : stored == 2 ? Combination::Two : Combination::Four;
}

void storeCombination(Database& competition, Combination combination) {
    competition.updateOnlyRow("Dades", {{"CombiApa", combination}});
}

void Candidate::hold(const Performance& performance) {
    held[performance.Aparell] = true;
    highestRotation = std::max(highestRotation, performance.Rotacio);
}

ApparatusChooser::ApparatusChooser(Database& competition, Database& general, std::optional<int> only) {
    const Rows generalCategories = general.query("SELECT * FROM Categoria ORDER BY RowKey");

    const Transaction read(competition, Transaction::Mode::Read);
    m_combination = readCombination(competition);
    m_categories = readCategoryApparatus(competition);
    // try_emplace keeps what is there, so the competition's own version of a category wins over
    // the general one.
    for (const Row& row : generalCategories)
        m_categories.try_emplace(row["Categoria"].toText(), CategoryApparatus::fromRow(row));
    m_performers = std::make_shared<const std::vector<Performer>>(readPerformers(competition, only));

    // Comparing names is slow, so each spelling is looked up once.
    QHash<QString, std::optional<const CategoryApparatus*>> bySpelling;
    m_indexByNumber.reserve(std::ssize(*m_performers));
    for (const Performer& performer : *m_performers) {
        std::optional<const CategoryApparatus*>& category = bySpelling[performer.Categoria];
        // An empty optional means not looked up yet. One that holds null means that the category
        // is unknown, and it is not looked up again.
        if (!category)
            category = findCategory(performer.Categoria);
        // Done before the push_back, while the size still equals this performer's index. A
        // repeated number skips only the insertion, since `m_categoryOf` must stay in step with
        // `m_performers`.
        if (!m_indexByNumber.contains(performer.Num))
            m_indexByNumber.insert(performer.Num, int(m_categoryOf.size()));
        m_categoryOf.push_back(*category);
    }
}

Candidate ApparatusChooser::candidate(int Num) const {
    const int index = m_indexByNumber.value(Num, -1);
    return index < 0 ? Candidate{Num} : Candidate{Num, &(*m_performers)[index], m_categoryOf[index]};
}

const CategoryApparatus* ApparatusChooser::findCategory(const QString& Categoria) const {
    const auto category = m_categories.find(Categoria);
    return category == m_categories.end() ? nullptr : &category->second;
}

bool ApparatusChooser::performs(const Performer& performer, Apparatus apparatus) const {
    const CategoryApparatus* category = findCategory(performer.Categoria);
    return !category || category->performs(apparatus, performer.Conjunt);
}

std::variant<Performance, InsertRefusal> ApparatusChooser::BuscarGimnasta(const Candidate& entry,
                                                                          const Performance* above) const {
    if (!entry.performer)
        return InsertRefusal{entry.Num, std::nullopt};

    const int start = entry.category ? searchStart(entry, above) : 0;
    for (std::size_t step = 0; step < allApparatus.size(); ++step) {
        // Apparatus are numbered from 1 and the array from 0, so index `start` is already the next
        // one: 3 begins with the fourth, and the remainder leads back to the first.
        const Apparatus apparatus = allApparatus[(start + step) % allApparatus.size()];
        if (!entry.held[apparatus] &&
            (!entry.category || entry.category->performs(apparatus, entry.performer->Conjunt)))
            return Performance{{m_performers, entry.performer}, apparatus};
    }
    return InsertRefusal{entry.Num, entry.performer->Nom};
}

/// The number of the apparatus after which the search begins; 0 to begin with the first.
int ApparatusChooser::searchStart(const Candidate& entry, const Performance* above) const {
    if (m_combination == Combination::Off) {
        int highest = 0;
        for (const Apparatus apparatus : allApparatus) {
            if (entry.highestRotation > 0 && entry.held[apparatus])
                highest = int(apparatus);
        }
        return highest;
    }

    if (!above || above->Rotacio != entry.highestRotation + 1 ||
        !sameName(above->performer->Categoria, entry.performer->Categoria))
        return 0;
    const auto usedSoFar = std::ranges::count_if(allApparatus, [&](Apparatus apparatus) {
        return apparatus <= above->Aparell && entry.category->performs(apparatus, entry.performer->Conjunt);
    });
    // Under Two, an entry in her first or second rotation who stands below the second apparatus of
    // the category searches from the first again, and one below the first searches from the
    // second. So the two alternate down the rotation.
    const bool turnsBack = m_combination == Combination::Two && usedSoFar == 2 && entry.highestRotation <= 1;
    return turnsBack ? 0 : int(above->Aparell);
}

} // namespace brivol::entries
