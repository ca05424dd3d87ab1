#pragma once

#include "data/organizer_options.h"
#include "scoreboard/windows/panel.h"
#include "scoring/follow_up.h"
#include "ui/late_page.h"

#include <QPointer>

class QComboBox;
class QToolBar;
class QToolButton;

namespace brivol::scoreboard {

/// What the organizer's judging desk shows, as the score pane's button and the sequence read it.
struct DeskEntry {
    std::optional<int> Num;      ///< In the number box, or else of the list's current row.
    int Aparell = 0;             ///< Of the sheet on the desk, when it is `Num`'s; 0 for none.
    bool scored = false;         ///< The desk's total box holds a score.
    QString LbNom;               ///< The desk's heading, dorsal first: "12   Ana Puig".
    std::optional<bool> Conjunt; ///< The organizer list's current row is a group; nothing without a row.
};

/// The organizer's scoreboard tab: the thumbnail `ImPanel`, the lists, the podium, paging, categories, the
/// rotation lists, the three clocks and the button `BtActiu` of the entry last shown. It owns the clocks and
/// the lists' switches and lends them to the scoreboard, which it opens on the hall's screen when the
/// extended desktop is on and there is one, and modal over the organizer otherwise. Its controls are built
/// when it is first shown or the scoreboard first opens.
class ScoreboardTab : public ui::LatePage {
    Q_OBJECT

public:
    /// The clocks keep time on `now`.
    explicit ScoreboardTab(Workstation& station, Clocks::Now now = std::chrono::steady_clock::now);
    ~ScoreboardTab() override;

    /// Shows the scoreboard with the entry `Num` on `apparatus` (0 for the one a look-up finds), or as it
    /// stands for none; `organizer` is the window whose screen is the operator's.
    void VISUALITZARPANEL(QWidget& organizer, std::optional<int> Num, int apparatus = 0);
    /// After an accepted score has been shown: `BtActiu` names its entry.
    void scoreAnnounced(QWidget& organizer, scoring::Exercise exercise);
    /// Closes the scoreboard, and stops the clocks.
    void closePanel();

    Panel* panel() const { return m_panel; }
    Clocks& clocks() { return m_clocks; }
    const ListSwitches& switches() const { return m_switches; }
    /// Places the organizer's rotation toolbar `Tbrdre` under the lists, and takes it: while `button` is
    /// down, the apparatus lists show the running order of the round that `round` gives. The tab's controls
    /// are built first.
    void addRotationBar(QToolBar* bar, QAction* button, std::function<std::optional<Round>()> round);
    /// The rotation toolbar, its button and its round.
    struct RotationBar {
        QToolBar* bar;
        QAction* button;
        std::function<std::optional<Round>()> round;
    };
    /// addRotationBar() with what `make` gives, once the tab's controls are built.
    void addRotationBar(std::function<RotationBar()> make) { m_makeRotationBar = std::move(make); }
    /// Where the score pane's button finds the organizer's entry.
    void setEntrySource(std::function<DeskEntry()> entry) { m_entry = std::move(entry); }
    /// The layout editor's OK or the organizer's options: the scoreboard reads its settings and layouts
    /// again.
    void VincOpcions();
    /// Fills the resource combo `CbRecursos` from the layout store, when the store has changed since it was
    /// last read; the resource chosen stays chosen while it is there. Without a store it stays as it is.
    void BURCARRECURSPANEL();
    /// The layout store's resources as the combo last read them.
    const ResourceCache& resourceStore() const { return m_resources; }
    /// The thumbnail, as last taken.
    QPixmap thumbnail() const;
    /// Fills the category combo `CbCatePanel`, keeping the category chosen. Before any is, `Categoria` is
    /// chosen when the competition has it.
    void OmplirCategories(const QString& Categoria = {});
    /// Chooses the category of the entry that the desk has loaded, when it is listed. The scoreboard is not
    /// told: its lists take the choice with their next command.
    void followCategory(const QString& Categoria);
    /// Releases the paging and podium switches, as when the tab is hidden.
    void releaseSwitches();
    /// Offers the lists of the apparatus that this computer serves, and the all-around and team lists where
    /// its options allow them.
    void applyOptions(const OrganizerOptions& options);
    /// The individuals/groups switch and its captions, as the lists and the competition's kinds of entries
    /// have them.
    void showSwitches();

signals:
    /// The scoreboard over the organizer has closed: the organizer only takes the focus back.
    void panelClosed();

protected:
    void addControls() override;

private:
    void enableLists();
    void send(Mail mail);
    void releaseRotation();
    void takeThumbnail();
    /// While a video plays on the hall's screen the organizer waits, and its thumbnail shows a film.
    void videoPlaying(bool playing);
    /// The lists show groups while the organizer list's current row is a group, and individuals otherwise.
    void followKind();
    void addClockControls(QToolBar* steps, QToolBar* clocks);
    /// The score pane with the entry `Num`, or the desk's; a sequence that the desk has left behind ends.
    void showEntry(std::optional<int> Num = {});
    void BtActiu();
    void setBtActiu(const QString& caption);
    /// "12  Ana Puig": the entry on the score pane, as `BtActiu` names her.
    QString shownEntry() const;
    void clearSequence();
    /// While the score pane shows an entry without a score, and no training countdown runs.
    bool sequenceAllowed() const;
    /// Takes the sequence to `step` for the entry on the score pane, as its button or menu asks.
    void sequenceTo(SequenceStep step);
    void recordSequence();
    /// Shows the clock of the sequence again, on its entry's return: the Go count while it runs, the
    /// exercise clock while it runs, is paused, or stands at its end.
    void showSequenceClock();
    void pauseOrResume();
    void setPaused(bool paused);
    void training();
    void setStep(SequenceStep step);
    QToolButton* addButton(QToolBar* bar, const QString& name, const QString& caption, const QString& icon,
                           std::function<void()> onClick);

    Workstation& m_station;
    Clocks m_clocks;
    ListSwitches m_switches;
    formats::Pictures m_pictures; ///< The flag files are listed once, for every scoreboard opened.
    QAction* m_Tbrdre = nullptr;
    std::function<RotationBar()> m_makeRotationBar;
    std::optional<OrganizerOptions> m_options; ///< As applyOptions() last gave them.
    std::function<DeskEntry()> m_entry = [] { return DeskEntry(); };
    QPointer<Panel> m_panel;
    QLabel* m_ImPanel = nullptr;
    QComboBox* m_CbCatePanel = nullptr;
    bool m_categoryChosen = false; ///< `CbCatePanel` holds a category chosen by the user or on opening.
    QComboBox* m_CbRecursos = nullptr;
    ResourceCache m_resources;
    bool m_videoPlaying = false;          ///< The thumbnail shows a film meanwhile.
    QPointer<QWidget> m_focusBeforeVideo; ///< The organizer's control that is to have the keyboard back.
    QToolButton* m_podium = nullptr;
    QToolButton* m_paging = nullptr;
    QToolButton* m_groups = nullptr;
    QToolButton* m_sequence = nullptr;
    QToolButton* m_pause = nullptr;
    QToolButton* m_BtActiu = nullptr;
    QLabel* m_LbCom = nullptr;
};

/// Whether the desktop has a screen beside the operator's: the screen to the right of `operatorScreen`, else
/// any other. A screen's right edge is x + width.
QScreen* hallScreen(const QScreen* operatorScreen);

/// Whether the scoreboard goes onto the hall's screen: the extended desktop is on and there is one.
QScreen* screenForScoreboard(const Settings& settings, const QScreen* operatorScreen);

} // namespace brivol::scoreboard
