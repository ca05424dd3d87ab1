#pragma once

#include "app/windows/path_box.h"
#include "data/default_folders.h"
#include "ui/team_size_boxes.h"
#include "ui/window.h"

class QButtonGroup;
class QTabWidget;

namespace brivol::app {

/// The preferences: default folders, the interface language and the default team sizes.
class Preferencies : public ui::Window {
    Q_OBJECT

public:
    enum class Mode {
        Full,
        FirstStart, ///< Only the language and OK, which also adds the usual categories.
    };

    Preferencies(ui::Desktop& desktop, Mode mode);

signals:
    void languageChanged();

private:
    QWidget* makeFoldersTab();
    QWidget* makeLanguageTab();
    QWidget* makeTeamsTab();
    void Strings();
    void chooseFolder(PathBox& box);
    void enableApply();
    bool apply();
    void confirm();

    Mode m_mode;
    QTabWidget* TbOpcions;
    std::array<PathBox*, allDefaultFolders.size()> TxCompe{};
    std::array<QLabel*, allDefaultFolders.size()> m_folderLabels{};
    QButtonGroup* OpIdioma; ///< The ids are the languages' numbers.
    ui::TeamSizeBoxes* m_teams;
    TeamSizes m_appliedTeams;
    QPushButton* BtAcord;
    QPushButton* BtCancelar;
    QPushButton* BtAplica;
};

} // namespace brivol::app
