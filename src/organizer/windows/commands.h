#pragma once

#include "data/organizer_options.h"
#include "data/workstation.h"
#include "ui/tool_bar.h"

#include <map>

class QMainWindow;

namespace brivol::organizer {

enum class Command {
    // File
    Coaches,
    Judges,
    Passage,
    Groups,
    Penalties,
    Verify,
    Print,
    Import,
    Exit,
    // Edit
    AddEntry,
    EditEntry,
    DeleteEntry,
    Renumber,
    // View
    Columns,
    SortByName,
    SortByNumber,
    SortByCategory,
    SortByClub,
    SortByGroup,
    SortByTotal,
    Selection,
    ScoreLayout,
    Locator,
    ClassificationTab,
    TasksTab,
    ScoreboardTab,
    Scoreboard,
    Register,
    Options,
    // Withdrawals
    Withdraw,
    Withdrawals,
    // Only on the toolbar
    FindSiblings,
    // Only in the checklist
    CompetitionData,
    TeamOptions,
    CategoryApparatus,
    ContestChoice,
    Enrolment,
    PrintClassification,
};

constexpr Command sortCommand(ListOrder order) {
    return Command(int(Command::SortByName) + int(order) - int(ListOrder::Name));
}

/// The organizer's menus and its toolbar `TbManten`. A command's menu entry, tool button and line of the
/// checklist are one thing, which is enabled while something serves it, this computer is permitted it, and
/// the window has it available.
class Commands : public QObject {
public:
    enum class Source { Menu, ToolButton, Checklist };

    Commands(QMainWindow& window, Workstation& station, const OrganizerOptions& options);

    /// Runs before a command, which false stops.
    std::function<bool(Command command, Source source)> beforeCommand;
    std::function<void()> beforeMenu;

    void serve(Command command, ui::Handler handler);
    /// Does nothing while the command is disabled.
    void run(Command command, Source source);

    bool isServed(Command command) const { return bool(m_items.at(command).handler); }
    bool isEnabled(Command command) const;
    void setAvailable(Command command, bool available);
    /// To be called when the options have changed.
    void applyPermissions();

    bool isChecked(Command command) const { return m_items.at(command).checked; }
    void setChecked(Command command, bool checked);
    /// Without its access key.
    QString caption(Command command) const;
    void setCaption(Command command, const QString& caption);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Item {
        QAction* entry = nullptr;
        QAction* button = nullptr;
        ui::Handler handler;
        bool available = true;
        bool checked = false;
    };

    void addMenus(QMainWindow& window, Workstation& station);
    void addToolBar(QMainWindow& window, Workstation& station);
    bool isPermitted(Command command) const;
    void showState(Command command);

    const OrganizerOptions& m_options;
    std::map<Command, Item> m_items;
};

} // namespace brivol::organizer
