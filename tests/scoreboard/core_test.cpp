/*
 * Checks what the scoreboard shows and when: stored layouts, the fit and paging of lists, the
 * clocks, the texts of a score, the choice of a sheet and the captions. Tests on Scoreboard have a
 * new competition at hand; those that need data add entries and sheets to it, rank them where
 * places matter, and compare what the reading functions return. Tests on Clock move the time
 * themselves, so nothing has to wait. The remaining ones pass plain values to a single function.
 */
#include "ranking/ranks.h"
#include "scoreboard/clocks.h"
#include "scoreboard/lists.h"
#include "scoreboard/placement.h"
#include "scoreboard/score_pane.h"
#include "support/test_computer.h"

namespace brivol::scoreboard {
namespace {

using enum Apparatus;
using samples::addEntry;
using samples::addSheet;
using testing::ElementsAre;
using namespace std::chrono_literals;

// googletest builds the fixture anew for each test, so the competition that one test fills is not
// the one that the next test sees.
class Scoreboard : public testing::Test {
protected:
    // Reads the station's folder again at each call. The first test counts on getting no rows
    // while there is no store yet.
    LayoutRows stored(LayoutTable table) {
        return readLayout(pc.station.folder(), pc.station.access(), table);
    }
    // One text per row. A label brings its own leading blank, as in " 1.-"; a row without a label
    // also starts with a blank, the one that joins it to the name.
    QStringList labels(const ListChoice& choice) {
        QStringList texts;
        for (const ListRow& row : readList(pc.station, choice))
            texts << row.label + ' ' + row.name + ' ' + row.score;
        return texts;
    }
    // Call it after the last entry is added: it works from what the file holds at that moment.
    void rank() { ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station)); }

    // Declared before `file`, whose initializer calls it.
    test::TestComputer pc;
    Database& file = pc.newCompetition();
};

TEST_F(Scoreboard, TheStoreIsGeneratedOnceWithTheBuiltInRowsAndReadByPosition) {
    EXPECT_TRUE(stored(LayoutTable::Notes).empty());
    generateLayoutStore(pc.station.folder(), pc.station.access());
    EXPECT_EQ(stored(LayoutTable::Notes), builtInLayout(LayoutTable::Notes));
    EXPECT_EQ(stored(LayoutTable::Llistats).size(), 18);
    EXPECT_EQ(stored(LayoutTable::Crono).size(), 4);
    Database store = pc.station.open(layoutStorePath(pc.station.folder()));
    EXPECT_EQ(store.queryValue("SELECT COUNT(*) FROM Recursos").toInt(), 0);

    // The live rows alone, and a store that is there already is left as it is.
    store.execute("UPDATE Crono SET NomRecurs = 'Other' WHERE NomObjecte = 'Linia'");
    // Had this made the store anew, Crono would have its four rows again. Three also shows that
    // reading passes over the row whose NomRecurs was changed.
    generateLayoutStore(pc.station.folder(), pc.station.access());
    EXPECT_EQ(stored(LayoutTable::Crono).size(), 3);

    // Rows are found by their position: 13 is NF, whose Left is 20500 at this ratio and 19000 in
    // the rows built without naming one.
    const LayoutRows notes = builtInLayout(LayoutTable::Notes, Ratio::SixteenTen);
    EXPECT_EQ(notes.at(13).NomObjecte, "NF");
    EXPECT_EQ(notes.at(13).Left, 20500);
    EXPECT_FALSE(notes.at(6).Visible.value());
    EXPECT_FALSE(notes.at(19).Visible.value());
}

TEST_F(Scoreboard, LayoutRowsReplaceOnlyTheValuesTheyHaveAndFreeTextsAreKnownByPosition) {
    LayoutRows rows = builtInLayout(LayoutTable::Notes);
    PaneLayout layout = emptyLayout(LayoutTable::Notes);
    // The first of two passes. It gives the layout known values, so that after the second pass a
    // kept value can be told from a replaced one.
    applyLayout(LayoutTable::Notes, rows, layout);
    EXPECT_EQ(layout[notes::NF].Left, 19000);
    ASSERT_TRUE(layout.freeTexts.at(0));

    rows.at(13).Left = 40000; // More than the old 16 bits: kept whole.
    rows.at(13).Top.reset();  // Missing: stays as it was, and the rows after it still apply.
    rows.at(14).Left = 1234;
    rows.at(19).NomObjecte = "NF";   // A free text that reads like a key stays a free text.
    rows.at(20).NomObjecte.clear();  // One without a text is not applied.
    rows.at(5).NomObjecte = "Other"; // A key of no element is ignored.
    applyLayout(LayoutTable::Notes, rows, layout);
    EXPECT_EQ(layout[notes::NF].Left, 40000);
    // Still the value of the first pass, as the row had no Top in the second.
    EXPECT_EQ(layout[notes::NF].Top, 3300);
    EXPECT_EQ(layout[notes::Ranq].Left, 1234);
    EXPECT_EQ(layout.freeTexts.at(0)->NomObjecte, "NF");
    EXPECT_EQ(layout.freeTexts.at(1)->NomObjecte, "Free Text 2");
    EXPECT_FALSE(layout.elements.contains("Other"));

    // A row as a database could give it, with a text where a number belongs and a Null. Both must
    // read as no value, and the column after them must still be read.
    Row stored(std::make_shared<Columns>(QStringList{"NomObjecte", "Left", "Bold", "Font"}, ""),
               {Value("Nom"), Value("abc"), Value(), Value("DejaVu Sans")});
    const LayoutRow read = LayoutRow::fromRow(stored);
    EXPECT_FALSE(read.Left);
    EXPECT_FALSE(read.Bold);
    EXPECT_EQ(read.Font, "DejaVu Sans");
}

TEST_F(Scoreboard, TheListAndItsTitleWithoutAFaceAreInArial) {
    LayoutRows rows = builtInLayout(LayoutTable::Llistats);
    PaneLayout layout = emptyLayout(LayoutTable::Llistats);
    applyLayout(LayoutTable::Llistats, rows, layout);
    EXPECT_EQ(layout[lists::Llistat].Font, "Arial Narrow");
    // For these two elements a missing face means Arial: the list does not keep the Arial Narrow
    // that the first pass gave it.
    for (const int row : {5, 7})
        rows.at(row).Font.reset();
    rows.at(1).Font.reset(); // Any other text keeps the face it had.
    applyLayout(LayoutTable::Llistats, rows, layout);
    EXPECT_EQ(layout[lists::Llistat].Font, "Arial");
    EXPECT_EQ(layout[lists::Compe].Font, "Arial");
    EXPECT_EQ(layout[lists::Sub].Font, "Arial Narrow");
}

TEST_F(Scoreboard, AListFitsItsPaneWithAtLeastOneRow) {
    // `height` goes into the Left of the layout row and `rows` into its Tamany. Fifteen layout
    // units make a pixel, so 9000 is 600 pixels, and 30000 would be 2000.
    struct Case {
        int height, rows, minRow, top, paneHeight;
        int fitRows, fitHeight;
    };
    // The pane leaves 1080 - 100 = 980 pixels below the top. In the fourth case 40 rows of 60
    // would need 2400, so 980 / 60 leaves 16 rows, 960 high. In the fifth, 8 rows of 100 need 800,
    // which the pane has, so the list grows past its 600.
    const Case cases[] = {
        {9000, 7, 20, 100, 1080, 7, 595},   // 600 pixels in whole rows of 85.
        {9000, 0, 20, 100, 1080, 1, 600},   // No rows per page is one.
        {30000, 7, 20, 100, 1080, 7, 980},  // Cut at the pane's bottom.
        {9000, 40, 60, 100, 1080, 16, 960}, // The font needs 60 pixels a row: down to the bottom, then fewer.
        {9000, 8, 100, 100, 1080, 8, 800},  // It grows below its height while the pane has room.
        {9000, 5, 900, 100, 1080, 1, 900},  // Never below one row.
    };
    for (const Case& c : cases) {
        const ListFit fit =
            fitList({.Left = c.height, .Top = 18900, .Tamany = c.rows}, {.left = 7,
                                                                         .top = c.top,
                                                                         .paneWidth = 1920,
                                                                         .paneHeight = c.paneHeight,
                                                                         .minRowHeight = c.minRow,
                                                                         .centred = true});
        // The inputs are printed with a failure, since the line number is the same for all the
        // cases.
        EXPECT_EQ(fit.FilesPagina, c.fitRows) << c.height << ' ' << c.rows;
        EXPECT_EQ(fit.height, c.fitHeight) << c.height << ' ' << c.rows;
        // 1813 in all the cases: the width follows from the pane and the left edge, whatever the
        // height and the rows.
        EXPECT_EQ(fit.width, 1920 - 7 - 100);
    }
}

TEST_F(Scoreboard, PagesMoveByTheirTopRowAndTheShortLastPageStandsAtTheTop) {
    Pager pager(25, 10);
    std::vector<int> tops{pager.top()};
    // At the last page forward() returns false and leaves the top where it is; if it moved, the
    // step back below would not land on 10.
    while (pager.forward())
        tops.push_back(pager.top());
    EXPECT_THAT(tops, ElementsAre(0, 10, 20));
    EXPECT_TRUE(pager.FinalLlistat());
    // One past the last row shown: this page holds rows 20 to 24 and is not filled up with rows of
    // the page before.
    EXPECT_EQ(pager.end(), 25);
    EXPECT_TRUE(pager.back());
    EXPECT_EQ(pager.top(), 10);

    Pager single(4, 10);
    EXPECT_FALSE(single.forward());
    // No rows per page is taken as one, also for a list without rows.
    Pager none(0, 0);
    EXPECT_FALSE(none.forward());
    EXPECT_EQ(none.perPage(), 1);
}

class Clock : public testing::Test {
protected:
    // Declared before `clocks`, whose function reads it. It moves only in after(), so the times in
    // these tests are exact.
    std::chrono::steady_clock::time_point now{};
    Clocks clocks{[this] { return now; }};

    // However long the jump, there is one tick at its end, as when a timer comes late.
    void after(std::chrono::milliseconds time) {
        now += time;
        clocks.tick();
    }
};

TEST_F(Clock, TheGoCountEndsAtOrPastItsLengthAndWarnsAsItNears) {
    clocks.startGo(30);
    after(9s);
    // The count goes up from nothing, and its tens stay blank below ten.
    EXPECT_EQ(clocks.face().goTens, "");
    EXPECT_EQ(clocks.face().goUnits, "9");
    after(11s);
    EXPECT_EQ(clocks.face().goTens + clocks.face().goUnits, "20");
    EXPECT_EQ(clocks.face().goWarning, Warning::Yellow);
    after(5s);
    EXPECT_EQ(clocks.face().goWarning, Warning::Orange);
    after(5s);
    // At its full length the count turns red and stops by itself.
    EXPECT_EQ(clocks.face().goWarning, Warning::Red);
    EXPECT_FALSE(clocks.RellotgeEnMarxa());

    // Lengths past a minute end too, and a late tick ends at the length.
    clocks.startGo(95);
    after(94s);
    EXPECT_TRUE(clocks.RellotgeEnMarxa());
    // Ticks at 97 seconds, past the end; the face must stop at 95 and not show the true time.
    after(3s);
    EXPECT_EQ(clocks.face().goTens + clocks.face().goUnits, "95");
    EXPECT_FALSE(clocks.RellotgeEnMarxa());

    // A length that 3 does not divide, to find where yellow begins: second 28 is 65 per cent of 43
    // and second 29 is 67, while 20 of 30 above, at 66.7, was already yellow.
    clocks.startGo(43);
    after(28s);
    EXPECT_EQ(clocks.face().goWarning, Warning::Normal);
    after(1s);
    EXPECT_EQ(clocks.face().goWarning, Warning::Yellow);
}

TEST_F(Clock, TheExerciseClockLeavesItsPausesOut) {
    clocks.startExercise();
    after(70s);
    EXPECT_EQ(clocks.face().minutes + ':' + clocks.face().tens + clocks.face().units, "1:10");
    // The 20 seconds between the two calls do not count: 70 and 1 make 1:11, although 91 seconds,
    // or 1:31, have gone by since the start.
    clocks.togglePause();
    after(20s);
    clocks.togglePause();
    after(1s);
    EXPECT_EQ(clocks.face().minutes + ':' + clocks.face().tens + clocks.face().units, "1:11");
}

TEST_F(Clock, TheExerciseClockShowsTheNearestSecondWhenATickComesEarlyOrLate) {
    clocks.startExercise();
    // The time since the start is 0.99, then 1.95, then 3.25 seconds, shown as 1, 2 and 3. Cutting
    // the fraction off would show 0, 1 and 3, and the clock would seem to skip a second.
    after(990ms);
    EXPECT_EQ(clocks.face().units, "1");
    after(960ms);
    EXPECT_EQ(clocks.face().units, "2");
    after(1300ms);
    EXPECT_EQ(clocks.face().units, "3");
}

TEST_F(Clock, TheTrainingCountdownRepeatsWithOneDigitCentred) {
    clocks.startTraining(12);
    // The full length shows at once, before the first tick.
    EXPECT_EQ(clocks.face().trainingTens + clocks.face().trainingUnits, "12");
    for (int tick = 0; tick < 3; ++tick)
        after(1s);
    // With 9 left the tens are blank and the digit stays in the units.
    EXPECT_EQ(clocks.face().trainingTens, "");
    EXPECT_EQ(clocks.face().trainingUnits, "9");

    clocks.startTraining(30);
    for (int tick = 0; tick < 19; ++tick)
        after(1s);
    EXPECT_EQ(clocks.face().trainingUnits, "1"); // 11 left: 36 per cent.
    EXPECT_EQ(clocks.face().trainingWarning, Warning::Normal);
    // 10 of 30 left, 33 per cent, is where yellow begins.
    after(1s);
    EXPECT_EQ(clocks.face().trainingWarning, Warning::Yellow);
    for (int tick = 0; tick < 10; ++tick)
        after(1s);
    EXPECT_EQ(clocks.face().trainingWarning, Warning::Red);
    // After 30 ticks nothing is left and the face is red; the next tick starts again from the full
    // length. The count has no end of its own, so stopAll() has to end it.
    after(1s);
    EXPECT_EQ(clocks.face().trainingTens + clocks.face().trainingUnits, "30");
    clocks.stopAll();
    EXPECT_FALSE(clocks.trainingRuns());
}

TEST(ClockLength, ReadsThirtyForNothingAndStaysWithinFiveAndNinetyFive) {
    // An empty text, nought and a text that is no number all mean that no length was set, and give
    // 30. Other numbers are lengths and are brought within the limits: 2 and -3 are raised to 5,
    // and 400 is lowered to 95.
    for (const auto& [stored, length] : std::vector<std::pair<QString, int>>{
             {"", 30}, {"0", 30}, {"x", 30}, {"2", 5}, {"45", 45}, {"400", 95}, {"-3", 5}})
        EXPECT_EQ(countLength(stored), length) << stored.toStdString();
}

TEST_F(Scoreboard, ThePodiumIsThePlacesOneToThreeWithTiesRepeated) {
    for (const auto& [name, score] : std::vector<std::pair<QString, QString>>{
             {"Ana", "10"}, {"Bea", "9"}, {"Cris", "8"}, {"Dana", "8"}, {"Eva", "7"}})
        addEntry(file, {name, "Junior", "Reus", {{Aro, score}}});
    rank();
    // Cris and Dana share third place, so there is no fourth and Eva is fifth. The plain list
    // labels a shared place once, on its first row.
    EXPECT_THAT(labels({}), ElementsAre(" 1.- Ana  10.000", " 2.- Bea 9.000", " 3.- Cris 8.000",
                                        " Dana 8.000", " 5.- Eva 7.000"));
    // The podium repeats the label of a shared place and ends after the third, so a tie makes it
    // longer than three rows.
    EXPECT_THAT(labels({.ModePodi = true}),
                ElementsAre(" 1.- Ana  10.000", " 2.- Bea 9.000", " 3.- Cris 8.000", " 3.- Dana 8.000"));
    // A category without entries gives an empty list and no error.
    EXPECT_THAT(labels({.listButton = listButtonOf(Aro), .category = "Senior"}), ElementsAre());
}

TEST_F(Scoreboard, AClubOfTwoFederationsIsOneTeamWithItsFirstFederation) {
    pc.state().NotesEquip = 3;
    addEntry(file, {"Ana", "Junior", "Reus", {{Aro, "10"}}, false, {{"Fed", "CAT"}}});
    addEntry(file, {"Bea", "Junior", "Reus", {{Aro, "9"}}, false, {{"Fed", "ESP"}}});
    // Her federation is blank, so the club takes that of its next member. Reus, where both have
    // one, takes the first.
    addEntry(file, {"Cris", "Junior", "Lleida", {{Aro, "8"}}, false, {{"Fed", ""}}});
    addEntry(file, {"Dana", "Junior", "Lleida", {{Aro, "1"}}, false, {{"Fed", "ESP"}}});
    rank();
    const std::vector<ListRow> teams = readList(pc.station, {.listButton = int(ListKind::Teams)});
    ASSERT_EQ(teams.size(), 2);
    // The label is joined without a blank because it starts with one.
    EXPECT_EQ(teams[0].name + ' ' + teams[0].Fed + teams[0].label, "Reus CAT 1.-");
    EXPECT_EQ(teams[1].name + ' ' + teams[1].Fed + teams[1].label, "Lleida ESP 2.-");

    // Beside an entry, the flag is that of the text shown: a club names none.
    EXPECT_EQ(readList(pc.station, {.listButton = listButtonOf(Aro), .MostrarFederacio = true}).front().Fed,
              "CAT");
    // Without MostrarFederacio the row shows the club, and Fed then holds the club's name.
    EXPECT_EQ(readList(pc.station, {.listButton = listButtonOf(Aro)}).front().Fed, "Reus");
}

TEST_F(Scoreboard, TheScorePaneShowsMarksBesideADAndARankBesideAScore) {
    const int ana = addEntry(file, {"Ana", "Junior", "Reus"});
    addSheet(file, ana, Aro,
             {{"TOTAL", "09.350"},
              {"TOTALD", "4.300"},
              {"TOTALA", "8.655"},
              {"TOTALE", "10.000"},
              {"PANAL", "0.30"},
              {"TEMPS", "1:28"}});
    const Row sheet = file.queryRow("SELECT * FROM Rot").value();
    // The total loses its leading zero. The A and E marks are cut to two decimals and not rounded,
    // so 8.655 gives 8.65, while the D mark keeps three. The penalty gains its minus sign and the
    // rank its brackets.
    EXPECT_EQ(scoreTexts(sheet, "3"),
              (ScoreTexts{"9.350", "4.300", "8.65", "10.00", "-0.30", "1:28", "(3)", "Reus"}));

    // Null and an empty text both count as missing. With neither a D mark nor a total, the other
    // marks, the time and the rank go too; the penalty and the club stay.
    file.execute("UPDATE Rot SET TOTALD = NULL, TOTAL = ''");
    EXPECT_EQ(scoreTexts(file.queryRow("SELECT * FROM Rot").value(), "3"),
              (ScoreTexts{.LbPenal = "-0.30", .LbEquip = "Reus"}));
}

TEST_F(Scoreboard, AGroupShowsTheDigitsAndTheSecondApparatusThatItsCategoryGives) {
    samples::addCategory(file, "Base", {Aro, Pilota});
    samples::addCategory(file, "Avançat", {Aro});
    file.execute("UPDATE AparellsConjunts SET DesAro = '2' WHERE Categoria = 'Base'");
    // The `true` makes this entry and the next one groups; Ana below, without it, is an individual
    // in the same category as the first group.
    const int base =
        addEntry(file, {"Reus A", "Base", "Reus", {}, true, {{"Fed", " esp "}, {"RanAro", "4"}}});
    const int five = addEntry(file, {"Reus B", "Avançat", "Reus", {}, true});
    const int ana = addEntry(file, {"Ana", "Base", "Reus"});
    for (const int Num : {base, five, ana})
        addSheet(file, Num, Aro);
    // Gives the federation, the rank and then the pictures by column. A picture is the score field
    // of an apparatus or a digit, and a star marks the one that has `ofBox` set.
    const auto shown = [&](int Num) {
        const Row sheet = file.queryRow("SELECT * FROM Rot WHERE Num = ?", {Num}).value();
        const ShownEntry entry = readShownEntry(file, sheet);
        QStringList pictures;
        for (const PictureSlot& slot : apparatusSlots(Aro, entry.composition))
            pictures << (slot.apparatus ? QString(namesOf(*slot.apparatus).scoreField)
                                        : QString::number(slot.digit)) +
                            '@' + QString::number(slot.column) + (slot.ofBox ? "*" : "");
        return entry.Fed + ' ' + entry.rank + ' ' + pictures.join(' ');
    };
    // Four columns: the digit 3, Aro, the digit 2 and Pilota. The blanks around "esp" are gone,
    // and the 4 comes from RanAro. The group below has one apparatus and a single 5, after two
    // blanks left by its empty federation and rank.
    EXPECT_EQ(shown(base), "esp 4 3@0 Aro@1* 2@2 Pilota@3");
    EXPECT_EQ(shown(five), "  5@0 Aro@1*");
    EXPECT_EQ(shown(ana), "  Aro@0*"); // An individual of the same category.
    // Without a value in DesAro a group is shown like an individual, with the apparatus of its
    // sheet alone.
    file.execute("UPDATE AparellsConjunts SET DesAro = NULL");
    EXPECT_EQ(shown(base), "esp 4 Aro@0*");
}

TEST_F(Scoreboard, ALookUpPrefersAServedApparatusNotYetValidated) {
    const int ana = addEntry(file, {"Ana"});
    addSheet(file, ana, Corda, {{"Control", 1}});
    addSheet(file, ana, Aro);
    addSheet(file, ana, Pilota);
    // True closes an apparatus to this look-up. The lambda below holds it by reference, so later
    // changes count at the next call.
    PerApparatus<bool> SenseAcces;
    const auto shown = [&](const LookUp& request) {
        // A copy, because lookUp() may change the mode that it is given; the end of this test
        // checks that change. A result of 0 means that no sheet was found.
        NavigationMode mode = request.mode;
        const std::optional<SheetChoice> choice = lookUp(file, request, SenseAcces, mode);
        return choice ? choice->sheets.at(choice->current)["Aparell"].toInt() : 0;
    };
    EXPECT_EQ(shown({.Num = ana}), 1); // Serving all, the walk stays.
    SenseAcces[Pilota] = true;
    // Pilota is closed and Corda has its Control set, which leaves Aro.
    EXPECT_EQ(shown({.Num = ana}), 2);
    // An apparatus asked for by number is shown even though it is closed.
    EXPECT_EQ(shown({.Num = ana, .Aparell = 3}), 3);
    EXPECT_EQ(shown({.Num = ana, .Aparell = 6}), 1); // No sheet: her first.
    EXPECT_EQ(shown({.Num = 99}), 0);

    SenseAcces = {};
    SenseAcces[Corda] = SenseAcces[Aro] = SenseAcces[Pilota] = true;
    NavigationMode mode = NavigationMode::Show;
    // With her three apparatus closed, the look-up turns the mode from Show to Bound.
    lookUp(file, {.Num = ana}, SenseAcces, mode);
    EXPECT_EQ(mode, NavigationMode::Bound);
}

TEST(Captions, NameTheRoundOrTheFinal) {
    const auto read = [](Language language, int subdivision, int rotation, bool pending) {
        const RoundCaptions captions = roundCaptions(language, subdivision, rotation, pending);
        // LbRot may have no value, which leaves the caption on the screen as it is; "(kept)"
        // stands for that.
        return captions.LbSub + " / " + captions.LbRot.value_or("(kept)");
    };
    EXPECT_EQ(read(Language::English, 2, 3, true), "2ª SUBDIVISION / 3ª ROTATION");
    EXPECT_EQ(read(Language::English, 0, 1, true), "FIRST / ROTATION");
    // Without a subdivision the first caption is an ordinal in words; the tenth rotation has none,
    // so it stays empty.
    EXPECT_EQ(read(Language::English, 0, 10, true), " / ROTATION");
    EXPECT_EQ(read(Language::English, 2, 0, true), "2ª SUBDIVISION / (kept)");
    // With nothing pending the numbers no longer matter. The two words trade places between
    // languages, so neither caption can be translated alone.
    EXPECT_EQ(read(Language::English, 2, 3, false), "FINAL / CLASSIFICATION");
    EXPECT_EQ(read(Language::Catalan, 2, 3, false), "CLASSIFICACIÓ / FINAL");
}

} // namespace
} // namespace brivol::scoreboard
