#pragma once

#include "masterdata/team_exclusions.h"
#include "ui/window.h"

class QComboBox;
class QListWidget;

namespace brivol::masterdata {

/// Ticks, club by club, the entries that do not count for their team. Ticks are stored on leaving their club
/// and by OK; any closing empties the team results of the excluded.
class NoEquip : public ui::Window {
    Q_OBJECT

public:
    explicit NoEquip(ui::Desktop& desktop);

    /// Some stored tick has changed.
    bool hasChangedExclusions() const { return m_changed; }

protected:
    void activated() override;
    bool mayClose() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseClub();
    void listClub();
    bool storeTicks();
    void toggleAll();

    QComboBox* m_clubs;
    QListWidget* m_list;
    QPushButton* m_toggle;
    int m_shownClub = 0;
    std::vector<ClubEntry> m_entries; ///< As they were listed.
    bool m_toggleUnticks = false;
    bool m_changed = false;
};

} // namespace brivol::masterdata
