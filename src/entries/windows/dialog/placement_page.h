#pragma once

#include "data/workstation.h"
#include "entries/dialog/lookups.h"
#include "entries/passage/placing.h"

#include <QWidget>

class QComboBox;
class QTreeWidget;

namespace brivol::entries {

/// Where an entry goes in the order of passage: her subdivision, the apparatus that she begins on, and whom
/// she competes before. It stores nothing, and reports the reads that fail.
class PlacementPage : public QWidget {
public:
    explicit PlacementPage(Workstation& station);

    /// Shows where `entry` stands. One who has a total keeps her place, so the page is then disabled.
    void load(const Row& entry);
    /// Offers the apparatus of another category, or of the other kind of entry, with none chosen.
    void offerApparatus(const QString& Categoria, bool Conjunt);
    /// When there is an order of passage, chooses the category's subdivision and its first apparatus.
    void propose(const QString& Categoria);
    void focusList();

    /// The user's choice for an entry, still without her data. Nothing when it is what was loaded or last
    /// stored, or lacks the apparatus.
    std::optional<Placement> changedPlacement() const;
    /// The choice has been stored, for the entry numbered `Num`.
    void markStored(int Num);

private:
    using Choice = std::array<int, 3>;

    Choice choice() const;
    std::optional<StartingPlace> start() const;
    void fillPositions();

    Workstation& m_station;
    QComboBox* m_CbSub;
    QComboBox* m_CbApa;
    QTreeWidget* m_LsPos;
    std::vector<Apparatus> m_apparatus; ///< Those of `m_CbApa`, after its empty item.
    PositionList m_positions;
    int m_Num = 0;
    Choice m_stored{};
};

} // namespace brivol::entries
