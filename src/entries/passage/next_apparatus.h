#pragma once

#include "data/category_apparatus.h"
#include "entries/passage/performance.h"

#include <QHash>

namespace brivol::entries {

/// How many apparatus share the floor within a rotation: `Dades.CombiApa`.
enum class Combination { Off = 0, Two = 2, Four = 4 };

Combination readCombination(Database& competition);
void storeCombination(Database& competition, Combination combination);

/// What an entry already has in the order.
struct HeldApparatus {
    PerApparatus<bool> apparatus;
    int highestRotation = 0;

    void add(const Performance& performance);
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

    int entryCount() const { return int(m_performers.size()); }
    /// Null when no entry has the number.
    const Performer* performer(int Num) const;
    /// A category that neither file knows performs everything.
    bool performs(const Performer& performer, Apparatus apparatus) const;

    /// Her next apparatus, for a row that will stand below `above` (null below a header or at the top);
    /// nothing when she has them all.
    ///
    /// She goes through her category's apparatus in their order, round from the highest that she has. With a
    /// combination she takes the one after that of `above`, if that is of her category and of the rotation
    /// she is about to start; Combination::Two keeps the first two rotations to the first two apparatus.
    std::optional<Apparatus> BuscarGimnasta(const Performer& performer, const HeldApparatus& held,
                                            const Performance* above) const;

private:
    /// Null when neither file knows it.
    const CategoryApparatus* categoryOf(const Performer& performer) const;
    int searchStart(const Performer& performer, const CategoryApparatus& category, const HeldApparatus& held,
                    const Performance* above) const;

    std::vector<Performer> m_performers;
    QHash<int, int> m_indexByNumber;
    ApparatusByCategory m_categories;
    /// The categories looked up so far, as the entries spell them: comparing names is slow.
    mutable QHash<QString, const CategoryApparatus*> m_lookedUp;
    Combination m_combination = Combination::Off;
};

} // namespace brivol::entries
