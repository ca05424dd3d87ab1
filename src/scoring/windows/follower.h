#pragma once

#include "scoring/follow_up.h"
#include "scoring/windows/judging_desk.h"
#include "ui/grid/grid.h"
#include "ui/window.h"

#include <QToolButton>

namespace brivol::scoring {

/// `LbRefresh`: the link that switches the automatic refresh, and on the control computer the timer `Timer3`,
/// which takes over onto the desk the scores that other computers validate, one at each tick.
class Follower : public QToolButton {
    Q_OBJECT

public:
    /// Ticks act only while `window` is active and nothing is being typed on `desk` or in `entryList`.
    /// The link changes the role in `options`.
    Follower(const ui::WindowBase& window, OrganizerOptions& options, JudgingDesk& desk, ui::Grid& entryList);

    /// Starts or stops following, as the options say, and waits afresh for all that is not validated.
    void applyOptions();
    /// One tick. A file that cannot be read is tried again at the next.
    void ACTUALITZARMATRIU();

signals:
    /// The link has switched the refresh on or off.
    void switched();
    /// The file has changed while scores are typed into the entry list.
    void listOutdated();

private:
    bool rebuildList();
    bool isOperatorBusy() const;
    void askAboutSelection();
    void switchOver();

    const ui::WindowBase& m_window;
    Workstation& m_station;
    OrganizerOptions& m_options;
    JudgingDesk& m_desk;
    ui::Grid& m_entryList;
    FollowUp m_followUp;
    QTimer* m_Timer3;
    bool m_listIsDue = false; ///< What to wait for could not be read yet.
};

} // namespace brivol::scoring
