#pragma once

#include "data/team_sizes.h"
#include "data/workstation.h"
#include "ui/line_edit.h"

class QLabel;

namespace brivol::ui {

/// The labelled boxes `TxEquip`, `TxEquipParti` and `TxEquipNota`, which correct one another on being left.
class TeamSizeBoxes : public QWidget {
    Q_OBJECT

public:
    enum class Use {
        /// With spin buttons. A 0 takes back the size of the open competition.
        Options,
        /// Without them. No scores counted means one for each who competes, and a corrected box gets the
        /// focus.
        NewCompetition,
    };

    TeamSizeBoxes(Workstation& station, Use use);

    /// An empty box reads 0.
    TeamSizes sizes() const;
    void setSizes(TeamSizes sizes);
    NumberBox& box(TeamSizes::Size size) const { return *m_boxes.at(int(size)); }

    /// Puts the labels into the interface language.
    void Strings();

signals:
    /// The text of a box has changed, by whatever means.
    void changed();

private:
    bool correct(TeamSizes::Size left);

    Workstation& m_station;
    Use m_use;
    std::array<NumberBox*, 3> m_boxes{};
    std::array<QLabel*, 3> m_labels{};
};

} // namespace brivol::ui
