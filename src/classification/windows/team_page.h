#pragma once

#include "classification/windows/option_page.h"
#include "ui/team_size_boxes.h"

class QPushButton;

namespace brivol::classification {

/// The team sizes, and the way to the team exclusions.
class TeamPage : public OptionPage {
    Q_OBJECT

public:
    explicit TeamPage(ui::Desktop& desktop);

    void load(const TeamSizes& sizes);
    void markApplied() { m_changedExclusions = false; }

    /// An empty box counts as its size in `applied`.
    TeamSizes sizes(TeamSizes applied) const;
    /// Corrects the boxes as leaving each would, beginning with the one being typed in. An empty one takes
    /// its size in `applied`.
    void settleSizes(const TeamSizes& applied);
    /// `ModificacioNoEquip`: some entry has been excluded from her team, or taken back.
    bool hasChangedExclusions() const { return m_changedExclusions; }

private:
    void editExclusions();

    ui::TeamSizeBoxes* m_boxes;
    QPushButton* m_exclude;
    bool m_changedExclusions = false;
};

} // namespace brivol::classification
