#pragma once

#include "app/commands.h"
#include "app/recent_files.h"
#include "ui/tool_bar.h"

class QMainWindow;

namespace brivol::app {

/// The main window's menus and its toolbar `TbGim`. A command's menu item and button always agree.
class CommandBars : public QObject {
    Q_OBJECT

public:
    explicit CommandBars(QMainWindow& window);

    static std::vector<Command> allCommands();

    void setCaptions(const GIM11& state);
    void showRecentFiles(const QStringList& paths);
    void setEnabled(Command command, bool enabled);
    void setTicked(Command command, bool ticked);
    bool isTicked(Command command) const { return m_items.at(command)->isChecked(); }

signals:
    /// A switch is already in its new state.
    void chosen(Command command);
    void recentFileChosen(int position);

private:
    void addRecentFiles(QMenu& menu);
    void watch(Command command, QAction* action);
    std::vector<QAction*> actionsOf(Command command) const;

    std::vector<QMenu*> m_menus;
    std::map<Command, QAction*> m_items;
    ui::ToolBar* TbGim;
    QAction* sep2 = nullptr;
    std::array<QAction*, RecentFiles::capacity> MnuFitxerInsert{};
};

} // namespace brivol::app
