/*
 * Checks the editing of a list's layout without any window. fillListForm turns the stored Llistats
 * rows into a ListLayoutForm, a test changes the form as a user would, saveListLayout writes it
 * back, and the rows are read again from the store. The individual and the team list share that
 * table but have width rows of their own, so saving one must leave the other's alone.
 * putBuiltInList works on the form alone, and the list settings are kept apart from the store.
 */
#include "scoreboard/list_layout_editing.h"
#include "scoreboard/placement.h"
#include "support/test_computer.h"

namespace brivol::scoreboard {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class ListLayout : public testing::Test {
protected:
    // Each test starts from a newly generated store, and the numbers expected below are its
    // built-in values.
    ListLayout() { generateLayoutStore(pc.station.folder(), pc.station.access()); }

    Database store() { return pc.station.open(layoutStorePath(pc.station.folder())); }
    LayoutRows stored() {
        return readLayout(pc.station.folder(), pc.station.access(), LayoutTable::Llistats);
    }
    const LayoutRow& storedRow(const LayoutRows& rows, const QString& key) {
        // The key has to be among the rows, as the result of the search is used unchecked. The
        // reference points into the caller's rows, which must outlive it.
        return *std::ranges::find(rows, key, &LayoutRow::NomObjecte);
    }
    ListLayoutForm filled(bool teams) {
        // The kind of list is set before the fill, which goes by it when choosing the format rows
        // and the widths.
        ListLayoutForm form{.teams = teams};
        fillListForm(form, stored());
        return form;
    }
    void save(ListLayoutForm& form) {
        Database file = store();
        saveListLayout(file, form);
    }

    test::TestComputer pc;
};

TEST_F(ListLayout, TheFillSharesTheBodyRowAndLeavesOutTheInitialsOfATeamList) {
    const ListLayoutForm individual = filled(false);
    // The headings are addressed by place from here on: 0 is the logo, 1 'Sub', 5 the competition
    // and 6 the free text.
    ASSERT_EQ(individual.SgLlistat.size(), 7);
    EXPECT_EQ(individual.SgLlistat.at(5).NomObjecte, lists::Compe);
    EXPECT_EQ(individual.TxPrede, "Free Text");
    EXPECT_EQ(individual.SpCFontLl, 4194304);
    ASSERT_EQ(individual.SgLlistat2.size(), 3);
    // Height, width and rows per page come from "Llistat2", the rest from "Llistat".
    EXPECT_EQ(individual.SgLlistat2[0], (ListFormatRow{.key = "Llistat",
                                                       .Left = 100,
                                                       .Top = 2650,
                                                       .Height = 9000,
                                                       .Width = 18900,
                                                       .File = 7,
                                                       .Size = 48,
                                                       .Font = "Arial Narrow",
                                                       .Visible = true,
                                                       .CFont = 16777215}));
    // The initials have a tick and nothing else, so the other fields stay unset instead of being
    // 0.
    EXPECT_EQ(individual.SgLlistat2[1], (ListFormatRow{.key = "Fed", .Visible = true}));
    EXPECT_EQ(individual.SgLlistat2[2],
              (ListFormatRow{.key = "Flags", .Height = 1000, .Width = 1700, .Visible = true}));
    // The widths are percentages for rank, name, team and total: 13 + 48 + 20 + 19 = 100.
    EXPECT_THAT(individual.TxPercent, ElementsAre("13", "48", "20", "19"));

    const ListLayoutForm teams = filled(true);
    ASSERT_EQ(teams.SgLlistat2.size(), 2);
    // Without the row for the initials the flags move up from place 2 to place 1.
    EXPECT_EQ(teams.SgLlistat2[1].key, "Flags");
    EXPECT_THAT(teams.TxPercent, ElementsAre("15", "65", "20", ""));
}

TEST_F(ListLayout, TheRefillKeepsWhatTheNewStoreLacks) {
    ListLayoutForm form = filled(false);
    // Place 2 is the width kept in the EquI row. That row is taken out below, so the fill finds
    // nothing to replace the 33 with.
    form.TxPercent[2] = "33";
    LayoutRows rows = stored();
    std::erase_if(rows, [](const LayoutRow& row) { return row.NomObjecte == lists::EquI; });
    rows.at(1).Left = 4321;
    fillListForm(form, rows);
    EXPECT_EQ(form.SgLlistat.at(1).Left, 4321);
    EXPECT_EQ(form.SgLlistat2.size(), 3); // Filled anew, not added to.
    // The other three widths are read again from the store; just the one without a row keeps what
    // was typed.
    EXPECT_THAT(form.TxPercent, ElementsAre("13", "48", "33", "19"));

    fillListForm(form, {}); // A store without live rows.
    EXPECT_EQ(form.SgLlistat.at(1).Left, 4321);
}

TEST_F(ListLayout, TheSaveWritesHeadingsByPlaceAndTheRestByKey) {
    ListLayoutForm form = filled(false);
    LayoutRow& Sub = form.SgLlistat.at(1);
    Sub.Left.reset();   // Emptied: 0.
    Sub.Tamany.reset(); // Emptied: 0.
    Sub.Llarg = 500;
    Sub.Font.reset(); // Emptied: the stored face stays.
    Sub.CFons.reset();
    form.SgLlistat.at(0).Font = "DejaVu Serif"; // The logo has no face.
    form.SgLlistat.at(5).Font = "DejaVu Sans";
    // An emptied free text falls back to "Free Text", in the store as well as in the form, which
    // is why the save takes a form it can change.
    form.TxPrede.clear();
    ListFormatRow& body = form.SgLlistat2[0];
    body.Height = 7000;
    body.File.reset();
    body.Font.reset();
    // The body cannot be hidden: both of its stored rows are expected to be visible after the
    // save.
    body.Visible = false;
    form.SgLlistat2[1].Visible = false; // No initials: no flags either.
    // 10 + 50 + 0 + 30 is 90: the save takes an empty width as 0 and does not insist on a total of
    // 100.
    form.TxPercent = {"10", "50", "", "30"};
    save(form);

    EXPECT_EQ(form.TxPrede, "Free Text");
    const LayoutRows rows = stored();
    // The whole row is compared, so the fields not touched above have to come through unchanged,
    // and the background that was reset has to be stored as null.
    EXPECT_EQ(rows.at(1), (LayoutRow{.NomObjecte = "Sub",
                                     .Left = 0,
                                     .Top = 1100,
                                     .Tamany = 0,
                                     .Llarg = 500,
                                     .Bold = false,
                                     .Italic = false,
                                     .Under = false,
                                     .Font = "Arial Narrow",
                                     .CFont = 16777215,
                                     .Visible = true}));
    EXPECT_FALSE(rows.at(0).Font);
    EXPECT_EQ(rows.at(5).Font, "DejaVu Sans");
    EXPECT_EQ(rows.at(6).NomObjecte, "Free Text");
    const LayoutRow& Llistat = storedRow(rows, lists::Llistat);
    EXPECT_FALSE(Llistat.Font);
    EXPECT_TRUE(Llistat.Visible.value());
    const LayoutRow& Llistat2 = storedRow(rows, lists::Llistat2);
    // The second body row reuses general columns: the height is stored in Left and the rows per
    // page in Tamany, where the emptied number becomes 0.
    EXPECT_EQ(Llistat2.Left, 7000);
    EXPECT_EQ(Llistat2.Tamany, 0);
    EXPECT_TRUE(Llistat2.Visible.value());
    EXPECT_FALSE(storedRow(rows, lists::Fed).Visible.value());
    // The form still had the flags ticked; they are stored as hidden because the initials are.
    EXPECT_FALSE(storedRow(rows, lists::Flags).Visible.value());
    EXPECT_EQ(storedRow(rows, lists::NomI).Left, 50);
    EXPECT_EQ(storedRow(rows, lists::EquI).Left, 0);
    EXPECT_EQ(storedRow(rows, lists::NomE).Left, 65); // The other list keeps its widths.

    // A form that is as stored writes nothing.
    const QByteArray before = test::contentsOf(layoutStorePath(pc.station.folder()));
    ListLayoutForm again = filled(false);
    save(again);
    // The bytes are compared, not the values: SQLite counts changes in the file's header, so rows
    // rewritten with equal values would show up too.
    EXPECT_EQ(test::contentsOf(layoutStorePath(pc.station.folder())), before);
}

TEST_F(ListLayout, ATeamListKeepsTheInitialsAndTheWidthsOfTheIndividuals) {
    {
        // Hiding the initials stores the flags as hidden as well, so the team list below starts
        // with both switched off.
        ListLayoutForm individual = filled(false);
        individual.SgLlistat2[1].Visible = false;
        save(individual);
    }
    ListLayoutForm teams = filled(true);
    teams.SgLlistat2[1].Visible = true; // The flags.
    // A team list has three widths, so the 99 in the fourth place must not reach the store.
    teams.TxPercent = {"20", "60", "20", "99"};
    save(teams);

    const LayoutRows rows = stored();
    EXPECT_FALSE(storedRow(rows, lists::Fed).Visible.value());
    // The initials are still hidden, but they do not hold the flags back here, since a team list
    // has no row for them.
    EXPECT_TRUE(storedRow(rows, lists::Flags).Visible.value());
    EXPECT_EQ(storedRow(rows, lists::RanE).Left, 20);
    EXPECT_EQ(storedRow(rows, lists::TotE).Left, 20);
    EXPECT_EQ(storedRow(rows, lists::TotI).Left, 19);
}

TEST_F(ListLayout, AFailedSaveWritesNothing) {
    ListLayoutForm form = filled(false);
    // A heading is written before the flags row. Its change has already been made when the failure
    // comes and has to be rolled back.
    form.SgLlistat.at(1).Left = 1;
    form.SgLlistat2[2].Height = 2; // The flags row, the last but the widths.
    const QByteArray before = test::contentsOf(layoutStorePath(pc.station.folder()));
    Database file = store();
    // A temporary trigger belongs to this connection and leaves the store file untouched, so the
    // bytes can still be compared. The save has to run over the same connection to meet it.
    file.execute("CREATE TEMP TRIGGER failFlags BEFORE UPDATE ON Llistats WHEN old.NomObjecte = 'Flags' "
                 "BEGIN SELECT raise(ABORT, 'injected'); END");
    EXPECT_TRUE(test::failureOf([&] { saveListLayout(file, form); }));
    EXPECT_EQ(test::contentsOf(layoutStorePath(pc.station.folder())), before);
    EXPECT_EQ(form.SgLlistat.at(1).Left, 1); // What was typed stays.
}

// What one ratio sets: height, width and rows per page of the body, and the four widths of an
// individual list, which add up to 100 in each case, as in 15 + 40 + 24 + 21.
struct BuiltInCase {
    Ratio ratio;
    int height, width, rows;
    std::array<QString, 4> individual;
};

TEST_F(ListLayout, TheBuiltInLayoutsSetTheCellsTheyNameForEachRatio) {
    const BuiltInCase cases[] = {
        {Ratio::FourThree, 9000, 15000, 7, {"15", "40", "24", "21"}},
        {Ratio::SixteenNine, 9000, 18900, 7, {"13", "48", "20", "19"}},
        {Ratio::SixteenTen, 11000, 20000, 8, {"12", "50", "20", "18"}},
    };
    for (const BuiltInCase& each : cases) {
        SCOPED_TRACE(int(each.ratio));
        // The form is spoilt on purpose before the built-in layout goes in, so that each check
        // below tells a cell that was set from one that was left alone.
        ListLayoutForm form = filled(false);
        form.TxPrede = "Welcome";
        form.SgLlistat.at(6).NomObjecte = "Welcome";
        form.SgLlistat.at(6).Visible = true;
        form.SgLlistat.at(0).CFons = 255;
        form.SgLlistat2[0].Visible = false; // Not named: kept.
        form.SgLlistat2[1].Visible = false;
        form.SgLlistat2[2] = {.key = "Flags"};
        form.SpCFontLl = 255;
        putBuiltInList(form, each.ratio);

        // The text that was typed is kept; its row is merely hidden again.
        EXPECT_EQ(form.SgLlistat.at(6).NomObjecte, "Welcome");
        EXPECT_FALSE(form.SgLlistat.at(6).Visible.value());
        EXPECT_FALSE(form.SgLlistat.at(0).CFons);
        EXPECT_EQ(form.SgLlistat.at(5).Llarg, 36);
        const ListFormatRow& body = form.SgLlistat2[0];
        EXPECT_EQ(std::tuple(body.Height, body.Width, body.File),
                  std::tuple(each.height, each.width, each.rows));
        EXPECT_EQ(body.Size, 48);
        EXPECT_FALSE(body.Visible);
        EXPECT_TRUE(form.SgLlistat2[1].Visible);
        EXPECT_EQ(form.SgLlistat2[2],
                  (ListFormatRow{.key = "Flags", .Height = 1000, .Width = 1700, .Visible = true}));
        EXPECT_THAT(form.TxPercent, ElementsAreArray(each.individual));
        EXPECT_EQ(form.SpCFontLl, 4194304);
    }

    ListLayoutForm teams = filled(true);
    // The fourth width is not part of a team list, so the built-in layout passes it by and the 7
    // stays.
    teams.TxPercent[3] = "7";
    putBuiltInList(teams, Ratio::SixteenTen);
    EXPECT_EQ(teams.SgLlistat2[1].Height, 1000);
    EXPECT_THAT(teams.TxPercent, ElementsAre("15", "65", "20", "7"));
}

TEST_F(ListLayout, TheSettingsHaveTheirDefaults) {
    // Nothing has been written yet, so these are the values used for missing settings.
    EXPECT_EQ(readListSettings(pc.settings),
              (ListSettings{.TxPan = 15, .ChSiCat = false, .ChCentrar = true}));
    writeListSettings(pc.settings, {.TxPan = 12, .ChSiCat = true, .ChCentrar = false});
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalAuto"), "12");
    // The two ticks are stored as the texts "1" and "0".
    EXPECT_EQ(pc.settings.text("Pantalla/SiPassarCate"), "1");
    EXPECT_EQ(pc.settings.text("Pantalla/CentrarElements"), "0");
    EXPECT_EQ(readListSettings(pc.settings),
              (ListSettings{.TxPan = 12, .ChSiCat = true, .ChCentrar = false}));
}

} // namespace
} // namespace brivol::scoreboard
