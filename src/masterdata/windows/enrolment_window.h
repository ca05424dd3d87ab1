#pragma once

#include "masterdata/enrolment.h"
#include "ui/tool_bar.h"
#include "ui/window.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace brivol::masterdata {

/// The enrolment window: the persons chosen in a master list go into a competition file, the open one or
/// one chosen here, and its options are kept per computer. It is modal: `IncriureGim(...).exec()`.
class IncriureGim : public ui::Window {
    Q_OBJECT

public:
    /// Lets the user choose another competition file: its path, or empty when none was taken.
    using ChooseFile = std::function<QString()>;
    /// Opens the teams of the club of this code and name.
    using OpenTeams = std::function<void(qint64 code, const QString& club)>;

    struct Setting {
        PersonList list = PersonList::Gymnasts;
        std::vector<RowKey> chosen; ///< In the order chosen.
        QString caption;            ///< The lists' command for it, without its access key.
        ChooseFile chooseFile;
        OpenTeams openTeams;
    };

    IncriureGim(ui::Desktop& desktop, Setting setting);

    /// The target, when it has received score sheets, so that its order of passage wants renumbering.
    const QString& fileWithNewSheets() const { return m_fileWithNewSheets; }
    const QString& target() const { return m_target; }

protected:
    void activated() override;

private:
    QWidget* makeGymnastOptions();
    void loadOptions();
    void showTarget(const QString& title, const QString& path);
    void groupChosen(bool group);
    /// The controls of individual entries or of one group entry.
    void showKind(bool group);
    void passageClicked();
    void byCategoryClicked();
    void apparatusClicked(int position);
    void examine();
    void enrolClicked();
    /// The request as the controls stand.
    Enrolment request() const;
    void report(const EnrolmentResult& result, const QString& team);
    bool gymnasts() const { return m_setting.list == PersonList::Gymnasts; }

    Setting m_setting;
    QString m_target;
    QString m_fileWithNewSheets;
    /// The club of every chosen gymnast, or nothing when they differ.
    std::optional<QString> m_ClubComu;
    qint64 m_VarCodi = 0;
    bool m_clubKnown = false;

    QLabel* Label1;
    QLabel* LbCompe;
    QLabel* LbPath;
    QRadioButton* OpCon[2];
    QCheckBox* ChPas;
    QLabel* LbApa;
    ui::ToolBar* TbGim;
    QCheckBox* ChCate;
    QLabel* Label2;
    QComboBox* CbClub;
    QPushButton* BtEquip;
    QCheckBox* ChEquip;
    QRadioButton* OpCate[2];
    QLabel* LbCat;
    QComboBox* CbCate;
    QLabel* LbContador;
    QPushButton* BtInscriure;
    QPushButton* BtExaminar;
    QPushButton* BtAnular;
    QPushButton* BtOpcions;
    QWidget* m_gymnastOptions;
};

} // namespace brivol::masterdata
