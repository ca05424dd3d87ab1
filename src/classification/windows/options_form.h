#pragma once

#include "classification/options.h"
#include "ui/desktop.h"

#include <QWidget>

class QPushButton;
class QTabWidget;

namespace brivol::classification {

class ApparatusPage;
class ContestPage;
class RulesPage;
class SelectionPage;
class TeamPage;

/// The tasks of the organizer's list that are done in the options, by their numbers (`NumTasca`).
enum class OptionsTask { Teams = 3, Apparatus = 4, Contest = 5 };

/// The tabs and buttons of the classification options. For a task it shows that task's tab alone, and leaves
/// the shared selection as it is.
class OptionsForm : public QWidget {
    Q_OBJECT

public:
    OptionsForm(ui::Desktop& desktop, std::optional<OptionsTask> task);

    /// Shows the options of the open file. When they cannot be read it reports that, and can only be closed.
    void LoadOpcions();
    /// Applies what can no longer be cancelled; false when that fails.
    bool mayClose();

signals:
    /// The file and the shared state hold the new options.
    void applied();
    /// OK or Cancel has done its work.
    void finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addTabs();
    void showTabs();
    Options inForce() const;
    Options wanted() const;
    void ControlCanvi();
    bool apply();

    Workstation& m_station;
    std::optional<OptionsTask> m_task;
    QTabWidget* m_tabs;
    SelectionPage* m_selection;
    ContestPage* m_contest;
    TeamPage* m_teams;
    ApparatusPage* m_apparatus;
    RulesPage* m_rules;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply;
    std::optional<Options> m_loaded; ///< As last loaded or applied.
};

} // namespace brivol::classification
