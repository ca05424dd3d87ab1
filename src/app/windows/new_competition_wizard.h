#pragma once

#include "app/new_competition.h"
#include "app/windows/copy_options_dialog.h"
#include "app/windows/identity_boxes.h"
#include "app/windows/jury_page.h"
#include "app/windows/path_box.h"
#include "ui/team_size_boxes.h"

class QStackedWidget;

namespace brivol::app {

/// The new-competition wizard. It stays open, with its answers, when the file cannot be made.
class Form5 : public ui::Window {
    Q_OBJECT

public:
    /// `canTake` tells which of the last page's choices may be offered.
    Form5(ui::Desktop& desktop, const std::function<bool(NextStep)>& canTake);

signals:
    /// The new competition is the open file, and the wizard is about to close.
    void created(NextStep next);

private:
    enum Page { IdentityPage, LocationPage, RankingPage, JudgesPage, LastPage };

    QWidget* makeIdentityPage();
    QWidget* makeLocationPage();
    QWidget* makeRankingPage(const NewCompetition& preset);
    QWidget* makeLastPage(NextStep preset, const std::function<bool(NextStep)>& canTake);
    QPushButton* makeIconButton(const QString& name, const QString& icon, std::function<void()> onClick);

    Page page() const;
    void showPage(Page page);
    void enableButtons();
    void next();
    void previous();
    void chooseLocation();
    void chooseSource();
    void setSource(const QString& path);
    void finish();

    Form20 m_copyOptions;
    QString DireTxRelacio; ///< The competition to copy; empty for none.

    QLabel* LbSig;
    QStackedWidget* FrSig;
    IdentityBoxes* m_identity = nullptr;
    PathBox* TxUbicacio = nullptr;
    PathBox* TxRelacio = nullptr;
    QPushButton* BtBorrar = nullptr;
    QPushButton* BtRelacio = nullptr;
    QCheckBox* ChCate = nullptr;
    QCheckBox* ChDesempat = nullptr;
    ui::TeamSizeBoxes* m_teams = nullptr;
    JuryPage* m_jury = nullptr;
    QButtonGroup* OpFi; ///< The ids are the values of NextStep.
    QPushButton* BtOpcions;
    QPushButton* BtAceptar;
};

} // namespace brivol::app
