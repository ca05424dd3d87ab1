/*
 * Drives the organizer window as an operator would, by menu actions, keys and mouse clicks, and
 * checks the list, the side tabs, the desk, the settings and the stored tables. A test usually
 * fills the competition and the settings first and then calls open(), which reloads the program's
 * state and builds a new window. Changes made to the settings while the window is open are
 * followed by reactivate(), since an activation is when they are taken up. Two derived fixtures
 * add a desk that records its calls and helpers for the checklist.
 */
#include "organizer_test.h"
#include "ranking/ranks.h"
#include "scoring/windows/judging_desk.h"
#include "support/restricted_file.h"
#include "ui/units.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace brivol::organizer {
namespace {

using enum Apparatus;
using samples::addEntry;
using testing::HasSubstr;

using OrganizerWindow = OrganizerTest;

TEST_F(OrganizerWindow, ClosingRanksByRoleAndByWhatHasChanged) {
    addEntry(file, {"Ana", "Junior", "Vic", {{Aro, "9"}}});
    file.insert("PenEquip", {{"Club", "Vic"}, {"VarPen", "00.500"}});
    // With nothing changed, a stand-alone terminal leaves the ranks alone while the control
    // terminal still ranks. Locked marks keep both from ranking even after a change, and an
    // apparatus terminal does not rank although results have changed.
    const struct {
        TerminalRole role;
        bool locked, changed, ranks;
    } cases[] = {
        {TerminalRole::StandAlone, false, false, false}, {TerminalRole::StandAlone, false, true, true},
        {TerminalRole::StandAlone, true, true, false},   {TerminalRole::Control, false, false, true},
        {TerminalRole::Control, true, true, false},      {TerminalRole::Apparatus, false, true, false}};
    for (const auto& [role, locked, changed, ranks] : cases) {
        OrganizerOptions{.Terminal = role, .NoModificarNotes = locked}.write(pc.settings);
        open();
        // Ranked once since it was opened, as in the middle of a day.
        ASSERT_TRUE(ranking::rankOpenFile(pc.station));
        // Empties the two columns so that a ranking at the closing can be told by their being
        // filled again. A file without ranks is ranked at its first closing even with nothing
        // changed, as the next test shows, so this comes after a first ranking.
        file.execute("UPDATE gim SET RanTot = NULL, PenEquip = NULL");
        pc.state().HiHaCanviResultats = changed;
        window->close();
        // Ana is alone in her category, so a ranking gives her place 1, and 00.500 is the penalty
        // of her club Vic copied from the PenEquip table. Without a ranking both columns stay
        // NULL, which reads as an empty text.
        EXPECT_EQ(stored("SELECT RanTot || ' ' || PenEquip FROM gim"), ranks ? "1 00.500" : "");
        // The flag is down after the closing in every case, also where it was raised and the role
        // or the lock kept the ranks from being made.
        EXPECT_FALSE(pc.state().HiHaCanviResultats);
    }
}

TEST_F(OrganizerWindow, TheFirstClosingRanksAFileLeftWithScoresButNoRanks) {
    // A score stored by a run that ended before its organizer closed, and so never ranked.
    addEntry(file, {"Ana", "Junior", "", {{Aro, "9"}}});
    // Nothing here raises HiHaCanviResultats, so the missing rank has to be made good without that
    // flag.
    file.execute("UPDATE gim SET RanTot = NULL");
    OrganizerOptions{.Terminal = TerminalRole::StandAlone}.write(pc.settings);
    open();
    window->close();
    EXPECT_EQ(stored("SELECT RanTot FROM gim"), "1");

    // One that can only be read is not tried, and so says nothing at its closing.
    file.execute("UPDATE gim SET RanTot = NULL");
    {
        // Lasts until the end of the block, so the query after it reads the file with its
        // restriction lifted.
        const test::RestrictedFile restricted(file.path(), test::readOnly);
        open();
        // Drops whatever the opening had to say about the file, so that the check below concerns
        // the closing alone.
        pc.prompts.take();
        EXPECT_TRUE(window->close());
        EXPECT_TRUE(pc.prompts.take().empty());
    }
    EXPECT_EQ(stored("SELECT RanTot FROM gim"), "");
}

TEST_F(OrganizerWindow, AFailedRankingIsReportedAndStaysDue) {
    addEntry(file, {"Ana", "Junior", "", {{Aro, "9"}}});
    open();
    pc.state().HiHaCanviResultats = true;
    // Set after open(), so that the opening itself works and the ranking at the closing is what
    // fails.
    test::failWrites(file, "gim");
    // The failure gives one message but does not hold the window open. The flag stays up, so the
    // ranking is still due.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(pc.prompts.take().size(), 1U);
    EXPECT_TRUE(pc.state().HiHaCanviResultats);
}

TEST_F(OrganizerWindow, AFailedLoadCanBeRetriedOrGivenUp) {
    addEntry(file, {"Ana"});
    // Optional, so that the lock can be taken when the window is ready and released later from
    // inside the answer to the prompt.
    std::optional<test::FileLock> lock;
    // Passed to open() as its preparation, so the file is locked after the window is built and
    // before it is shown. The load that meets the lock is therefore the one made while showing.
    const auto lockFile = [&](Form2&) { lock.emplace(file, test::FileLock::Blocks::Everyone); };
    // The lock goes away as Retry is answered, so the second attempt finds the file free and lists
    // Ana.
    pc.prompts.answer(Answer::Retry, [&] { lock.reset(); });
    open(lockFile);
    EXPECT_THAT(pc.prompts.takeText().toStdString(), testing::StartsWith("MANTEN_LOAD3260 "));
    EXPECT_EQ(listed(), "Ana");
    window->close();

    // No release comes with this answer. The file stays locked, and giving up leaves the window
    // hidden.
    pc.prompts.answer(Answer::Abort);
    EXPECT_FALSE(open(lockFile).isVisible());
    pc.prompts.take();
}

TEST_F(OrganizerWindow, SizesAndTheRowAreRememberedWithinTheirLimits) {
    addEntry(file, {"Ana"});
    addEntry(file, {"Bea"});
    // Widths are kept in twips, 15 to a pixel: the 10 pixels set below are saved as 150. So 900
    // asks for 60 pixels and is raised to 107, and a row height of 100, under 7 pixels, is raised
    // to 16.
    pc.settings.set("LlistatCompe/WNom", "900");
    pc.settings.set("LlistatCompe/WCat", "1500.5");
    pc.settings.set("LlistatCompe/RowH", "100");
    open();
    EXPECT_EQ(list().columnWidth(NameColumn), 107);
    EXPECT_EQ(list().uniformRowHeight(), 16);
    // Narrower than the limit, yet saved as it is. The limit is applied when the width is read,
    // and the next opening shows 25 pixels.
    list().setColumnWidth(NumberColumn, 10);
    press(Qt::Key_Down);
    window->close();
    EXPECT_EQ(pc.settings.text("LlistatCompe/WNum"), "150");
    EXPECT_EQ(pc.settings.text("LlistatCompe/WCat"), "1500");
    EXPECT_EQ(pc.settings.text("LlistatCompe/PnClasTab"), "1");

    // The row is captured while the argument is built, before open() reloads the state, and is put
    // back before the window is shown. The Down key had moved from Ana in row 0 to Bea in row 1.
    open([this, row = pc.state().PosicioLlistat](Form2&) { pc.state().PosicioLlistat = row; });
    EXPECT_EQ(list().columnWidth(NumberColumn), 25);
    EXPECT_EQ(list().currentRow(), 1);
}

TEST_F(OrganizerWindow, PermissionsTakeEffectAtTheNextActivation) {
    addEntry(file, {"Ana"});
    // The judges' command is given something to run, so that the first letter below depends on the
    // permissions.
    open([](Form2& form) { form.serve(Command::Judges, [] {}); });
    // One letter for each action, in the order of the names, so a case reads by position: in
    // "YYYYYYY-Y" the eighth, MnuFitxerVeri, is the one that locked marks disable.
    const auto enabled = [&] {
        QString flags;
        for (const char* name :
             {"MnuFitxerJutges", "TbManten(3)", "MnuBlocAfegir", "TbManten(17)", "MnuOpcionsCol",
              "TbManten(29)", "MnuOpcionsOcultar", "MnuFitxerVeri", "MnuFitxerImportar"})
            flags += action(name).isEnabled() ? 'Y' : '-';
        return flags;
    };
    const std::pair<OrganizerOptions, const char*> cases[] = {
        {{}, "YYYYYYYYY"},
        {{.Terminal = TerminalRole::Control}, "Y--YYYYY-"},
        {{.NoModificarNotes = true}, "YYYYYYY-Y"},
        {{.denied = {Permission::ListOptions}}, "Y----YY--"},
        {{.denied = {Permission::Judges, Permission::Exit}}, "-YYYY-YYY"}};
    for (const auto& [options, expected] : cases) {
        options.write(pc.settings);
        // The options were written to the settings alone; the open window takes them up when it
        // becomes active again.
        reactivate();
        EXPECT_EQ(enabled(), expected);
    }
    // The last case denies Permission::Exit and is still in force, so the window refuses to close.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(pc.settings.text("LlistatCompe/ControlTareas"), "False");
    EXPECT_FALSE(test::find(*window, "PnClas").isVisible());
}

TEST_F(OrganizerWindow, EachSideTabClosesFromItsCrossAndTheScoreboardOneStaysWithoutListOptions) {
    addEntry(file, {"Ana"});
    pc.settings.set("LlistatCompe/Editor", "True");
    OrganizerOptions{.Monitor = true, .denied = {Permission::ListOptions}}.write(pc.settings);
    open();
    auto& tabs = test::find<QTabWidget>(*window, "PnClas");
    // Captions of the visible tabs in their order. Hidden tabs stay in the widget and keep their
    // index, so they have to be skipped here.
    const auto shownTabs = [&] {
        QStringList captions;
        for (int index = 0; index < tabs.count(); ++index) {
            if (tabs.isTabVisible(index))
                captions << tabs.tabText(index);
        }
        return captions.join(',');
    };
    // Without the list options the scoreboard's tab is still shown, and its stored choice is still
    // True.
    EXPECT_EQ(shownTabs(), "Panel");
    EXPECT_EQ(pc.settings.text("LlistatCompe/Editor"), "True");

    OrganizerOptions{.Monitor = true}.write(pc.settings);
    pc.settings.set("LlistatCompe/ControlTareas", "True");
    reactivate();
    ASSERT_EQ(shownTabs(), "Tasks,Panel");
    // The index counts hidden tabs too, so it can differ from the place in shownTabs(). The two
    // iota views are temporaries, but their iterators hold plain values and may be compared and
    // subtracted after the views are gone.
    const int panel = int(std::ranges::find_if(std::views::iota(0, tabs.count()),
                                               [&](int index) { return tabs.tabText(index) == "Panel"; }) -
                          std::views::iota(0, tabs.count()).begin());
    QTest::mouseClick(tabs.tabBar()->tabButton(panel, QTabBar::RightSide), Qt::LeftButton);
    EXPECT_EQ(shownTabs(), "Tasks");
    EXPECT_EQ(tabs.tabText(tabs.currentIndex()), "Tasks");
    // Closing a tab by its cross is stored as the operator's choice, so it would stay closed at
    // the next opening.
    EXPECT_EQ(pc.settings.text("LlistatCompe/Editor"), "False");
    EXPECT_EQ(pc.settings.text("LlistatCompe/Classificacions"), "False");
}

TEST_F(OrganizerWindow, AScoreboardWithAScreenOfItsOwnShowsItsTabUntilItIsClosed) {
    addEntry(file, {"Ana"});
    // Editor has no stored value at first, so the tick follows Monitor. The round without a screen
    // must not leave a stored False behind, or the second round would open unticked.
    for (const bool monitor : {false, true}) {
        pc.settings.set("LlistatCompe/Monitor", int(monitor));
        open();
        EXPECT_EQ(action("MnuOpcionsEditor").isChecked(), monitor);
        window->close();
    }
    // Monitor is still 1 from the last round, so an explicit False is shown to win over the
    // screen.
    pc.settings.set("LlistatCompe/Editor", "False");
    open();
    EXPECT_FALSE(action("MnuOpcionsEditor").isChecked());
}

TEST_F(OrganizerWindow, TheScoreboardTabIsOfferedOnlyWithTheHallsScreenAndEntries) {
    addEntry(file, {"Ana"});
    pc.settings.setFlagText("LlistatCompe/Editor", true);
    open();
    // Sums up the menu entry and the tab in one text. The tab is recognised by its containing
    // PnPanel, not by caption or position, so a renamed or moved tab is still found.
    const auto offered = [&] {
        QAction& menu = action("MnuOpcionsEditor");
        const auto& tabs = test::find<QTabWidget>(*window, "PnClas");
        bool shown = false;
        for (int tab = 0; tab < tabs.count(); ++tab)
            shown |=
                tabs.isTabVisible(tab) && tabs.widget(tab)->isAncestorOf(&test::find(*window, "PnPanel"));
        return QString(menu.isEnabled() ? "enabled" : "disabled") + (menu.isChecked() ? " ticked" : "") +
               (shown ? " shown" : "");
    };
    // Editor is True, but there is no Monitor setting yet, and the choice alone neither ticks the
    // menu nor shows the tab.
    EXPECT_EQ(offered(), "disabled");

    pc.settings.set("LlistatCompe/Monitor", 1);
    reactivate();
    EXPECT_EQ(offered(), "enabled ticked shown");
    // The choice stays for the next time the hall's screen is there.
    pc.settings.set("LlistatCompe/Monitor", 0);
    reactivate();
    EXPECT_EQ(offered(), "disabled");
    EXPECT_EQ(pc.settings.text("LlistatCompe/Editor"), "True");

    pc.settings.set("LlistatCompe/Monitor", 1);
    // Monitor is back at 1, so the missing entries are the one reason left for the tab to go.
    file.execute("DELETE FROM gim");
    reactivate();
    EXPECT_EQ(offered(), "disabled");
}

TEST_F(OrganizerWindow, TheScoreboardTabsCategoryFollowsEachEntryOnTheDesk) {
    addEntry(file, {"Ana", "Junior"});
    addEntry(file, {"Bea", "senior"});
    addEntry(file, {"Cris", ""});
    prepareForMarks();
    pc.settings.setFlagText("LlistatCompe/Editor", true);
    pc.settings.set("LlistatCompe/Monitor", 1);
    open();
    const auto& category = test::find<QComboBox>(*window, "CbCatePanel");
    QStringList followed;
    // Starts with the second entry because the list opens on Ana: each of the first two loads then
    // has to change the category. Entry 3 has none and keeps Junior from the load before.
    for (const int Dorsal : {2, 1, 3}) {
        window->judgingDesk().load(Dorsal, {});
        followed << category.currentText();
    }
    // One without a category leaves the choice as it was.
    EXPECT_EQ(followed.join(','), "senior,Junior,Junior");
}

TEST_F(OrganizerWindow, TheRegisterLeavesTheSidePanelTheRoomItsTabsNeed) {
    addEntry(file, {"Ana"});
    prepareForMarks();
    for (const char* shown : {"Editor", "RegistreNotes"})
        pc.settings.setFlagText(QString("LlistatCompe/") + shown, true);
    pc.settings.set("LlistatCompe/Monitor", 1);
    // Brings the scoreboard's tab to the front. The heights below mean something only while
    // PnPanel is visible, which is asserted first.
    pc.settings.set("LlistatCompe/PnClasTab", 2);
    open();
    window->setGeometry(0, 0, 1366, 768);
    test::processEvents();
    ASSERT_TRUE(test::find<QWidget>(*window, "SgRot").isVisible());
    // However far the operator drags the bar, the scoreboard's buttons are not drawn over one another.
    auto& bar = test::find<QSplitter>(*window, "PnRot");
    // Asks for almost the whole height for the lower pane. The splitter has to hold back enough
    // for the upper one's minimum, and the lower pane must still keep 1500 twips, about 100 pixels
    // at 96 dots per inch.
    bar.setSizes({1, 2000});
    test::processEvents();
    const QWidget& tab = test::find<QWidget>(*window, "PnPanel");
    ASSERT_TRUE(tab.isVisible());
    EXPECT_GE(tab.height(), tab.minimumSizeHint().height());
    EXPECT_GE(bar.sizes().at(1), ui::pixelsFromTwips(1500));
}

TEST_F(OrganizerWindow, ShortcutsWorkFromATextBox) {
    // A text box of the test's own, added before the window is shown. The form is its parent and
    // deletes it.
    open([](Form2& form) { (new QLineEdit(&form))->setObjectName("Box"); });
    test::focus(*window, "Box");
    type("12");
    press(Qt::CTRL | Qt::Key_D);
    EXPECT_EQ(pc.state().OrdreLlistat, ListOrder::Number);
    // Ctrl+C means copy inside a QLineEdit, so without the window's claim on the shortcut the box
    // would swallow it and Form8 would not open.
    modals.expect("Form8", [](QWidget& dialog) { test::click(dialog, "BtCancelar"); });
    press(Qt::CTRL | Qt::Key_C);
}

/// A competition that takes marks, with a desk that only records what it is asked.
class OrganizerWithDesk : public OrganizerTest {
protected:
    // Opens the window from the constructor, after the competition has what the desk needs. The
    // recording hooks are put in before the window is shown, and the members they use already hold
    // their initial values by then.
    OrganizerWithDesk() {
        addEntry(file, {"Ana"});
        addEntry(file, {"Bea"});
        prepareForMarks();
        open([this](Form2& form) {
            form.desk() = {
                .NotaPendent = [this] { return pending; },
                .AceptarNota =
                    [this](bool mayStep) {
                        calls << (mayStep ? "accept and step" : "accept");
                        // An accepted score is no longer pending, while a refused one stays so and
                        // will be asked about again.
                        pending = refuses;
                    },
                .showsSheet = [] { return true; },
                .entryChosen =
                    [this](int Dorsal, std::optional<Apparatus> apparatus) {
                        // Written as number/apparatus, with 0 when the chosen column belongs to no
                        // apparatus.
                        calls << QString("load %1/%2").arg(Dorsal).arg(apparatus ? int(*apparatus) : 0);
                    }};
            form.serve(Command::Groups, [this] { calls << "groups"; });
        });
    }

    // Empties the record as it reads it, so each check sees the calls made since the one before.
    QString takeCalls() { return std::exchange(calls, {}).join(','); }

    bool pending = false;
    bool refuses = false;
    QStringList calls;
};

TEST_F(OrganizerWithDesk, APendingScoreIsAcceptedBeforeAnyCommandButNotByAnActivation) {
    pending = true;
    reactivate();
    // With a score pending the list refuses to change row, and it does so without asking the desk
    // to accept.
    EXPECT_FALSE(list().moveToRow(1));
    EXPECT_EQ(takeCalls(), "");

    trigger("TbManten(8)");
    // Plain "accept" means that mayStep was false: a command takes the score in without letting
    // the desk go on to the next one.
    EXPECT_EQ(takeCalls(), "accept");
    pending = true;
    trigger("MnuFitxerGrups");
    EXPECT_EQ(takeCalls(), "accept,groups");
    pending = true;
    // The signal is emitted by hand in place of popping the menu up. Opening the menu already
    // counts as a command and has the score accepted.
    emit test::find<QMenu>(*window, "MnuBloc").aboutToShow();
    EXPECT_EQ(takeCalls(), "accept");

    // The desk now keeps the score pending after each attempt, so F7 has to ask it once more.
    pending = refuses = true;
    trigger("TbManten(8)");
    EXPECT_EQ(takeCalls(), "accept");
    press(Qt::Key_F7);
    EXPECT_EQ(takeCalls(), "accept");
}

// Moving to Bea's row loads 2/0, as the name column has no apparatus. The number column adds
// nothing, the hoop column loads 2/2, and locate(), the program's own way of moving, loads
// nothing.
TEST_F(OrganizerWithDesk, OnlyTheUsersOwnMovesLoadTheDesk) {
    list().moveToRow(1);
    list().moveToColumn(NumberColumn);
    list().moveToColumn(columnOf(Aro));
    EXPECT_TRUE(list().locate(1));
    EXPECT_EQ(takeCalls(), "load 2/0,load 2/2");
}

TEST_F(OrganizerWithDesk, AScoreTypedIntoTheMaximizedListBringsTheDeskBack) {
    EXPECT_EQ(action("MnuOpcionsLlistat").text(), "&Maximize Listing");
    press(Qt::Key_F5);
    reactivate();
    EXPECT_FALSE(action("TbManten(11)").isChecked());
    list().moveToColumn(columnOf(Aro));
    type("99");
    EXPECT_TRUE(action("TbManten(11)").isChecked());
    EXPECT_FALSE(list().isRowChanged());
    // Two digits typed, two beeps, and no change to the row: the list does not take the score
    // itself but ticks TbManten(11) again.
    EXPECT_EQ(pc.prompts.beeps, 2);
}

class Checklist : public OrganizerTest {
protected:
    QListWidget& lines() { return test::find<QListWidget>(*window, "LsTareas"); }

    /// Clicks a line `x` pixels from its left edge.
    void click(int row, int x, bool twice = false) {
        // The click goes to viewport coordinates, so a line scrolled out of sight would not
        // receive it.
        lines().scrollToItem(lines().item(row));
        const QPoint point(x, lines().visualItemRect(lines().item(row)).center().y());
        QTest::mouseClick(lines().viewport(), Qt::LeftButton, {}, point);
        if (twice)
            QTest::mouseDClick(lines().viewport(), Qt::LeftButton, {}, point);
    }
    // At 100 pixels the click falls on the text, well clear of the tick box that the tests hit at
    // 8.
    void doubleClick(int row) { click(row, 100, true); }
};

TEST_F(Checklist, TicksAreTheCompetitionsAndSurviveClosedSections) {
    // Starts without stored ticks, so the values read back come from the clicks below.
    file.execute("DELETE FROM Tasques");
    open();
    ASSERT_EQ(lines().count(), 25);
    EXPECT_EQ(lines().item(21)->text(), "Configure computer of BALL");
    click(3, 100);
    press(Qt::Key_Space);
    click(2, 8);
    // Reads as -1 for the third line followed by 0 for the fourth. The click on the box ticks its
    // line, while a click on the text and then the space bar leave theirs unticked.
    EXPECT_EQ(stored("SELECT [3] || [4] FROM Tasques"), "-10");

    // Closing a section moves the next title up, so the three titles are met at rows 0, 1 and 2 in
    // turn. Reopening the first brings back its 12 lines, 3 + 12 = 15, with the tick still there.
    for (const int title : {0, 1, 2})
        doubleClick(title);
    EXPECT_EQ(lines().count(), 3);
    doubleClick(0);
    EXPECT_EQ(lines().count(), 15);
    EXPECT_EQ(lines().item(2)->checkState(), Qt::Checked);

    // The click would untick the line, but the change cannot be stored. One message is given and
    // the line stays ticked, in step with the file.
    test::failWrites(file, "Tasques");
    click(2, 8);
    EXPECT_EQ(pc.prompts.take().size(), 1U);
    EXPECT_EQ(lines().item(2)->checkState(), Qt::Checked);
}

TEST_F(Checklist, OnlyALineThatLeadsSomewhereOffersADoubleClick) {
    open();
    click(3, 100);
    EXPECT_EQ(label("SpTareas"), "Apparatuses Groups");
    window->serve(Command::CategoryApparatus, [] {});
    for (const auto& [task, offers] : {std::pair{1, true}, {10, false}, {15, false}, {25, true}, {4, true}}) {
        click(task - 1, 100);
        EXPECT_EQ(label("SpTareas").startsWith("{double click}"), offers) << task;
    }
    EXPECT_EQ(label("SpTareas"), "{double click} Direct access - Apparatuses Groups");
}

TEST_F(Checklist, ALineRunsItsCommandWhenPermittedAndPrintingRanksFirst) {
    addEntry(file, {"Ana", "Junior", "", {{Aro, "9"}}});
    OrganizerOptions{.Terminal = TerminalRole::Control, .denied = {Permission::Judges}}.write(pc.settings);
    QStringList ran;
    open([&](Form2& form) {
        form.serve(Command::Judges, [&] { ran << "judges"; });
        form.serve(Command::Passage, [&] { ran << "passage"; });
        // Reads the rank at the moment the print command runs, so the 1 shows that the ranking was
        // there before printing began.
        form.serve(Command::PrintClassification, [&] { ran << stored("SELECT RanTot FROM gim"); });
    });
    for (const int task : {7, 10, 12, 16})
        doubleClick(task - 1);
    // Four lines are double-clicked and two commands run. The judges' one is denied and leaves no
    // trace.
    EXPECT_EQ(ran.join(','), "passage,1");
}

TEST_F(Checklist, ANetworkLineSetsUpTheTerminalOfItsApparatus) {
    open();
    modals.expect("Restring", [&](QWidget& dialog) {
        // While the dialog is open the settings still hold the defaults; the terminal's options
        // are checked after it has closed.
        EXPECT_EQ(OrganizerOptions::read(pc.settings), OrganizerOptions());
        test::click(dialog, "BtSortir");
    });
    doubleClick(21);
    const OrganizerOptions& options = window->options();
    EXPECT_EQ(options.Terminal, TerminalRole::Apparatus);
    EXPECT_TRUE(options.PasarOrdrePas && options.NoModificarNotes && options.Solicitar);
    // One fewer than all permissions, with Exit allowed, means that everything except leaving the
    // program is denied.
    EXPECT_EQ(options.denied.size(), allPermissions.size() - 1);
    EXPECT_TRUE(options.allows(Permission::Exit));
    // Row 21 is the line for the ball, so of the score columns, the total included, Pilota alone
    // stays visible.
    for (int column = FirstScoreColumn; column <= TotalColumn; ++column)
        EXPECT_EQ(list().isColumnHidden(column), column != columnOf(Pilota));
}

class OrganizerInCatalan : public OrganizerTest {
protected:
    // The language goes to the base class, so it is already set when open() builds the window and
    // its headings.
    OrganizerInCatalan() : OrganizerTest({.language = Language::Catalan}) {}
};

TEST_F(OrganizerInCatalan, LongHeadingsAreShortened) {
    open();
    EXPECT_EQ(list().column(BirthDateColumn).caption, "Data naixe.");
    EXPECT_EQ(list().column(columnOf(Mans)).caption, "M.Lliures");
    EXPECT_THAT(window->windowTitle().toStdString(), HasSubstr("Brivol RG - [Organitza"));
}

TEST_F(OrganizerWindow, TheScoreboardTabShownByTheSettingsOffersTheCategoriesInUse) {
    addEntry(file, {"Ana", "Junior"});
    pc.settings.setFlagText("LlistatCompe/Editor", true);
    pc.settings.set("LlistatCompe/Monitor", 1);
    open();
    const auto& categories = test::find<QComboBox>(*window, "CbCatePanel");
    // All items in their order, so a category repeated or out of place would show in the text.
    const auto offered = [&] {
        QStringList items;
        for (int item = 0; item < categories.count(); ++item)
            items << categories.itemText(item);
        return items.join(',');
    };
    EXPECT_EQ(offered(), "(All),Junior");
    EXPECT_EQ(categories.currentText(), "Junior") << "that of the list's current entry";
    // An entry that came meanwhile is offered at the next activation, and the choice stays.
    addEntry(file, {"Bea", "Senior"});
    reactivate();
    EXPECT_EQ(offered(), "(All),Junior,Senior");
    EXPECT_EQ(categories.currentText(), "Junior");
}

} // namespace
} // namespace brivol::organizer
