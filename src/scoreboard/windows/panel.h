#pragma once

#include "data/workstation.h"
#include "formats/pictures.h"
#include "scoreboard/clocks.h"
#include "scoreboard/lists.h"
#include "scoreboard/placement.h"
#include "scoreboard/resources.h"
#include "scoreboard/score_pane.h"
#include "scoreboard/windows/media_player.h"
#include "scoring/follow_up.h"
#include "ui/desktop.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include <span>

namespace brivol::scoreboard {

class ListGrid;

/// The scoreboard `Panel`: the display in the hall, borderless and full screen, showing one pane at a time.
/// The organizer drives it through its mailbox and receive(); on the operator's own screen it is worked from
/// its keyboard as well. A failed read keeps what is shown until the next look-up or tick.
class Panel : public QWidget {
    Q_OBJECT

public:
    /// `clocks`, `switches` and the flag and apparatus `pictures` are lent by the organizer, which owns them
    /// and outlives this window.
    Panel(Workstation& station, Clocks& clocks, ListSwitches& switches, formats::Pictures& pictures,
          QWidget* parent = nullptr);
    ~Panel() override;

    // The mailbox, which the organizer fills before it calls receive().
    QString TxNum;    ///< The dorsal to show.
    int BtNumTag = 0; ///< The apparatus to show it on; 0 for none.
    Mail Tag;
    /// The entry of the organizer's list, which the first start shows when the number box is empty.
    std::function<std::optional<int>()> SgGim = [] { return std::optional<int>(); };

    /// Acts on the mailbox, as when the window becomes active.
    void receive();

    /// Where the window stands decides its role: on another screen than the operator's it is driven.
    void setDriven(bool driven);
    PanelState& state() { return m_state; }
    const PanelState& state() const { return m_state; }
    const ListSwitches& switches() const { return m_switches; }
    /// Whether the list shown is the running order of a round: an apparatus list, or none, while the
    /// organizer's rotation button is down.
    bool showsRotation() const;

    /// Follows the shared file by itself, every `period` seconds, as when no tab drives it.
    void followFile(int period);
    /// One tick of that follow-up; opens nothing while the file is unchanged.
    void followUpTick();

    /// The categories of the combo `CbCateg`, "(All)" first.
    const QStringList& categories() const { return m_categories; }
    void chooseCategory(int index);

    const std::vector<ListRow>& listRows() const;
    const Pager& pager() const { return m_pager; }
    /// The score pane's label `name`, for the organizer's caption and for tests.
    QString caption(const QString& name) const;

    /// The digits of the organizer's clocks, each written only when it changed.
    void showClocks(const ClockFace& face);
    /// Shows the training pane and starts the countdown (Ctrl+T).
    void startTraining();
    /// What the sequence commands show of the Go picture and the clocks.
    void showGo(Word word);

    /// Whether the layout shows the Go count, which the sequence then offers.
    bool offersGoCount() const { return m_notes.isVisible(notes::Time1, true); }
    /// Whether the layout shows the exercise clock, which runs only then.
    bool offersExerciseClock() const { return m_notes.isVisible(notes::Time2, true); }
    /// The apparatus of the sheet on the score pane; 0 before any.
    int shownApparatus() const {
        return m_sheets ? m_sheets->sheets.at(m_sheets->current)["Aparell"].toInt() : 0;
    }
    /// Whether the label `name` is set to be shown, on whichever pane.
    bool showsLabel(const QString& name) const { return !m_labels.at(name)->isHidden(); }

    /// Stops automatic paging.
    void stopPaging();

    /// The rows of the order of passage step to the next or previous entry.
    void stepPassage(Direction direction);

    // panel_media.cpp
    /// Plays the videos; made at the first one unless given before.
    void usePlayer(std::unique_ptr<MediaPlayer> player);
    /// Shows the resource called `Nom`, or without a name the first of the key letter `Tecla` by name: a
    /// category key chooses its category, a picture or a video whose file is there is shown on the media
    /// pane. False, with everything left as it was, when there is nothing to show.
    bool BUSCARRECURS(const QString& Tecla, const QString& Nom = {});
    /// Whether a video is playing or paused.
    bool playsVideo() const;
    /// How long a video may take to begin playing before it counts as one that cannot play.
    std::chrono::milliseconds videoStartLimit = std::chrono::seconds(10);
    // panel_editor.cpp
    /// The desktop of the organizer that shows the scoreboard, on which the layout editor opens.
    void setDesktop(ui::Desktop& desktop) { m_desktop = &desktop; }
    /// F12 and "Opcions": the layout editor, modal over the scoreboard on the operator's screen, and then
    /// the word that it leaves. Nothing without a desktop.
    void openLayoutEditor();
    /// Lays the pane of `table` out again from the rows that the store holds, as the scoreboard's own reading
    /// does: the editor's Save and Apply, which has just read them. A list shown is built again.
    void applyEditedLayout(LayoutTable table, const LayoutRows& stored);
    /// The store that the media look-ups read: `RScreen.mdb`, or `WScreen.mdb` while the editor was last
    /// closed without OK and that file exists; none while the editor is open.
    QString resourceStore() const;

signals:
    /// The window has changed what it shows: the organizer takes a thumbnail.
    void shown();
    /// The user closed it with Esc twice.
    void closedByUser();
    /// The organizer's training countdown is to start, or to stop.
    void trainingWanted(bool on);
    /// The entry of the sequence is back on the score pane, still without a score: her clock is to be shown.
    void sequenceShown();
    /// The first start opened the lists on this category, which the organizer's combo takes as well.
    void firstCategoryChosen(int index);
    /// A category key has chosen the lists' category, which the organizer's combo takes as well.
    void categoryKeyChosen(int index);
    /// Driven, a video has begun to play, or has stopped: the organizer waits meanwhile.
    void videoPlaying(bool playing);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void readSettings();
    void applyLayouts();
    void placeScorePane();
    void placeListPane();
    void placeClockPane();
    void fillCategories();

    void showPane(Pane pane);
    /// Shows the sheet that the mailbox names. Nothing when the read went through, else why it failed.
    std::optional<DatabaseError::Kind> lookUpShown();
    void showSheet();
    void TrobarCategoriaGimnasta();
    void takeCategory(int index);
    void nextApparatus();
    void typeDigit(QChar digit);

    void listKey(int listButton, bool paging);
    void buildList();
    ListFit placeList(int titleHeight, bool teams, bool flagsFound);
    void showListPictures(bool teams, bool groups, const std::optional<QString>& category);
    void showPictures(std::span<QLabel* const> pictures, const LayoutRow& box,
                      const std::vector<PictureSlot>& placed);
    void showRoundCaptions();
    void pageForward();
    void pageBack();
    void markFollowed();
    void nextCategoryWithResults(int step);
    void showCategoryTitle();
    void pagingTick();
    // panel_help.cpp
    void showHelp();
    // panel_media.cpp
    void buildMediaPane();
    MediaPlayer& player();
    void showResource(const Resource& resource);
    void hideMediaPictures();
    void BUSCARENLLAS();
    void playerStateChanged(PlayState state);
    void playerKey(int key);
    /// Handles `key` after the current handler, as a typed key.
    void sendKey(int key);
    void organizerWaits(bool waits);
    // panel_editor.cpp
    void receiveFromEditor(Word word);
    void forgetEditorPlace();

    Workstation& m_station;
    Clocks& m_clocks;
    ListSwitches& m_switches;
    PanelState m_state;
    formats::Pictures& m_pictures;

    PaneLayout m_notes = designedLayout(LayoutTable::Notes);
    PaneLayout m_llistats = designedLayout(LayoutTable::Llistats);
    PaneLayout m_crono = designedLayout(LayoutTable::Crono);
    int m_FilesPagina = 7;
    // The list grid as row `Llistat` leaves it; before any reading, as designed.
    QFont m_listFont{"Arial", 36};
    QPoint m_listAt{pixels(100), pixels(2650)};
    QColor m_listText = Qt::white;

    std::optional<SheetChoice> m_sheets;
    PendingSheets m_pending;
    std::array<QPixmap, 3> m_listIcons; ///< Those of the all-around and team lists, once drawn.
    QStringList m_categories;
    Pager m_pager;
    /// The number box's text is selected, as after each look-up: a digit typed replaces it.
    bool m_TxNumSelected = false;
    std::optional<scoring::FollowUp> m_followUp;
    QTimer m_Timer;  ///< The follow-up.
    QTimer m_TmAuto; ///< Automatic paging.

    QStackedWidget* m_panes;
    QWidget* m_PnLocal;
    QWidget* m_FrNotes;
    QWidget* m_PnCrono;
    QWidget* m_PnVideo;
    std::map<QString, QLabel*> m_labels; ///< By object name.
    QWidget* m_Linia;
    QWidget* m_Line1;
    QWidget* m_Line2;
    ListGrid* m_SgClas;
    QWidget* m_help = nullptr;
    // The media pane: a picture over the whole window, one at its own size, and the video.
    QLabel* m_ImImatge = nullptr;
    QLabel* m_PcImatge = nullptr;
    QWidget* m_PcVideo = nullptr;
    std::unique_ptr<MediaPlayer> m_player;
    ResourceCache m_resources;
    QString m_EnllasRecurs;             ///< What the video shown leads to when it ends.
    Pane m_beforeMedia = Pane::PnLocal; ///< What a video that cannot be played gives back.
    bool m_organizerWaits = false;
    QTimer m_videoStart; ///< Runs until the video plays.
    QPointer<ui::Desktop> m_desktop;
    /// What resourceStore() gives.
    enum class ResourceStore { Layouts, Closed, Alternative } m_resourceStore = ResourceStore::Layouts;
    bool m_resizing = false;
};

} // namespace brivol::scoreboard
