/*
 * Drives the scoreboard window from a tab of the organizer. The buttons put their wish into a Mail
 * and hand it to send, which adds the paging state and, for a list, the category before the Panel
 * receives it. The Panel answers with signals, which update the switches, the category choice and
 * the thumbnail. Tab and Panel work with the same clocks, switches and pictures. The controls are
 * built on demand and the Panel exists only while it is open, so methods call build or test
 * isBuilt and m_panel before they use them.
 */
#include "scoreboard/windows/scoreboard_tab.h"

#include "common/names.h"
#include "common/text.h"
#include "scoreboard/layout_store.h"
#include "scoring/live_list.h"
#include "ui/icons.h"
#include "ui/window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace brivol::scoreboard {

// Prefers a screen that starts at or beyond the right edge of the operator's, else takes the first
// other one. With the operator's at x 0 and 1920 wide, a screen at x 1920 wins over one at -1920,
// whichever is listed first. Null means that there is no second screen.
QScreen* hallScreen(const QScreen* operatorScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || !operatorScreen)
        return nullptr;
    const QRect home = operatorScreen->geometry();
    QScreen* other = nullptr;
    for (QScreen* screen : screens) {
        if (screen == operatorScreen)
            continue;
        if (screen->geometry().x() >= home.x() + home.width())
            return screen;
        other = other ? other : screen;
    }
    return other;
}

// Null, from the option or for want of a second screen, makes VISUALITZARPANEL lay the scoreboard
// over the organizer. The option is read from the settings at each call, not from m_options.
QScreen* screenForScoreboard(const Settings& settings, const QScreen* operatorScreen) {
    return OrganizerOptions::read(settings).Monitor ? hallScreen(operatorScreen) : nullptr;
}

ScoreboardTab::ScoreboardTab(Workstation& station, Clocks::Now now)
    : m_station(station), m_clocks(std::move(now)), m_pictures(station.folder()) {
    setObjectName("PnPanel");
    // The panel shows the new time before the thumbnail is taken, so the small picture has it too.
    // Without a panel the tick changes nothing here.
    m_clocks.ticked = [this](const ClockFace& face) {
        if (m_panel) {
            m_panel->showClocks(face);
            takeThumbnail();
        }
    };
}

void ScoreboardTab::addControls() {
    Workstation& station = m_station;
    auto* layout = new QVBoxLayout(this);
    // Narrow margins keep the nine list buttons in one row also beside the scroll bar of a low side panel.
    layout->setContentsMargins(4, 6, 4, 6);
    m_LbCom = new QLabel;
    m_LbCom->setObjectName("LbCom(1)");
    m_ImPanel = new QLabel;
    m_ImPanel->setObjectName("ImPanel");
    m_ImPanel->setMinimumSize(192, 108);
    m_ImPanel->setScaledContents(true);
    m_ImPanel->setFrameStyle(QFrame::Box);
    m_CbCatePanel = new QComboBox;
    m_CbCatePanel->setObjectName("CbCatePanel");
    m_CbRecursos = new QComboBox;
    m_CbRecursos->setObjectName("CbRecursos");
    // Its entries keep the key letter at their end, far to the right.
    m_CbRecursos->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_CbRecursos->setMinimumContentsLength(12);
    // `TbPanelLlist` in two rows, so that the side panel shows all of it: the lists, then the switches.
    auto* lists = new QToolBar;
    lists->setObjectName("TbPanelLlist");
    auto* switches = new QToolBar;
    auto* steps = new QToolBar;
    steps->setObjectName("TbAvansar");
    auto* clocks = new QToolBar;
    clocks->setObjectName("TbSec");
    for (QToolBar* bar : {lists, switches, steps, clocks}) {
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize({22, 22});
    }
    layout->addWidget(m_LbCom);
    layout->addWidget(m_ImPanel, 1);
    layout->addWidget(m_CbCatePanel);
    layout->addWidget(lists);
    layout->addWidget(switches);
    layout->addWidget(m_CbRecursos);
    layout->addWidget(steps);
    layout->addWidget(clocks);

    const auto t = [&](Text id) { return station.text(id); };
    // Every button of the lists' toolbar first stops the training countdown.
    const auto addListButton = [this](QToolBar* bar, const QString& name, const QString& caption,
                                      const QString& icon, std::function<void()> onClick) {
        // An empty onClick is allowed: the paging button passes one, as its state is read by send
        // when the next mail goes out.
        return addButton(bar, name, caption, icon, [this, onClick = std::move(onClick)] {
            m_clocks.stopTraining();
            if (onClick)
                onClick();
        });
    };
    addListButton(lists, "TbPanelLlist(1)", t(Text::JudgesScores), "view-list-details",
                  [this] { showEntry(); });
    const std::pair<int, Text> listButtons[] = {
        {1, Text::IndividualClassificationCommand}, {2, Text::TeamClassificationCommand},
        {3, Text::RopeClassificationCommand},       {4, Text::HoopClassificationCommand},
        {5, Text::BallClassificationCommand},       {6, Text::ClubsClassificationCommand},
        {7, Text::RibbonClassificationCommand},     {8, Text::FreeHandsClassificationCommand}};
    for (const auto& [button, caption] : listButtons) {
        // The name's number is the list's plus 3, so lists 1 to 8 become "TbPanelLlist(4)" to
        // "TbPanelLlist(11)". enableLists finds the buttons by the same sum, so both must change
        // together.
        QToolButton* list =
            addListButton(lists, QString("TbPanelLlist(%1)").arg(button + 3), withoutAccessKey(t(caption)),
                          button == 2   ? "user-group-properties"
                          : button == 1 ? "user-identity"
                                        : "",
                          [this, button] {
                              send({Word::List, button});
                          });
        // Each apparatus by its picture, as on the classification tab beside it.
        if (const std::optional<Apparatus> apparatus = apparatusOfListButton(button))
            list->setIcon(ui::apparatusIcon(*apparatus));
    }
    addListButton(switches, "TbPanelLlist(13)", t(Text::BlackScreen), "video-display",
                  [this] { send({Word::Media}); });
    addListButton(switches, "TbPanelLlist(14)", withoutAccessKey(t(Text::OptionsMenu)), "configure",
                  [this] { send({Word::Opcions}); });
    // The resource chosen, whichever others share its key letter.
    addListButton(switches, "TbPanelLlist(24)", t(Text::Images), "folder-pictures", [this] {
        releaseRotation();
        // With no resource in the combo the index is -1 and nothing is sent.
        if (m_CbRecursos->currentIndex() >= 0)
            send({.word = Word::Imatges, .resource = m_CbRecursos->currentData().toString()});
    });
    m_paging =
        addListButton(switches, "TbPanelLlist(16)", t(Text::PageDown) + " (" + t(Text::AutomaticPaging) + ')',
                      "media-playlist-repeat", {});
    m_podium = addListButton(switches, "TbPanelLlist(17)", t(Text::Podium), "games-highscores", [this] {
        // The switch is kept even when no list is on screen, and the next list shown can follow
        // it. A list already shown is sent again to be redrawn.
        m_switches.ModePodi = m_podium->isChecked();
        if (m_panel && m_panel->state().shown == Pane::FrNotes)
            send({Word::List, m_panel->state().listButton});
    });
    m_groups = addListButton(switches, "TbPanelLlist(30)", t(Text::Individual) + " / " + t(Text::Ensembles),
                             "system-users", [this] {
                                 releaseRotation();
                                 m_switches.EsLlistatConjuntPanel = m_groups->isChecked();
                                 showSwitches();
                                 // The list on screen is sent again for the other kind of entries,
                                 // except the team list, which stays as it is.
                                 if (m_panel && m_panel->state().shown == Pane::FrNotes &&
                                     m_panel->state().listButton != int(ListKind::Teams))
                                     send({Word::List, m_panel->state().listButton});
                             });
    for (QToolButton* toggle : {m_paging, m_podium, m_groups})
        toggle->setCheckable(true);
    showSwitches();

    addButton(steps, "TbAvansar(1)", t(Text::Previous), "go-previous", [this] { send({Word::Previous}); });
    // Called between the two arrows, so that whatever it adds to the steps bar stands between
    // Previous and Next.
    addClockControls(steps, clocks);
    addButton(steps, "TbAvansar(13)", t(Text::Next), "go-next", [this] { send({Word::Next}); });

    // The signal comes from the user's choices alone. An index set by code, as when the panel
    // reports a category, does not end up here and sends nothing back.
    connect(m_CbCatePanel, &QComboBox::activated, this, [this](int index) {
        m_categoryChosen = true;
        if (!m_panel || m_panel->state().shown != Pane::FrNotes)
            return;
        // Both clocks stop, the sequence's too.
        m_clocks.stopAll();
        // Given to the panel here because send passes the category on for Word::List, not for
        // Word::Cate.
        m_panel->chooseCategory(index);
        send({Word::Cate});
    });
    if (m_makeRotationBar) {
        auto [bar, button, round] = m_makeRotationBar();
        addRotationBar(bar, button, std::move(round));
    }
    // Needs all the list buttons to exist, since it looks them up by name and uses the result
    // without a test.
    enableLists();
    OmplirCategories();
    BURCARRECURSPANEL();
}

ScoreboardTab::~ScoreboardTab() {
    // The panel is made without a parent, so it does not close with the tab's widgets.
    closePanel();
}

QToolButton* ScoreboardTab::addButton(QToolBar* bar, const QString& name, const QString& caption,
                                      const QString& icon, std::function<void()> onClick) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(caption);
    // A click leaves the keyboard focus where it was, so the operator can go on typing in the
    // organizer.
    button->setFocusPolicy(Qt::NoFocus);
    if (!icon.isEmpty())
        button->setIcon(ui::icon(icon));
    // An empty std::function throws when it is called, so it is not connected.
    if (onClick)
        connect(button, &QToolButton::clicked, this, std::move(onClick));
    bar->addWidget(button);
    return button;
}

// Refills the choice. The category passed in counts just as long as none has been chosen; after
// that the earlier choice is looked up again by its text. One that is no longer in use falls back
// to index 0, all categories.
void ScoreboardTab::OmplirCategories(const QString& Categoria) {
    build();
    const QString chosen = m_CbCatePanel->currentIndex() > 0 ? m_CbCatePanel->currentText() : QString();
    m_CbCatePanel->clear();
    m_CbCatePanel->addItem(m_station.text(Text::AllCategories));
    Workstation::attemptQuietly(
        [&] { m_CbCatePanel->addItems(scoring::categoriesInUse(m_station.competition())); });
    // With nothing but the entry for all categories, as after a failed read, there is nothing to
    // choose.
    m_CbCatePanel->setEnabled(m_CbCatePanel->count() > 1);
    if (!m_categoryChosen && !Categoria.isEmpty()) {
        m_categoryChosen = true;
        m_CbCatePanel->setCurrentIndex(std::max(0, int(m_CbCatePanel->findText(Categoria))));
    } else if (!chosen.isEmpty()) {
        m_CbCatePanel->setCurrentIndex(std::max(0, int(m_CbCatePanel->findText(chosen))));
    }
}

// Starts at 1, so the entry for all categories cannot match. A category that is not listed leaves
// the choice as it was.
void ScoreboardTab::followCategory(const QString& Categoria) {
    build();
    for (int index = 1; index < m_CbCatePanel->count(); ++index) {
        if (sameName(m_CbCatePanel->itemText(index), Categoria)) {
            m_CbCatePanel->setCurrentIndex(index);
            m_categoryChosen = true;
            return;
        }
    }
}

void ScoreboardTab::applyOptions(const OrganizerOptions& options) {
    m_options = options;
    // Options that arrive before the controls exist are kept in m_options, and addControls applies
    // them through enableLists.
    if (isBuilt()) {
        enableLists();
        showSwitches();
    }
}

void ScoreboardTab::enableLists() {
    // Until options have been given, the buttons stay enabled.
    if (!m_options)
        return;
    for (const Apparatus apparatus : allApparatus) {
        const QString name = QString("TbPanelLlist(%1)").arg(listButtonOf(apparatus) + 3);
        findChild<QToolButton*>(name)->setEnabled(m_options->serves(apparatus));
    }
    // The layout editor is a list option too.
    for (const char* name : {"TbPanelLlist(4)", "TbPanelLlist(5)", "TbPanelLlist(14)"})
        findChild<QToolButton*>(name)->setEnabled(m_options->allows(Permission::ListOptions));
}

// May run before the controls exist: m_paging is tested here, and showSwitches returns by itself.
void ScoreboardTab::releaseSwitches() {
    if (m_paging)
        m_paging->setChecked(false);
    m_switches.ModePodi = false;
    showSwitches();
}

// Opens the panel if there is none, then has it show entry Num. Without a number it opens the
// panel and leaves the panel's entry unset.
void ScoreboardTab::VISUALITZARPANEL(QWidget& organizer, std::optional<int> Num, int apparatus) {
    // Shown already, with no entry to show: nothing changes.
    if (m_panel && !Num)
        return;
    build();
    if (!m_panel) {
        m_panel = new Panel(m_station, m_clocks, m_switches, m_pictures);
        // Asked at the moment the panel needs it, so it gives the organizer's entry of that time
        // and not the one at opening.
        m_panel->SgGim = [this] { return m_entry().Num; };
        if (auto* window = dynamic_cast<ui::WindowBase*>(&organizer))
            m_panel->setDesktop(window->desktop());
        connect(m_panel, &Panel::shown, this, [this] {
            showSwitches();
            takeThumbnail();
        });
        connect(m_panel, &Panel::sequenceShown, this, &ScoreboardTab::showSequenceClock);
        connect(m_panel, &Panel::videoPlaying, this, &ScoreboardTab::videoPlaying);
        // The panel has changed its category itself, so the combo just follows. The flag keeps a
        // later OmplirCategories from replacing that choice with a suggested one.
        for (auto chosen : {&Panel::firstCategoryChosen, &Panel::categoryKeyChosen}) {
            connect(m_panel, chosen, this, [this](int index) {
                m_CbCatePanel->setCurrentIndex(index);
                m_categoryChosen = true;
            });
        }
        // The length is read from the settings at each start, so a changed interval counts from
        // the next countdown on.
        connect(m_panel, &Panel::trainingWanted, this, [this](bool on) {
            if (on)
                m_clocks.startTraining(countLength(m_station.settings().text("Pantalla/IntervalCrono")));
            else
                m_clocks.stopTraining();
        });
        // Covers each way the panel can go, by closePanel or closed on its own: the clocks would
        // otherwise run on with nothing to show them.
        connect(m_panel, &QObject::destroyed, this, [this] {
            m_clocks.stopAll();
            emit panelClosed();
        });
        // Both branches choose the screen and position before showFullScreen, so that the window
        // fills the intended screen.
        if (QScreen* hall = screenForScoreboard(m_station.settings(), organizer.screen())) {
            // Driven on the hall's screen, it never takes the keyboard.
            m_panel->setDriven(true);
            m_panel->setScreen(hall);
            m_panel->move(hall->geometry().topLeft());
            m_panel->showFullScreen();
        } else {
            // Over the organizer, which waits until it is closed: its follow-up of the file idles meanwhile.
            m_panel->setWindowModality(Qt::ApplicationModal);
            m_panel->setScreen(organizer.screen());
            m_panel->setGeometry(organizer.screen()->geometry());
            m_panel->showFullScreen();
            m_panel->activateWindow();
            m_panel->setFocus();
        }
        // The native window handle exists once the window has been shown, so this connection has
        // to follow showFullScreen. An organizer that is already destroyed leaves home null, which
        // counts as not driven.
        connect(m_panel->windowHandle(), &QWindow::screenChanged, m_panel,
                [this, home = QPointer(&organizer)](QScreen* screen) {
                    // Moved onto the operator's screen when the hall's went away, it acts as on one screen.
                    m_panel->setDriven(home && screen != home->screen());
                });
        if (m_clocks.BtActiu.isEmpty())
            setBtActiu(m_entry().LbNom);
    }
    if (Num) {
        // Number and apparatus go in before the mail at the end, as that mail makes the panel act
        // on them.
        m_panel->TxNum = QString::number(*Num);
        m_panel->BtNumTag = apparatus;
        // Whoever shows an entry, an accepted score or the menu, has the lists follow the kind of the list's
        // row.
        followKind();
    }
    // An empty mailbox: the score pane shows the entry, and a list stays, on her category and her row.
    send({Word::Empty});
}

// When the entry has no known kind, the switch keeps its state.
void ScoreboardTab::followKind() {
    if (const std::optional<bool> Conjunt = m_entry().Conjunt) {
        m_switches.EsLlistatConjuntPanel = *Conjunt;
        showSwitches();
    }
}

void ScoreboardTab::addRotationBar(QToolBar* bar, QAction* button,
                                   std::function<std::optional<Round>()> round) {
    m_Tbrdre = button;
    // The panel asks this function for the round: it gets one while the button is down and nothing
    // when it is up.
    m_switches.rotation = [button, round = std::move(round)] {
        return button->isChecked() ? round() : std::nullopt;
    };
    build();
    // The bar goes directly above the resource combo, which must therefore be in the layout
    // already. The cast relies on the QVBoxLayout that addControls makes.
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(m_CbRecursos), bar);
    connect(button, &QAction::toggled, this, [this](bool down) {
        // The running order of a round is not paged.
        if (down && m_paging->isChecked()) {
            m_paging->setChecked(false);
            if (m_panel)
                m_panel->stopPaging();
        }
    });
}

// Without a rotation bar there is no button to release.
void ScoreboardTab::releaseRotation() {
    if (m_Tbrdre)
        m_Tbrdre->setChecked(false);
}

void ScoreboardTab::showSwitches() {
    if (!isBuilt())
        return;
    // setChecked does not emit clicked, so the handlers of these buttons do not run and no list is
    // sent from here.
    m_podium->setChecked(m_switches.ModePodi);
    m_groups->setChecked(m_switches.EsLlistatConjuntPanel);
    // A competition of one kind of entries has nothing to switch to.
    const Composition kinds = m_station.state().Composicio;
    m_groups->setEnabled(kinds == Composition::Both);
    const auto t = [this](Text id) { return m_station.text(id); };
    // The caption names the lists shown, the tip the other choice.
    const bool groups = m_switches.EsLlistatConjuntPanel || kinds == Composition::Groups;
    // With groups shown, for example, the caption names the ensembles and the tip the individuals.
    // A competition of groups alone counts as groups whatever the switch says.
    m_LbCom->setText(t(Text::Classification) + ' ' + t(groups ? Text::Ensembles : Text::Individual));
    m_groups->setToolTip(t(Text::Classification) + ' ' + t(groups ? Text::Individual : Text::Ensembles));
}

void ScoreboardTab::VincOpcions() {
    if (m_panel)
        send({Word::VincOpcions});
}

void ScoreboardTab::scoreAnnounced(QWidget&, scoring::Exercise) {
    // During a sequence the button keeps its entry, whom it brings back with her clock.
    if (!m_clocks.SequenciaNum && m_panel && m_panel->state().NumGimnasta != 0)
        setBtActiu(shownEntry());
}

// Needs an open panel; scoreAnnounced tests for it first. Entry 12 gives "12", two spaces and the
// name.
QString ScoreboardTab::shownEntry() const {
    // As the score pane's name reads, whether the layout shows it or not.
    const PanelState& shown = m_panel->state();
    return QString::number(shown.NumGimnasta) + "  " + shown.NomGimnasta;
}

void ScoreboardTab::closePanel() {
    m_clocks.stopAll();
    if (m_panel)
        m_panel->close();
}

// The controls reach the panel through here; without an open panel the mail is dropped. Any word
// but Time also ends the training countdown.
void ScoreboardTab::send(Mail mail) {
    if (!m_panel)
        return;
    if (mail.word != Word::Time)
        m_clocks.stopTraining();
    Panel& panel = *m_panel;
    // Set anew for each mail: a mail other than a list or category turns automatic paging off in
    // the panel, while the button stays down and takes effect again with the next list.
    panel.state().PaginarAuto = m_paging->isChecked() && (mail.word == Word::List || mail.word == Word::Cate);
    if (mail.word == Word::List)
        panel.chooseCategory(m_CbCatePanel->currentIndex());
    // The mail must be in place before receive, which takes no argument.
    panel.Tag = mail;
    panel.receive();
}

// Fills the resource combo again, but only when the store has really been read anew, so that
// calling it often leaves an unchanged combo alone.
void ScoreboardTab::BURCARRECURSPANEL() {
    // The controls read the store when they are built.
    if (!isBuilt())
        return;
    if (!QFileInfo::exists(layoutStorePath(m_station.folder())))
        return;
    // current may answer from what it holds. A count that is the same before and after means that
    // nothing was read and the entries still stand.
    const int reads = m_resources.reads();
    const std::vector<Resource>& resources = m_resources.current(m_station.folder(), m_station.access());
    if (m_resources.reads() == reads)
        return;
    const QString chosen = m_CbRecursos->currentData().toString();
    m_CbRecursos->clear();
    // The text is the name, 44 spaces and the key letter. The bare name goes in as data, which the
    // picture button sends and the line below searches.
    for (const Resource& resource : resources)
        m_CbRecursos->addItem(resource.Nom + QString(44, ' ') + resource.Tecla, resource.Nom);
    // The resource chosen before is selected again by name; if it is gone, findData gives -1 and
    // the first entry is taken.
    m_CbRecursos->setCurrentIndex(std::max(0, int(m_CbRecursos->findData(chosen))));
}

void ScoreboardTab::videoPlaying(bool playing) {
    m_videoPlaying = playing;
    // Disabled, the organizer loses its focus: the control that had the keyboard has it back afterwards.
    if (playing)
        m_focusBeforeVideo = window()->focusWidget();
    // The order matters: the focus is noted above while the window is still enabled, and given
    // back below after it is enabled again, as a disabled window's controls cannot take it.
    window()->setEnabled(!playing);
    if (!playing) {
        if (m_focusBeforeVideo)
            m_focusBeforeVideo->setFocus();
        // Works because m_videoPlaying was cleared at the top; while it is set, takeThumbnail does
        // nothing.
        takeThumbnail();
        return;
    }
    // While the video runs, a film picture stands in for the thumbnail, or an icon when the
    // picture cannot be loaded.
    const QImage film = m_pictures.file("Film.gif");
    m_ImPanel->setPixmap(film.isNull() ? ui::icon("video-x-generic").pixmap(96) : QPixmap::fromImage(film));
}

void ScoreboardTab::takeThumbnail() {
    if (m_panel && !m_videoPlaying)
        m_ImPanel->setPixmap(m_panel->grab());
}

QPixmap ScoreboardTab::thumbnail() const {
    // Before the controls are built there is no label, and the caller gets an empty pixmap.
    return m_ImPanel ? m_ImPanel->pixmap() : QPixmap();
}

} // namespace brivol::scoreboard
