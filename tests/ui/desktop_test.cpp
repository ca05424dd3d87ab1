/*
 * Opens and closes windows of a ui::Desktop and checks which of them is told that it has become
 * the active one. Probe wraps a window class and writes its name to a log shared by the fixture's
 * windows. activations() handles the pending events, then reads and empties that log, so a test
 * compares only what happened since the last call. Modal windows block their caller, so their
 * answer is registered with modals.expect before they open.
 */
#include "support/windows/window_test.h"
#include "ui/controls.h"
#include "ui/dialog_prompts.h"
#include "ui/window.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest-spi.h>

namespace brivol::test {
namespace {

/// Notes its activations in a log that it shares with the others.
template <typename Base>
class Probe : public Base {
public:
    Probe(ui::Desktop& desktop, const QString& name, QStringList& log) : Base(desktop, name), m_log(log) {}
    using Base::activateOnReturnFromOtherPrograms;

    std::function<void()> onActivated;
    bool closable = true;
    int timesAsked = 0;

protected:
    // The callback is taken out before it runs, so it runs once: a further activation that it
    // causes is logged and nothing more.
    void activated() override {
        m_log << this->objectName();
        if (onActivated)
            std::exchange(onActivated, {})();
    }
    bool mayClose() override {
        ++timesAsked;
        return closable;
    }

private:
    QStringList& m_log;
};

class DesktopTest : public WindowTest {
protected:
    // Showing the frame logs "Main"; tests that are not about this call activations() first to
    // drop it.
    DesktopTest() {
        frame.setCentralWidget(area);
        frame.show();
    }

    /// The windows activated since the last call.
    std::string activations() {
        // Lets activations that are still pending reach the log before it is read.
        processEvents();
        return std::exchange(log, {}).join(' ').toStdString();
    }

    // The child deletes itself when closed, so the reference must not be used after that. Its
    // label is named after it, "FirstLabel" for "First", which is how a test clicks it.
    Probe<ui::ChildWindow>& openChild(const QString& name) {
        auto* child = new Probe<ui::ChildWindow>(desktop, name, log);
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->setWidget(ui::makeLabel(name + "Label", name));
        area->addSubWindow(child)->show();
        return *child;
    }

    // Declared before the probes, which hold a reference to it, so that it outlives them.
    QStringList log;
    Probe<ui::FrameWindow> frame{desktop, "Main", log};
    QMdiArea* area = new QMdiArea;
    Probe<ui::Window> organizer{desktop, "Organizer", log};
    Probe<ui::Window> dialog{desktop, "Dialog", log};
};

TEST_F(DesktopTest, ActivatesOnShowingAndWhenTheWindowAboveCloses) {
    organizer.show();
    // Read before any events are processed: showing activates at once, and the next line shows
    // that processing them adds nothing.
    EXPECT_EQ(log, (QStringList{"Main", "Organizer"}));
    EXPECT_EQ(activations(), "Main Organizer");

    modals.expect("Dialog", [&](QWidget&) {
        // The order is from the bottom window to the top one.
        EXPECT_EQ(desktop.openWindows(), (std::vector<QWidget*>{&frame, &organizer, &dialog}));
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(organizer.isActive());
    EXPECT_EQ(activations(), "Dialog Organizer");

    organizer.close();
    EXPECT_EQ(activations(), "Main");
}

TEST_F(DesktopTest, TheUserBringsAWindowForwardButAMessageBoxDoesNotCount) {
    organizer.show();
    activations();
    ui::DialogPrompts prompts;
    prompts.showOver(desktop);
    modals.expect("MessageBox", [](QWidget& box) { press(box, Qt::Key_Return); });
    EXPECT_EQ(prompts.show({"", "<b>?", Severity::Question, Buttons::YesNo, Answer::No}), Answer::No);
    organizer.activateWindow();
    // Neither the box nor activating the organizer, which was in front already, counts as an
    // activation.
    EXPECT_EQ(activations(), "");

    frame.activateWindow();
    EXPECT_EQ(activations(), "Main");
    organizer.bringForward();
    EXPECT_EQ(activations(), "Organizer");
}

TEST_F(DesktopTest, TheKeyboardPassedOnWhileTheWindowSystemCatchesUpLeavesTheFrontWhereItIs) {
    organizer.show();
    activations();
    modals.expect("Dialog", [&](QWidget&) { dialog.accept(); });
    dialog.exec();
    // The organizer, below the dialog that has just closed, is to have the keyboard; the window system,
    // catching up, hands it on to another of our windows in the same go, as its own choice once the dialog
    // has gone. The organizer stays in front, and takes the keyboard back.
    frame.activateWindow();
    EXPECT_EQ(activations(), "Dialog Organizer");
    EXPECT_TRUE(organizer.isActive());
    EXPECT_EQ(QApplication::activeWindow(), &organizer);

    // Later, it is the user who brings another forward.
    frame.activateWindow();
    EXPECT_EQ(activations(), "Main");
}

TEST_F(DesktopTest, EscapeInAFailureReportDoesNotAbort) {
    modals.expect("MessageBox", [](QWidget& box) { press(box, Qt::Key_Escape); });
    EXPECT_EQ(ui::DialogPrompts().show({"", "?", Severity::Critical, Buttons::AbortRetryIgnore}),
              Answer::Ignore);
}

TEST_F(DesktopTest, AMessageKeepsItsClosingMarkWithTheWordBeforeIt) {
    QString shown;
    modals.expect("MessageBox", [&](QWidget& box) {
        // qt_msgbox_label is the object name that QMessageBox gives to its text label.
        shown = box.findChild<QLabel*>("qt_msgbox_label")->text();
        press(box, Qt::Key_Return);
    });
    ui::DialogPrompts().show({"", "Salvá-las ?\nTotal : 3 ?x -1", Severity::Question, Buttons::YesNo});
    // A word joiner follows the hyphen of "Salvá-las", and the spaces before the closing "?" and
    // ":" become non-breaking. "?x" and "-1" stay as they are: the mark has a letter right behind
    // it, and the hyphen no word right before it.
    EXPECT_EQ(shown, QString("Salvá-\u2060las\u00A0?\nTotal\u00A0: 3 ?x -1"));
}

TEST_F(DesktopTest, AReturnFromAnotherProgramCountsOnlyForThoseWhoAsk) {
    // A bare QWindow that is not one of the desktop's windows, so it passes for another program.
    QWindow otherProgram;
    const auto leaveAndReturn = [&] {
        activations();
        otherProgram.show();
        otherProgram.requestActivate();
        // The leaving has to be complete before the organizer is activated again, or there would
        // be no return to notice.
        processEvents();
        organizer.activateWindow();
        return activations();
    };
    organizer.show();
    EXPECT_EQ(leaveAndReturn(), "");
    organizer.activateOnReturnFromOtherPrograms();
    EXPECT_EQ(leaveAndReturn(), "Organizer");
}

TEST_F(DesktopTest, TheFrontChildIsActiveAndFollowsItsFrame) {
    activations();
    auto& first = openChild("First");
    auto& second = openChild("Second");
    EXPECT_EQ(activations(), "First Second");
    click(frame, "FirstLabel");
    EXPECT_EQ(activations(), "First");

    organizer.show();
    EXPECT_FALSE(first.isActive());
    organizer.close();
    // On the way back the frame is activated first and then the child at its front.
    EXPECT_EQ(activations(), "Organizer Main First");
    EXPECT_EQ(desktop.activeWindow(), &first);

    first.close();
    EXPECT_EQ(activations(), "Second");
    second.close();
    EXPECT_EQ(activations(), "Main");
}

TEST_F(DesktopTest, AnActivationMayOpenAndCloseWindowsAndIsNotReentered) {
    activations();
    dialog.onActivated = [&] { dialog.reject(); };
    frame.onActivated = [&] {
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        log << "done";
    };
    organizer.show();
    organizer.close();
    // The dialog opens inside the frame's activation. When it closes the frame is in front again,
    // but its second "Main" comes only after the first activation has returned, hence after
    // "done".
    EXPECT_EQ(activations(), "Organizer Main Dialog done Main");
}

TEST_F(DesktopTest, EveryWayOfClosingAsksOnceAndCanBeRefused) {
    dialog.show();
    dialog.closable = frame.closable = false;
    dialog.close();
    dialog.accept();
    frame.close();
    EXPECT_TRUE(dialog.isVisible() && frame.isVisible());
    dialog.closable = true;
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    // Two calls to close() and one to accept(); the refused ones count as well.
    EXPECT_EQ(dialog.timesAsked, 3);
}

TEST_F(DesktopTest, ADialogOpensAtTheUsualPlaceAndTakesEnterAndEscapeOnlyIfItAsks) {
    int clicks = 0;
    auto* box = new QCheckBox;
    auto* button = new QPushButton;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    dialog.setLayout(ui::makeButtonRow({box, button}));
    dialog.resize(200, 100);
    dialog.show();
    const QSize free = dialog.screen()->availableSize() - dialog.size();
    // Half the free width and a third of the free height: a 200 by 100 dialog on an area of 1000
    // by 700 stands at (400, 200).
    EXPECT_EQ(dialog.pos(), QPoint(free.width() / 2, free.height() / 3));

    // A plain QDialog closes on Escape and may press a button on Return; here neither happens
    // until a button is set for the key.
    press(dialog, Qt::Key_Return);
    press(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(clicks, 0);
    dialog.setEnterButton(button);
    dialog.setEscapeButton(button);
    press(dialog, Qt::Key_Return);
    press(dialog, Qt::Key_Escape);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DesktopTest, AnUnexpectedModalWindowFailsTheTestInsteadOfHangingIt) {
    // Even a dialog that refuses to close must not keep exec() from returning.
    dialog.closable = false;
    EXPECT_NONFATAL_FAILURE(dialog.exec(), "Unexpected modal");
}

} // namespace
} // namespace brivol::test
