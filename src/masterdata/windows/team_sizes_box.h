#pragma once

#include "data/workstation.h"
#include "masterdata/team_sizes.h"
#include "ui/line_edit.h"

namespace brivol::masterdata {

/// The three team sizes with their labels and spin buttons. A box is corrected when it is left, with the open
/// file's sizes in place of a 0. It stores nothing.
class TeamSizesBox : public QWidget {
    Q_OBJECT

public:
    explicit TeamSizesBox(Workstation& station);

    /// An empty box counts as its size in `whenEmpty`.
    TeamSizes sizes(const TeamSizes& whenEmpty = {}) const;
    void setSizes(const TeamSizes& sizes);

    /// Makes the sizes sound, for storing them: the box being typed in is corrected first, then the others.
    TeamSizes settle(const TeamSizes& whenEmpty = {});

    ui::NumberBox& box(TeamSize size) const;

signals:
    /// The text of a box has changed, by whatever means.
    void changed();

private:
    Workstation& m_station;
    std::vector<std::pair<TeamSize, ui::NumberBox*>> m_boxes;
};

} // namespace brivol::masterdata
