#pragma once

#include "data/organizer_options.h"
#include "ui/line_edit.h"
#include "ui/window.h"

#include <map>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace brivol::organizer {

/// Edits this computer's organizer options, and on OK stores them in its settings.
class Restring : public ui::Window {
public:
    /// `options` are those in force, or the ones that a task of the checklist proposes.
    Restring(ui::Desktop& desktop, const OrganizerOptions& options);

private:
    QWidget* makeGeneralPage();
    QWidget* makePermissionsPage();
    QWidget* makeNetworkPage();
    QCheckBox* addSwitch(QBoxLayout* page, const QString& name, const QString& caption,
                         bool OrganizerOptions::*value);

    void CarregarOpcions();
    void setServed(Apparatus apparatus, bool served);
    void setRole(TerminalRole role);
    void save();

    OrganizerOptions m_options;
    std::vector<std::pair<QCheckBox*, bool OrganizerOptions::*>> m_switches;
    std::map<Permission, QCheckBox*> m_permissions;
    PerApparatus<QCheckBox*> m_served;
    QCheckBox* m_refresh = nullptr;
    QCheckBox* m_stepping = nullptr;
    QRadioButton* m_control = nullptr;
    QRadioButton* m_terminal = nullptr;
    ui::NumberBox* m_interval = nullptr;
    QLabel* m_intervalLabel = nullptr;
};

} // namespace brivol::organizer
