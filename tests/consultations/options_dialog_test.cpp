/*
 * Drives the consultation options dialog with simulated clicks and keys, then checks both what it
 * shows and what it leaves in the ConsultationOptions it was given. Each test queues its script
 * with modals.expect before calling exec(), because the script has to be waiting when the dialog
 * opens. A script ends on BtAcord to accept or BtAnular to cancel, and the options are examined
 * once exec() has returned. The last constructor argument is the number of competitions listed,
 * which caps TxNum.
 */
#include "consultations/windows/options_dialog.h"
#include "support/windows/window_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace brivol::consultations {
namespace {

using namespace test;

using OptionsDialog = WindowTest;

bool enabled(QWidget& dialog, const QString& name) {
    return find(dialog, name).isEnabled();
}

// QAbstractButton is the common base of check boxes and radio buttons, so one helper reads both.
bool ticked(QWidget& dialog, const QString& name) {
    return find<QAbstractButton>(dialog, name).isChecked();
}

// findChild gives null when no QLineEdit has the name, and the lookup then falls back to a label.
QString shown(QWidget& dialog, const QString& name) {
    if (auto* box = dialog.findChild<QLineEdit*>(name))
        return box->text();
    return find<QLabel>(dialog, name).text();
}

TEST_F(OptionsDialog, NChangesOnlyThroughTheSpinWithinTheListed) {
    ConsultationOptions options;
    modals.expect("OpConsul", [](QWidget& dialog) {
        EXPECT_FALSE(enabled(dialog, "ChExclou"));
        EXPECT_FALSE(enabled(dialog, "OpNotesPunts(0)"));
        // Clicking TxNum must not leave the focus there: it ends on ChPunts, so the typed 7 never
        // reaches the number.
        QTest::mouseClick(&find(dialog, "TxNum"), Qt::LeftButton);
        processEvents();
        EXPECT_EQ(focusedName(dialog), "ChPunts");
        type(dialog, "7");
        EXPECT_EQ(shown(dialog, "TxNum"), "");

        click(dialog, "VsNumUp");
        EXPECT_EQ(shown(dialog, "TxNum"), "1");
        EXPECT_TRUE(enabled(dialog, "ChExclou"));
        EXPECT_TRUE(enabled(dialog, "OpNotesPunts(1)"));
        click(dialog, "OpNotesPunts(1)");
        // From 1 the four clicks give 2, 3, 3, 3, so the last two prove the cap at the three
        // listed.
        for (int n = 0; n < 4; ++n)
            click(dialog, "VsNumUp");
        EXPECT_EQ(shown(dialog, "TxNum"), "3");
        // All three competitions count: no result choice, but a gymnast may still be left out.
        EXPECT_TRUE(enabled(dialog, "ChExclou"));
        EXPECT_FALSE(enabled(dialog, "OpNotesPunts(0)"));
        EXPECT_FALSE(enabled(dialog, "OpNotesPunts(1)"));
        // Disabling the choice keeps its tick, which is why byApparatus is still true after
        // accepting.
        EXPECT_TRUE(ticked(dialog, "OpNotesPunts(1)"));
        EXPECT_EQ(find<QCheckBox>(dialog, "ChExclou").text(),
                  "Exclude gymnasts  that have participated in less than 3  Competitions");
        // From 3 this gives 2, 1, 1, 1: once set, N does not go back to empty.
        for (int n = 0; n < 4; ++n)
            click(dialog, "VsNumDown");
        EXPECT_EQ(shown(dialog, "TxNum"), "1");
        click(dialog, "VsNumUp");
        click(dialog, "BtAcord");
    });
    OpConsul(desktop, options, 3).exec();
    EXPECT_EQ(options.TxNum, "2");
    EXPECT_TRUE(options.byApparatus);
}

TEST_F(OptionsDialog, ThresholdsAreNormalisedAndRelabelled) {
    ConsultationOptions options;
    modals.expect("OpConsul", [](QWidget& dialog) {
        EXPECT_EQ(shown(dialog, "LbPerMax"), "Of 80% to 99% The Score D and their % will print in Bold.");
        EXPECT_EQ(find(dialog, "LbSup").size(), find(dialog, "TxPerMax").size()) << "the last band's box";
        fill(dialog, "TxPerMin", "");
        // Enter leaves the box just as Tab does, and leaving it turns the empty text into 0%.
        type(dialog, "\n");
        EXPECT_EQ(focusedName(dialog), "TxPerMax");
        EXPECT_EQ(shown(dialog, "TxPerMin"), "0%");
        EXPECT_TRUE(shown(dialog, "LbPerMin").startsWith("Of 0% to 0% "));
        // The middle band starts one above the low threshold, here 0 + 1.
        EXPECT_TRUE(shown(dialog, "LbPerMax").startsWith("Of 1% to 99% "));
        // The x is dropped and three digits of 1234 are kept, giving 123%; the open band then
        // starts at 124%.
        type(dialog, "12x34");
        type(dialog, "\t");
        EXPECT_EQ(shown(dialog, "TxPerMax"), "123%");
        EXPECT_EQ(shown(dialog, "LbSup"), "124%");
        EXPECT_EQ(shown(dialog, "LbMes"), "Of 124% from now on. The Score D and  their % will print normal.");
        // No Tab or Enter follows, so accepting must itself turn 5 into 5%.
        fill(dialog, "TxPerMin", "5");
        click(dialog, "BtAcord");
    });
    OpConsul(desktop, options, 2).exec();
    EXPECT_EQ(options.TxPerMin, "5%");
    EXPECT_EQ(options.TxPerMax, "123%");
}

TEST_F(OptionsDialog, CancelKeepsTheOptionsAsTheyWere) {
    ConsultationOptions options;
    // With 2 of 3 listed, ChExclou and the result choice are enabled, so the clicks below really
    // change something.
    options.TxNum = "2";
    const ConsultationOptions before = options;
    modals.expect("OpConsul", [](QWidget& dialog) {
        for (const char* box : {"ChPunts", "ChValor", "ChDuplicar", "ChMarcar", "OpEquips(1)", "ChPerMillor",
                                "ChExclou", "OpNotesPunts(1)"})
            click(dialog, box);
        click(dialog, "VsNumDown");
        fill(dialog, "TxPerMin", "50");
        type(dialog, "\t");
        click(dialog, "BtAnular");
    });
    OpConsul(desktop, options, 3).exec();
    EXPECT_EQ(options, before);
}

TEST_F(OptionsDialog, BoxesFollowTheirSwitchesAndKeepTheirValues) {
    ConsultationOptions options;
    // One box off and its neighbour on shows that each tick is kept, not reset, while ChPunts is
    // off.
    options.ChPuntsApa = false;
    modals.expect("OpConsul", [&](QWidget& dialog) {
        click(dialog, "ChPunts");
        EXPECT_FALSE(enabled(dialog, "ChPuntsCate"));
        EXPECT_FALSE(enabled(dialog, "ChPuntsApa"));
        EXPECT_TRUE(ticked(dialog, "ChPuntsCate"));
        EXPECT_FALSE(ticked(dialog, "ChPuntsApa"));
        click(dialog, "ChPunts");
        EXPECT_TRUE(enabled(dialog, "ChPuntsCate"));
        EXPECT_TRUE(enabled(dialog, "ChPuntsApa"));

        click(dialog, "ChPercent");
        for (const char* control : {"TxPerMin", "TxPerMax", "BtPercent"})
            EXPECT_FALSE(enabled(dialog, control)) << control;
        EXPECT_TRUE(enabled(dialog, "ChPerMillor"));
        // Switched on again because BtPercent is disabled while ChPercent is off.
        click(dialog, "ChPercent");
        // Queued from inside the running script, since BtPercent opens a second modal window on
        // top of this one. That window has to close before the outer script can go on to BtAcord.
        modals.expect("OpConCate", [](QWidget& values) {
            EXPECT_EQ(values.windowTitle(), "Score D");
            values.close();
        });
        click(dialog, "BtPercent");
        click(dialog, "BtAcord");
    });
    OpConsul(desktop, options, 2).exec();
    EXPECT_TRUE(options.ChPunts);
    EXPECT_FALSE(options.ChPuntsApa);
}

} // namespace
} // namespace brivol::consultations
