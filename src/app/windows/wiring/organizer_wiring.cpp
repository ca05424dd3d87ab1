/*
 * Opens the organizer on the main window's command and decides which of the two is in front. The
 * host makes and wires a new organizer whenever none is visible, and tries to close it when the
 * main window comes forward. A flag suspends that rule while the host itself shows or hides the
 * main window.
 */
#include "app/windows/competition_data_dialog.h"
#include "app/windows/wiring/wiring.h"
#include "organizer/windows/organizer_window.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QScreen>

namespace brivol::app {
namespace {

using organizer::Form2;

/// Opens the organizer over the main window, and closes it when the user goes back there.
class OrganizerHost : public QObject {
public:
    explicit OrganizerHost(MDIForm1& mainWindow) : QObject(&mainWindow), m_mainWindow(mainWindow) {
        connect(&mainWindow, &MDIForm1::cameForward, this, [this] {
            // An organizer that refuses to close is brought to the front again.
            if (isOpen() && !m_restoringMainWindow && !m_organizer->close())
                m_organizer->bringForward();
        });
    }
    // The pointer is null if closing has already deleted the organizer, and then this does
    // nothing.
    ~OrganizerHost() override { delete m_organizer; }

    void open() {
        if (!isOpen())
            create();
        m_organizer->bringForward();
    }

private:
    // A closed organizer can await its deletion with the pointer still set, hence the second test.
    bool isOpen() const { return m_organizer && m_organizer->isVisible(); }

    void create() {
        m_organizer = new Form2(m_mainWindow.desktop());
        m_organizer->setAttribute(Qt::WA_DeleteOnClose);
        // A minimised main window has no useful place on the screen to copy, so the screen's free
        // area is used.
        m_organizer->setGeometry(m_mainWindow.isMinimized() ? m_mainWindow.screen()->availableGeometry()
                                                            : m_mainWindow.geometry());
        m_organizer->serve(organizer::Command::CompetitionData,
                           [this] { editCompetitionData(m_mainWindow.desktop()); });
        // The handlers belong to this one organizer, so they are wired anew for each.
        wireOptionTasks(m_mainWindow, *m_organizer);
        wireEnrolment(m_mainWindow, *m_organizer);
        connect(m_organizer, &Form2::ranked, this,
                [this] { m_mainWindow.RefrescarLlistats = ListRefresh::All; });
        connect(m_organizer, &Form2::exitPermitted, this, &OrganizerHost::showMainWindow);
    }

    /// The main window keeps its place behind the organizer, which would close if it came forward.
    void showMainWindow(bool shown) {
        if (m_mainWindow.isVisible() == shown)
            return;
        // Stays set through processEvents(), so that a late cameForward is ignored too, and is
        // reset on leaving, even by an exception.
        const QScopedValueRollback restoring(m_restoringMainWindow, true);
        m_mainWindow.setAttribute(Qt::WA_ShowWithoutActivating);
        // The qualified call goes straight to QMainWindow, past any override in MDIForm1.
        m_mainWindow.QMainWindow::setVisible(shown);
        m_mainWindow.setAttribute(Qt::WA_ShowWithoutActivating, false);
        // Some platforms activate it all the same.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_organizer->bringForward();
    }

    MDIForm1& m_mainWindow;
    QPointer<Form2> m_organizer;
    bool m_restoringMainWindow = false;
};

} // namespace

void wireOrganizer(MDIForm1& mainWindow) {
    mainWindow.serve(Command::Organizer, [host = new OrganizerHost(mainWindow)] { host->open(); });
}

} // namespace brivol::app
