// The organizer's life: its load, each activation, and its closing.

#include "organizer/windows/organizer_window.h"

#include "common/text.h"
#include "data/competition_state.h"
#include "entries/entry.h"
#include "entries/windows/passage/progress_window.h"
#include "organizer/results.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/task_list.h"
#include "scoreboard/windows/scoreboard_tab.h"
#include "scoring/steps.h"
#include "ui/cursors.h"

#include <QProgressBar>
#include <QStatusBar>

namespace brivol::organizer {
namespace {

constexpr QSize designSize{1018, 722};

// A setting that exists but holds an empty text counts as absent, while a value saved earlier is
// kept. showViews falls back on false for the tasks tab, so it is the "True" written here that
// shows this tab on a computer without saved settings.
void writeAbsentDefaults(Settings& settings) {
    constexpr std::pair<const char*, const char*> defaults[] = {{"LlistatCompe/Ocultar", "1"},
                                                                {"LlistatCompe/ControlTareas", "True"},
                                                                {"LlistatCompe/Classificacions", "False"},
                                                                {"LlistatCompe/OcultarElement", "False"},
                                                                {"LlistatCompe/OcultarSalt2", "False"}};
    for (const auto& [key, value] : defaults) {
        if (settings.text(key).isEmpty())
            settings.set(key, value);
    }
}

} // namespace

// The initializers depend on the members' declaration order: m_options and m_desk exist before the
// commands and the list that receive them, and the list before the work area. The hooks in m_desk
// are still empty at this point and are filled by addDesk.
Form2::Form2(ui::Desktop& desktop)
    : Tracked(desktop, "Form2"), m_options(OrganizerOptions::read(station().settings())),
      m_commands(new Commands(*this, station(), m_options)),
      m_list(new EntryList(station(), m_options, m_desk)), m_area(new WorkArea(m_list)),
      m_tasks(new TaskList(station(), std::bind_front(&Form2::opensWindow, this))) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(designSize);
    activateOnReturnFromOtherPrograms();
    setCentralWidget(m_area);
    m_area->addTab(SideTab::Tasks, m_tasks, text(Text::TasksTab));
    addStatusLine();
    serveOwnCommands();
    serveEntryWindows();
    serveOtherWindows();
    addDesk();

    connect(m_list, &EntryList::countsChanged, this, &Form2::showCounts);
    // Deleting sheets only marks the order of passage as outdated. The renumbering waits for
    // closeGapsInPassage, so several deletions cost one pass when the window closes.
    connect(m_list, &EntryList::sheetsDeleted, this, [this] { m_RenumerarOrdrePas = true; });
    connect(m_list, &EntryList::deskWanted, this,
            [this] { m_commands->run(Command::ScoreLayout, Commands::Source::Menu); });
    connect(m_list, &EntryList::entriesChanged, this, [this] {
        Workstation::attemptQuietly(
            [&] { ComprovarIndividualsConjunts(station().competition(), station().state()); });
        m_desk.entriesChanged();
    });
    connect(m_tasks, &TaskList::taskChosen, this, &Form2::runTask);
    connect(m_area, &WorkArea::tabClicked, this, [this] { m_desk.focusNumberBox(); });
    connect(m_area, &WorkArea::tabClosed, this, [this](SideTab tab) {
        // The tab's enumerator value is the index here, so this array must keep the order of
        // SideTab. A tab without an entry would make at() throw.
        constexpr std::array commands{Command::ClassificationTab, Command::TasksTab, Command::ScoreboardTab};
        // Closing goes through the command because toggleView inverts its checked state, which
        // keeps the stored setting and the menu in step with the tab.
        m_commands->run(commands.at(int(tab)), Commands::Source::Menu);
        if (tab == SideTab::Scoreboard)
            m_area->selectTab(SideTab::Tasks);
    });
}

/// The parts refer to the options and the hooks, which would otherwise go before them.
Form2::~Form2() {
    // The list must let go of the hooks before the widgets they call into are deleted.
    m_list->hooks = {};
    delete m_area;
}

void Form2::addStatusLine() {
    const auto addPanel = [this](const QString& name, int stretch) {
        QLabel* panel = ui::makeLabel(name);
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        statusBar()->addPermanentWidget(panel, stretch);
        return panel;
    };
    statusBar()->setSizeGripEnabled(false);
    m_total = addPanel("PnTotal", 2);
    m_order = addPanel("PnOrdre", 3);
    m_selectedCount = addPanel("PnNumSel", 2);
    m_criterion = addPanel("PnSelec", 3);
    // The bar lies inside the criterion label and covers its caption while a ranking runs.
    m_progress = new QProgressBar;
    (new QHBoxLayout(m_criterion))->addWidget(m_progress);
    m_criterion->layout()->setContentsMargins({});
    m_progress->hide();
}

/// False when the user gives up after a failure.
bool Form2::load() {
    GIM11& state = station().state();
    writeAbsentDefaults(station().settings());
    m_tasks->OMPLIRLLISTATTASQUES();
    // chooseLayout and activateDesk read this request later in the same activation, so the first
    // one opens the score layout and may load an entry.
    state.PeticioOrganitzador = OrganizerRequest::ShowScores;

    bool unnumbered = false;
    const scoring::StepOutcome outcome = scoring::runStep(station(), scoring::organizerLoadStep, {}, [&] {
        const ui::BusyCursor busy;
        BuscarPrimerOrdrePas(station().competition(), station().settings(), state);
        m_list->sort(state.OrdreLlistat);
        const std::optional<int> highest = m_list->editor().resumeNumbering();
        unnumbered = m_list->recordCount() > 0 && !highest;
    });
    if (outcome == scoring::StepOutcome::Aborted)
        return false;
    showOrder();
    // The saved row may lie beyond a list that has become shorter: row 40 with 25 entries gives
    // 24. An empty list gives -1.
    m_list->place(std::min(state.PosicioLlistat, m_list->recordCount() - 1), NameColumn);
    if (unnumbered)
        m_list->renumberEntries();
    return true;
}

void Form2::activated() {
    // Taking the mail empties the box, so it takes effect in one activation only.
    const Mailbox mail = std::exchange(Tag, Mailbox::Empty);
    // The competition's title can be changed from the checklist.
    setWindowTitle("Brivol RG - [" + withoutAccessKey(text(Text::OrganizerCommand)).section(' ', 0, 0) +
                   "] - [" + station().state().TitolCompeticio + ']');
    readOptions();
    // The flag is set before load runs, so an activation arriving in the meantime refreshes the
    // list and does not start a second load.
    if (std::exchange(m_loaded, true)) {
        Workstation::attemptQuietly([&] { m_list->refresh(); });
    } else if (!load()) {
        close();
        return;
    }

    GIM11& state = station().state();
    if (mail == Mailbox::EntryPlaced) {
        state.HiHaRotacions = true;
        state.PeticioOrganitzador = OrganizerRequest::ShowScores;
    }
    // The tab drives a scoreboard on the hall's own screen: on one screen the scoreboard stands over the
    // organizer until it is closed, and without entries it has nothing to show.
    m_commands->setAvailable(Command::ScoreboardTab, m_options.Monitor && m_list->recordCount() > 0);
    // This comes after the availability above, because showViews shows a tab only if its command
    // is enabled, and after the request has been set, which helps to decide the layout.
    chooseLayout();
    m_area->restoreSelectedTab(station().settings());
    // The scoreboard's tab may be shown by the settings alone, and entries may have come since it was filled.
    if (m_commands->isChecked(Command::ScoreboardTab))
        m_scoreboard->OmplirCategories(m_list->currentEntry().valueOrNull("Categoria").toText());
    if (mail == Mailbox::EntryPlaced)
        m_list->presentCurrent();
    focusEntry();
    // The request is cleared only now, since chooseLayout needed it too. The next activation then
    // finds Nothing unless another request has been left.
    m_desk.activated(std::exchange(state.PeticioOrganitzador, OrganizerRequest::Nothing));
    emit exitPermitted(m_options.allows(Permission::Exit));
    showScoreboardOnHall();
}

void Form2::readOptions() {
    m_options = OrganizerOptions::read(station().settings(), m_options);
    m_commands->applyPermissions();
    m_list->applySettings();
}

void Form2::deactivated() {
    // A window already hidden saves nothing here; on closing, mayClose has saved the tab.
    if (isVisible())
        m_area->saveSelectedTab(station().settings());
}

void Form2::showCounts() {
    m_total->setText(text(Text::GymnastCountPrefix) + QString::number(m_list->recordCount()));
    m_selectedCount->setText(text(Text::SelectedRecordsPrefix) + QString::number(m_list->selectedCount()));
    m_criterion->setText(m_list->selectionCaption());

    const bool hasEntries = m_list->recordCount() > 0;
    m_commands->setAvailable(Command::Passage, hasEntries);
    // Clearing the flag as it is tested makes the layout change once, when the last entry goes,
    // and not at each later count of an empty list.
    if (!hasEntries && std::exchange(station().state().HiHaRotacions, false))
        chooseLayout();
}

void Form2::closeGapsInPassage() {
    if (!m_RenumerarOrdrePas)
        return;
    const ui::BusyCursor busy;
    const entries::Buscar progress(station().state().Idioma, this);
    // A failed attempt leaves the flag set, so the next closing tries again.
    m_RenumerarOrdrePas = !station().attempt([&] { entries::RecalcularOrdredePas(station().competition()); });
}

void Form2::rank() {
    const ui::BusyCursor busy;
    m_progress->reset();
    m_progress->show();
    const bool done = rankCompetition(station(), [this](int percent) { m_progress->setValue(percent); });
    m_progress->hide();
    if (done)
        emit ranked();
}

bool Form2::mayClose() {
    // The tests run in this order and stop at the first refusal: without the permission no pending
    // marks are accepted, and if the marks stay, the edited row is not stored.
    if (!m_options.allows(Permission::Exit) || !mayLeaveDesk() || !m_list->commitRow())
        return false;
    closeGapsInPassage();
    GIM11& state = station().state();
    // The decision is taken after marks and row have been stored, so that it can take them into
    // account. A ranking that fails does not keep the window open.
    state.HiHaCanviResultats = ranksDueOnClosing(station(), m_options);
    if (state.HiHaCanviResultats)
        rank();

    // An empty list may have no current row, and a negative one is saved as 0.
    state.PosicioLlistat = std::max(0, m_list->currentRow());
    m_list->saveSizes();
    m_area->saveSelectedTab(station().settings());
    return true;
}

} // namespace brivol::organizer
