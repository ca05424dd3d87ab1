#pragma once

#include "organizer/tasks.h"
#include "organizer/windows/commands.h"
#include "organizer/windows/desk_hooks.h"
#include "organizer/windows/work_area.h"
#include "ui/window.h"

class QLabel;
class QProgressBar;

namespace brivol::scoreboard {
class ScoreboardTab;
}

namespace brivol::scoring {
class ClassificationTab;
class Follower;
class JudgingDesk;
class RegisterView;
class RotationChooser;
} // namespace brivol::scoring

namespace brivol::organizer {

class EntryList;
class TaskList;

/// The organizer: the working window of the open competition. It loads when it is first shown, and at every
/// activation reads this computer's options and the entries again. Closing it ranks the competition.
class Form2 : public ui::FrameWindow {
    Q_OBJECT

public:
    /// What another window leaves for the next activation.
    enum class Mailbox {
        Empty,
        EntryPlaced, ///< There is an order of passage now; the current entry goes onto the desk.
    };

    explicit Form2(ui::Desktop& desktop);
    ~Form2() override;

    Mailbox Tag = Mailbox::Empty;

    /// Makes a command work, from its menu entry, its tool button and its line of the checklist.
    void serve(Command command, ui::Handler handler) { m_commands->serve(command, std::move(handler)); }

    EntryList& list() const { return *m_list; }
    DeskHooks& desk() { return m_desk; }
    /// Announces the scores that are to go onto the scoreboard.
    scoring::JudgingDesk& judgingDesk() const { return *m_judging; }
    /// As read at the last activation.
    const OrganizerOptions& options() const { return m_options; }

signals:
    /// The whole competition has been ranked.
    void ranked();
    /// At each activation: whether this computer may leave the organizer for the main window.
    void exitPermitted(bool permitted);

protected:
    void activated() override;
    void deactivated() override;
    bool mayClose() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // organizer_window.cpp
    void addStatusLine();
    bool load();
    void readOptions();
    void showCounts();
    void closeGapsInPassage();
    void rank();

    // organizer_commands.cpp
    void serveOwnCommands();
    bool prepareFor(Command command, Commands::Source source);
    void sort(ListOrder order);
    void showOrder();
    void chooseCriterion();
    bool opensWindow(Task task) const;
    void runTask(Task task);

    // organizer_desk.cpp
    void addDesk();
    void fillDeskHooks();
    void connectDesk();
    void connectViews();
    void connectScoreboard();
    void showScoreboardOnHall();
    void showScoreboard(std::optional<int> Num, int apparatus);
    void openOptions(const OrganizerOptions& proposed);
    void activateDesk(OrganizerRequest request);
    void refreshViews();
    bool mayLeaveDesk();

    // entry_windows.cpp
    void serveEntryWindows();
    /// Adds entries when `key` is 0.
    void editEntry(RowKey key);

    // other_windows.cpp
    void serveOtherWindows();
    void verifyResults();
    void importGymnasts();

    // organizer_layout.cpp
    bool takesMarks() const;
    void chooseLayout();
    void setScoreLayout(bool on);
    void toggleLocator();
    void toggleView(Command view);
    void showViews();
    void focusEntry();

    OrganizerOptions m_options;
    DeskHooks m_desk;
    Commands* m_commands;
    EntryList* m_list;
    WorkArea* m_area;
    TaskList* m_tasks;
    scoring::JudgingDesk* m_judging = nullptr;
    scoring::RegisterView* m_register = nullptr;
    scoring::ClassificationTab* m_classification = nullptr;
    scoreboard::ScoreboardTab* m_scoreboard = nullptr;
    scoring::RotationChooser* m_rounds = nullptr; ///< Made with the scoreboard tab's controls.
    scoring::Follower* m_follower = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_order = nullptr;
    QLabel* m_selectedCount = nullptr;
    QLabel* m_criterion = nullptr;
    QProgressBar* m_progress = nullptr;
    bool m_loaded = false;
    bool m_classificationFilled = false; ///< Its categories have been listed.
    bool m_abandonsMarks = false;
    /// Score sheets were deleted since the order of passage was last renumbered.
    bool m_RenumerarOrdrePas = false;
};

} // namespace brivol::organizer
