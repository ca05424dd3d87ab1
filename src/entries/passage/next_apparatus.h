#pragma once

#include "data/category_apparatus.h"
#include "entries/passage/performance.h"

#include <QHash>

#include <variant>

namespace brivol::entries {

/// How many apparatus share the floor within a rotation: `Dades.CombiApa`.
enum class Combination { Off = 0, Two = 2, Four = 4 };

Combination readCombination(Database& competition);
void storeCombination(Database& competition, Combination combination);

/// An entry who is being given her apparatus, with what she already has in the order. It points into the
/// ApparatusChooser that gave it.
struct Candidate {
    int Num = 0;
    const Performer* performer = nullptr;        ///< Null when no entry has the number.
    const CategoryApparatus* category = nullptr; ///< Null when neither file knows it.
    PerApparatus<bool> held;
    int highestRotation = 0;

    void hold(const Performance& performance);
};

/// Why an entry was given no further performance.
struct InsertRefusal {
    int Num = 0;
    /// Her name when she has all her apparatus; nothing when no entry has the number.
    std::optional<QString> Nom;

    bool operator==(const InsertRefusal&) const = default;
};

/// The entries, the apparatus of their categories and the combination in force, as read at one moment: all
/// that is needed to give an entry her next apparatus.
class ApparatusChooser {
public:
    /// Reads every entry, or `only` the one with that number. A category that the competition does not know
    /// is taken from the general database. Throws DatabaseError.
    ApparatusChooser(Database& competition, Database& general, std::optional<int> only = {});
    Q_DISABLE_COPY_MOVE(ApparatusChooser)

    int entryCount() const { return int(m_indexByNumber.size()); }
    /// The entry `Num`, holding nothing yet. Of two entries with one number, the first.
    Candidate candidate(int Num) const;
    /// A category that neither file knows performs everything.
    bool performs(const Performer& performer, Apparatus apparatus) const;

    /// Her next performance, for a row that will stand below `above` (null below a header or at the top).
    ///
    /// She goes through her category's apparatus in their order, round from the highest that she has. With a
    /// combination she takes the one after that of `above`, if that is of her category and of the rotation
    /// she is about to start; Combination::Two keeps the first two rotations to the first two apparatus.
    std::variant<Performance, InsertRefusal> BuscarGimnasta(const Candidate& entry,
                                                            const Performance* above) const;

private:
    const CategoryApparatus* findCategory(const QString& Categoria) const;
    int searchStart(const Candidate& entry, const Performance* above) const;

    ApparatusByCategory m_categories;
    std::shared_ptr<const std::vector<Performer>> m_performers;
    std::vector<const CategoryApparatus*> m_categoryOf; ///< For each of `m_performers`.
    QHash<int, int> m_indexByNumber;
    Combination m_combination = Combination::Off;
};

} // namespace brivol::entries
