/*
 * Runs the main window: it keeps a handler for each served command, opens files and refreshes
 * itself on activation. Choices in the command bars arrive as signals and go through run() to the
 * handler in m_handlers. Opening, creating or saving ends in finishOpening(), which leaves a
 * request in RefrescarLlistats and calls ControlRegistresBtnMnuInsert() to survey the file, update
 * the commands and announce the outdated lists. Activation runs the same refresh, then either the
 * start-up checks or the step waiting in Tag.
 */
#include "app/windows/main_window.h"

#include "app/file_choice.h"
#include "app/installation.h"
#include "app/windows/own_club_dialog.h"
#include "ui/cursors.h"
#include "ui/units.h"

namespace brivol::app {
namespace {

constexpr auto programName = "Brivol RG";

std::optional<Command> commandOf(NextStep step) {
    if (step == NextStep::Nothing)
        return std::nullopt;
    return step == NextStep::Organizer ? Command::Organizer : Command::GeneralLists;
}

/// Closing or raising one window may delete another.
std::vector<QPointer<QWidget>> windowsBeside(const ui::FrameWindow& frame) {
    // A QPointer turns null when its widget is deleted, so callers test each entry just before
    // using it.
    std::vector<QPointer<QWidget>> others;
    for (QWidget* window : frame.desktop().openWindows()) {
        if (window != &frame)
            others.emplace_back(window);
    }
    return others;
}

} // namespace

MDIForm1::MDIForm1(ui::Desktop& desktop)
    : Tracked(desktop, "MDIForm1"), m_bars(*this), m_workspace(new Workspace),
      m_recent(station().settings()) {
    setWindowTitle(programName);
    setCentralWidget(m_workspace);
    resize(1024, 680);
    MDIStrings();
    m_bars.showRecentFiles(m_recent.paths());

    connect(&m_bars, &CommandBars::chosen, this, &MDIForm1::run);
    connect(&m_bars, &CommandBars::recentFileChosen, this,
            [this](int position) { finishOpening(openRecentFile(station(), m_recent, position)); });
    serve(Command::Open, [this] { finishOpening(OBRIRCOMPETICIO(station(), m_recent)); });
    serve(Command::Exit, [this] { close(); });
    serve(Command::Cascade, [this] { cascade(); });
    serve(Command::ArrangeIcons, [this] { m_workspace->arrangeIcons(); });
}

void MDIForm1::serve(Command command, ui::Handler handler) {
    m_handlers[command] = std::move(handler);
    // Without this the command would stay disabled until the next refresh.
    enableCommands();
}

void MDIForm1::MDIStrings() {
    m_bars.setCaptions(station().state());
}

void MDIForm1::ControlRegistresBtnMnuInsert() {
    const ui::BusyCursor busy;
    const GIM11& state = station().state();
    // Taken first: closing a child activates this window, and so comes back here.
    const ListRefresh request = std::exchange(RefrescarLlistats, ListRefresh::None);
    MDIStrings();
    if (station().hasOpenFile())
        setWindowTitle(QString("%1 - [%2]").arg(programName, state.TitolCompeticio));

    // The survey must be renewed before enableCommands() and the loop below, as both judge
    // availability by it.
    m_survey = surveyOpenFile(station(), m_survey);
    enableCommands();
    for (const Command command : CommandBars::allCommands()) {
        // An incomplete survey does not close anything. The tick is removed before run(), because
        // the handler reads it to decide between opening and closing.
        if (m_survey.complete && isTicked(command) && !isAvailable(command, state, m_survey)) {
            untick(command);
            run(command);
        }
    }
    if (request != ListRefresh::None)
        emit listsOutdated(request);
}

void MDIForm1::TancarFormularis() {
    m_workspace->closeAllSubWindows();
}

bool MDIForm1::canTake(NextStep step) const {
    const std::optional<Command> command = commandOf(step);
    // NextStep::Nothing has no command and so can be taken whatever is served.
    return !command || m_handlers.contains(*command);
}

void MDIForm1::competitionCreated(NextStep next) {
    m_recent.AfegirFitxerRecent(station().state().NomBaseDades);
    Tag = next;
    finishOpening(true);
}

void MDIForm1::activated() {
    emit cameForward();
    ControlRegistresBtnMnuInsert();
    // At the first activation the other branch is not evaluated, so a step waiting in Tag is kept
    // for the next one. Both exchanges clear their value before acting, so an activation caused by
    // the action does not repeat it.
    if (std::exchange(VincDeFormLoad, false))
        runStartUpChecks();
    else if (const std::optional<Command> command = commandOf(std::exchange(Tag, NextStep::Nothing)))
        run(*command);
}

bool MDIForm1::mayClose() {
    for (const QPointer<QWidget>& window : windowsBeside(*this)) {
        // The first window that refuses stops the closing. Windows closed before it stay closed,
        // and the settings below are left as they were.
        if (window && !window->close())
            return false;
    }
    station().settings().set("ProvisionalPath/Competicio", QString());
    station().settings().set("ProvisionalPath/Consulta", QString());
    m_recent.save();
    return true;
}

void MDIForm1::run(Command command) {
    if (const auto served = m_handlers.find(command); served != m_handlers.end())
        served->second();
}

void MDIForm1::enableCommands() {
    for (const Command command : CommandBars::allCommands())
        m_bars.setEnabled(command,
                          m_handlers.contains(command) && isAvailable(command, station().state(), m_survey));
}

QString MDIForm1::chooseEnrolmentTarget(bool mayOpen) {
    bool opened = false;
    // The qualifier is needed: the member of the same name hides the free function.
    const QString path = app::chooseEnrolmentTarget(station(), m_recent, mayOpen, opened);
    finishOpening(opened);
    return path;
}

std::optional<QString> MDIForm1::saveConsultation(const consultations::ConsultationOptions& options,
                                                  consultations::Listing& listing) {
    const std::optional<QString> title = DESARCONSULTA(station(), m_recent, options, listing);
    finishOpening(title.has_value());
    return title;
}

void MDIForm1::finishOpening(bool opened) {
    m_bars.showRecentFiles(m_recent.paths());
    if (!opened)
        return;
    // The request must be in place before the refresh, which takes and clears it.
    // openFileChanged() comes last, so its receivers find the title, survey and commands already
    // renewed.
    RefrescarLlistats = ListRefresh::All;
    ControlRegistresBtnMnuInsert();
    emit openFileChanged();
}

void MDIForm1::runStartUpChecks() {
    confirmAutomaticRefresh(station());
    // Lets pending events such as repaints through before the next question, while clicks and keys
    // stay queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    askForOwnClubIfIncomplete(desktop());
}

void MDIForm1::cascade() {
    constexpr int stepInTwips = 500;
    int count = 0;
    for (const QPointer<QWidget>& window : windowsBeside(*this)) {
        if (!window)
            continue;
        // Only windows that still exist advance the count, so the offsets run 0, 500, 1000 twips
        // without gaps.
        const int offset = ui::pixelsFromTwips(stepInTwips * count++);
        window->move(offset, offset);
        // A cast to a reference throws std::bad_cast on failure, so each open window must derive
        // from ui::WindowBase.
        dynamic_cast<ui::WindowBase&>(*window).bringForward();
    }
}

} // namespace brivol::app
