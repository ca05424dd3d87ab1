/*
 * Joins the classification windows and their options to the commands of the main window and the
 * organizer. A single host, owned by the main window, opens or closes a window according to its
 * command's tick, and takes the tick away when the window closes. The main window's listsOutdated
 * signal comes back to the host, which has the windows concerned present themselves again. The
 * organizer's option tasks bypass the host and run a modal dialog of their own.
 */
#include "app/windows/wiring/wiring.h"
#include "classification/windows/classification_window.h"
#include "classification/windows/options_windows.h"
#include "organizer/windows/organizer_window.h"
#include "printing/choices.h"
#include "printing/windows/print_dialog.h"

namespace brivol::app {
namespace {

using classification::ClassificationWindow;
using classification::Form10;
using classification::Form100;
using classification::OptionsTask;
using classification::Subject;

/// Keeps the classification windows in step with their ticks, the open file and their options.
class ClassificationHost : public QObject {
public:
    explicit ClassificationHost(MDIForm1& mainWindow) : QObject(&mainWindow), m_mainWindow(mainWindow) {
        connect(&mainWindow, &MDIForm1::listsOutdated, this, &ClassificationHost::presentAgain);
        connect(&mainWindow, &MDIForm1::openFileChanged, this, [this] {
            if (m_options)
                m_options->LoadOpcions();
        });
    }

    // The handler outlives this call, so it keeps copies of the command and the subject. It looks
    // at the tick when it runs: ticked opens a window, unticked closes the one there is.
    void serve(Command command, const Subject& subject) {
        m_mainWindow.serve(command, [this, command, subject] {
            if (m_mainWindow.isTicked(command))
                open(command, subject);
            else if (m_windows[command])
                m_windows[command]->close();
        });
    }

    void showOptions() {
        if (!m_options) {
            m_options = new Form10(m_mainWindow.desktop());
            // Cleared when the window reports its closing, without waiting for its deletion, so
            // that the next call makes a new window and does not raise a closing one.
            connect(m_options, &Form10::closed, this, [this] { m_options = nullptr; });
            connect(m_options, &Form10::applied, this, [this] {
                m_mainWindow.RefrescarLlistats = ListRefresh::All;
                m_mainWindow.ControlRegistresBtnMnuInsert();
            });
            m_mainWindow.workspace().addSubWindow(m_options);
        }
        m_options->bringForward();
    }

private:
    void open(Command command, const Subject& subject) {
        auto* window = new ClassificationWindow(m_mainWindow.desktop(), subject);
        m_windows[command] = window;
        // Runs whether the user closed the window itself or unticked the command, so tick and
        // window agree either way.
        connect(window, &ClassificationWindow::closed, this, [this, command] {
            m_windows[command] = nullptr;
            m_mainWindow.untick(command);
        });
        connect(window, &ClassificationWindow::printRequested, this,
                [this](const classification::PrintPreset& preset) {
                    printing::Form19(m_mainWindow.desktop(), preset).exec();
                });
        m_mainWindow.workspace().addSubWindow(window);
        window->bringForward();
    }

    // Any value other than All reaches the team windows only. Entries of closed windows stay in
    // the map as null and are skipped.
    void presentAgain(ListRefresh which) {
        for (const auto& [command, window] : m_windows) {
            if (window && (which == ListRefresh::All || window->subject().isTeams()))
                window->present();
        }
    }

    MDIForm1& m_mainWindow;
    std::map<Command, QPointer<ClassificationWindow>> m_windows;
    QPointer<Form10> m_options;
};

} // namespace

// The host is a child of the main window, which deletes it. The options command has no tick to
// follow, so it is served directly and not through the host's serve().
void wireClassifications(MDIForm1& mainWindow) {
    auto* host = new ClassificationHost(mainWindow);
    for (const Apparatus apparatus : allApparatus)
        host->serve(classificationCommand(apparatus), Subject::on(apparatus));
    host->serve(Command::IndividualClassification, Subject::individual());
    host->serve(Command::TeamClassification, Subject::teams());
    mainWindow.serve(Command::ClassificationOptions, [host] { host->showOptions(); });
}

void wireOptionTasks(MDIForm1& mainWindow, organizer::Form2& organizer) {
    const auto serve = [&](organizer::Command command, OptionsTask task) {
        // The handler is stored beyond this function, so it takes the task by value, while the
        // main window must outlive the organizer.
        organizer.serve(command, [&mainWindow, task] {
            // A new entry clears the count, and the options would take the competition for an empty one.
            Workstation& station = mainWindow.station();
            // When the count cannot be refilled, the options do not open at all.
            if (!station.attempt([&] { printing::refillPlaceLimit(station.competition(), station.state()); }))
                return;
            Form100 options(mainWindow.desktop(), task);
            // The connection needs no context object: it ends with the local dialog, before the
            // captured references do. Applying only marks the lists as outdated here.
            QObject::connect(&options, &Form100::applied,
                             [&] { mainWindow.RefrescarLlistats = ListRefresh::All; });
            options.exec();
        });
    };
    serve(organizer::Command::TeamOptions, OptionsTask::Teams);
    serve(organizer::Command::CategoryApparatus, OptionsTask::Apparatus);
    serve(organizer::Command::ContestChoice, OptionsTask::Contest);
}

} // namespace brivol::app
