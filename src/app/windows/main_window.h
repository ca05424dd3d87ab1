#pragma once

#include "app/new_competition.h"
#include "app/windows/command_bars.h"
#include "app/windows/workspace.h"
#include "consultations/listing.h"
#include "consultations/options.h"
#include "ui/window.h"

namespace brivol::app {

/// Which open classification windows are to be presented again.
enum class ListRefresh { None = 0, All = 1, Teams = 2 };

/// The main window. It opens files and enables its commands; the windows behind the commands are joined to it
/// in wiring/.
class MDIForm1 : public ui::FrameWindow {
    Q_OBJECT

public:
    explicit MDIForm1(ui::Desktop& desktop);

    /// A command stays disabled until it is served. The handler of a switch finds it ticked or unticked, and
    /// opens or closes its window; it is also run, unticked, when the results behind that window have gone.
    void serve(Command command, ui::Handler handler);
    bool isTicked(Command command) const { return m_bars.isTicked(command); }
    /// For a classification window that has closed by itself. The handler is not run.
    void untick(Command command) { m_bars.setTicked(command, false); }
    /// Where the classification windows and their options go.
    QMdiArea& workspace() const { return *m_workspace; }

    /// Sets the captions in the interface language.
    void MDIStrings();
    /// Brings the title and the commands up to date with the open file, and then serves `RefrescarLlistats`.
    /// Runs at every activation.
    void ControlRegistresBtnMnuInsert();
    /// Closes every child window.
    void TancarFormularis();

    /// Whether the window that `step` leads to is served.
    bool canTake(NextStep step) const;
    /// The open file has just been created. `next` is taken at the next activation.
    void competitionCreated(NextStep next);

    /// Asks for a competition to enrol into (see chooseEnrolmentTarget()), and follows it when it has become
    /// the open one.
    QString chooseEnrolmentTarget(bool mayOpen);
    /// Saves the built consultation (see DESARCONSULTA()), which becomes the open file.
    std::optional<QString> saveConsultation(const consultations::ConsultationOptions& options,
                                            consultations::Listing& listing);

    /// The mailbox of the next refresh.
    ListRefresh RefrescarLlistats = ListRefresh::None;

signals:
    /// The window has become active and is about to refresh. The organizer closes now.
    void cameForward();
    /// The open classification windows that `which` covers are to be presented again.
    void listsOutdated(ListRefresh which);
    /// Another file has become the open one, and the refresh has run.
    void openFileChanged();

protected:
    void activated() override;
    bool mayClose() override;

private:
    void run(Command command);
    void enableCommands();
    void finishOpening(bool opened);
    void runStartUpChecks();
    void cascade();

    CommandBars m_bars;
    Workspace* m_workspace;
    RecentFiles m_recent;
    std::map<Command, ui::Handler> m_handlers;
    Survey m_survey;
    NextStep Tag = NextStep::Nothing;
    bool VincDeFormLoad = true; ///< The first activation is still to come.
};

} // namespace brivol::app
