/*
 * Checks the scoring rules against a real competition file: accepting a sheet, ranking and listing
 * live results, numbering the register, stepping through the order of passage and following sheets
 * validated elsewhere. Tests put entries in the table gim and their sheets in Rot, call the rule,
 * then read the tables back with SQL. A second handle opened on the same path plays another
 * computer. Comparing the file's bytes before and after shows whether a call wrote anything, and a
 * clock moved by hand drives the tests that depend on time.
 */
#include "classification/standings.h"
#include "entries/entry.h"
#include "entries/entry_changes.h"
#include "ranking/ranks.h"
#include "ranking/teams.h"
#include "scoring/acceptance.h"
#include "scoring/live_list.h"
#include "scoring/passage.h"
#include "scoring/score_register.h"
#include "scoring/steps.h"
#include "support/file_time.h"
#include "support/test_computer.h"

namespace brivol::scoring {
namespace {

using enum Apparatus;
using samples::addEntry;
using samples::addSheet;
using testing::ElementsAre;
using namespace std::chrono_literals;

// Every test starts with a new competition that holds two entries and no sheets. Ana has number 1
// and Bea number 2, which some of the SQL below writes out as literals.
class Scoring : public testing::Test {
protected:
    // The same text serves as the first D mark and as the total, so an accepted sheet is expected
    // to hold it in both D1 and TOTAL.
    static Marks scoring(const QString& TOTAL) {
        Marks marks{.TOTAL = TOTAL};
        marks.judges[Jury::D][0] = TOTAL;
        return marks;
    }

    // Reads the first row of the result only. NULL and an empty text both come out as "", so a
    // test that must tell them apart asks for IS NULL in its SQL.
    QStringList stored(const QString& sql) {
        const Row row = file.queryRow(sql).value();
        QStringList texts;
        for (int column = 0; column < row.names().size(); ++column)
            texts << row[column].toText();
        return texts;
    }

    /// Sheets of `exercises`, in this order of passage, and a follow-up that waits for them.
    FollowUp followSheets(std::initializer_list<Exercise> exercises) {
        for (const Exercise exercise : exercises)
            addSheet(file, exercise.Num, exercise.Aparell);
        FollowUp followUp(file.path(), watchClock());
        // Comes after the sheets are added, because the list of awaited exercises is built from
        // what the file holds at this moment.
        followUp.CREARMATRIUACTUALITZAR(file);
        return followUp;
    }
    /// The follower's clock, which moves only when told.
    FileWatch::Clock watchClock() {
        // The function keeps a pointer to the fixture and reads the time at each call, so a later
        // change of now reaches watches that already exist. It must not be used after the fixture
        // is gone.
        return [this] { return now; };
    }

    test::TestComputer pc;
    // Members are initialised in the order they are declared: the file needs pc, and the two
    // entries need the file.
    Database& file = pc.newCompetition();
    const int ana = addEntry(file, {"Ana"});
    const int bea = addEntry(file, {"Bea"});
    std::chrono::steady_clock::time_point now{};
};

// The other handle writes Cinta after this one has opened the file, and the total must include it:
// 9.500 + 12.000 is 21.500. Marks left empty are stored as NULL, and the total is padded with a
// space to the width of three whole digits.
TEST_F(Scoring, AnAcceptanceStoresTheSheetAndSumsTheScoresThatTheFileHolds) {
    const RowKey hoop = addSheet(file, ana, Aro);
    pc.station.open(file.path()).execute("UPDATE gim SET Cinta = '12.000' WHERE Dorsal = 1");

    const AcceptedScore accepted = acceptSheet(file, {hoop, scoring("09.500")});
    EXPECT_TRUE(accepted.totalChanged);
    EXPECT_THAT(stored("SELECT Control, D1, TOTAL, D2 IS NULL FROM Rot"),
                ElementsAre("1", "09.500", "09.500", "1"));
    EXPECT_THAT(stored("SELECT Aro, Cinta, Total FROM gim"), ElementsAre("09.500", "12.000", " 21.500"));

    // Accepting the same marks again must leave the file as it is, down to the byte.
    const QByteArray before = test::contentsOf(file.path());
    EXPECT_FALSE(acceptSheet(file, {hoop, scoring("09.500")}).totalChanged);
    EXPECT_EQ(test::contentsOf(file.path()), before);

    // Empty marks take the acceptance back: the sheet is pending again, the apparatus score
    // becomes NULL and the total falls to the 12.000 of Cinta.
    EXPECT_TRUE(acceptSheet(file, {hoop, Marks()}).reopened);
    EXPECT_THAT(stored("SELECT Control, TOTAL FROM Rot"), ElementsAre("0", ""));
    EXPECT_THAT(stored("SELECT Aro IS NULL, Total FROM gim"), ElementsAre("1", " 12.000"));
}

// The damaged values are left out, each by itself, and the new score is still stored and summed.
// Five stored scores of 500 would otherwise bring the total to 2509.500 instead of 9.500.
TEST_F(Scoring, AStoredScoreThatNoFieldCanHoldCountsAsNoneInTheTotal) {
    const RowKey hoop = addSheet(file, ana, Aro);
    const QString huge = "99999999999999999999.999";
    for (const Fields& damaged : std::vector<Fields>{
             {{"Corda", huge}},
             {{"Corda", "500"}, {"Pilota", "500"}, {"Masses", "500"}, {"Cinta", "500"}, {"Mans", "500"}}}) {
        // Clears what the round before left, so that each set of damaged fields is judged alone.
        file.execute("UPDATE gim SET Corda = NULL, Aro = NULL, Pilota = NULL, Masses = NULL, Cinta = NULL, "
                     "Mans = NULL, Total = NULL");
        file.update("gim", ana, damaged);
        acceptSheet(file, {hoop, scoring("09.500")});
        EXPECT_THAT(stored("SELECT Aro, Total FROM gim"), ElementsAre("09.500", " 09.500"));
    }
}

// The hoop sheet already holds a total and becomes validated with it. The ball sheet holds none,
// so it stays pending, and the 05.000 written straight into the entry is neither cleared nor
// replaced: 7.000 + 5.000 is 12.000.
TEST_F(Scoring, WithoutTypedMarksTheSheetCountsAsStored) {
    const RowKey hoop = addSheet(file, ana, Aro, {{"D1", "07.000"}, {"TOTAL", "07.000"}});
    const RowKey ball = addSheet(file, ana, Pilota);
    file.execute("UPDATE gim SET Pilota = '05.000'");

    acceptSheet(file, {hoop});
    acceptSheet(file, {ball});
    EXPECT_THAT(file.queryTexts("SELECT Control FROM Rot ORDER BY RowKey"), ElementsAre("1", "0"));
    EXPECT_THAT(stored("SELECT Aro, Pilota, Total FROM gim"), ElementsAre("07.000", "05.000", " 12.000"));
}

// The sheet and the entry are in different tables, so a failure on the entry must also undo the
// sheet, its validation and its register number. The last check covers both failures, the refused
// write and the missing entry.
TEST_F(Scoring, AFailedAcceptanceStoresNothing) {
    const RowKey hoop = addSheet(file, ana, Aro);
    test::failWrites(file, "gim");
    EXPECT_TRUE(test::failureOf([&] { acceptSheet(file, {hoop, scoring("09.500"), true}); }));
    test::allowWrites(file, "gim");
    // With the entry deleted, the sheet still exists but has nobody to give its score to, which is
    // reported as RowGone.
    file.execute("DELETE FROM gim");
    EXPECT_EQ(test::failureOf([&] {
                  acceptSheet(file, {hoop, scoring("09.500")});
              }),
              DatabaseError::Kind::RowGone);
    EXPECT_THAT(stored("SELECT Control, TOTAL, NumCon FROM Rot"), ElementsAre("0", "", ""));
}

TEST_F(Scoring, AcceptingAndRankingAScoreAgainWritesNothing) {
    // The control computer takes over a sheet that a terminal has stored and ranked, and the operator
    // accepts the marks shown once more: each write would wake every follower.
    addSheet(file, bea, Aro, {{"Control", 1}, {"TOTAL", "08.000"}, {"NumCon", 1}});
    const RowKey hoop = addSheet(file, ana, Aro);
    const AcceptedScore first = acceptSheet(file, {hoop, scoring("09.500"), true});
    rankLive(pc.station, first.entry.key());
    // Taken after the first acceptance and its ranking, so everything that has a reason to be
    // written is already in the file.
    const QByteArray stored = test::contentsOf(file.path());

    // No marks are passed here: the sheet counts with what it has stored, and both its number and
    // its ranks must come out as they are.
    const AcceptedScore takenOver = acceptSheet(file, {hoop, std::nullopt, true});
    rankLive(pc.station, takenOver.entry.key());
    const AcceptedScore again = acceptSheet(file, {hoop, scoring("09.500"), true, scoring("09.500")});
    rankLive(pc.station, again.entry.key());
    EXPECT_FALSE(again.scoreChanged || again.totalChanged);
    EXPECT_TRUE(test::contentsOf(file.path()) == stored);
}

// A ranking that cannot write does not throw here, so the flag is what tells that the ranks are
// still due. It falls only once a ranking has been stored.
TEST_F(Scoring, AFailedLiveRankingKeepsTheResultsMarkedAsChanged) {
    const RowKey entry = acceptSheet(file, {addSheet(file, ana, Aro), scoring("09.500")}).entry.key();
    pc.state().HiHaCanviResultats = true;
    test::failWrites(file, "gim");
    rankLive(pc.station, entry);
    EXPECT_TRUE(pc.state().HiHaCanviResultats);
    test::allowWrites(file, "gim");
    rankLive(pc.station, entry);
    EXPECT_FALSE(pc.state().HiHaCanviResultats);
    EXPECT_THAT(stored("SELECT RanAro, RanTot FROM gim"), ElementsAre("1", "1"));
}

TEST_F(Scoring, TheTeamsOfOneCategoryAreListedWithoutOverwritingTheTeamWindowsTotals) {
    const int cris = addEntry(file, {"Cris", "Senior", "Reus", {{Aro, "8"}}});
    addEntry(file, {"Dora", "Junior", "Reus", {{Aro, "9"}}});
    pc.state().NotesEquip = 2;
    const auto listed = [&](const std::optional<QString>& category) {
        QStringList rows;
        for (const LiveRow& row : readLiveList(pc.station, {.teams = true, .category = category}))
            rows << row.Club + ' ' + row.score;
        return rows.join(" | ");
    };
    // Stores the team window's own totals first, to have something that a list of one category
    // could overwrite.
    ranking::CreraMillorEquipResultats(file, ranking::teamWindowRun(pc.station));
    const QByteArray windowsOwn = test::contentsOf(file.path());

    EXPECT_EQ(listed("Senior"), "Reus 8.000");
    EXPECT_EQ(test::contentsOf(file.path()), windowsOwn);
    file.update("gim", cris, {{"Aro", "10.000"}});
    // Without a category both members count, 10 + 9, and this listing does store its totals: both
    // members then hold 019.000.
    EXPECT_EQ(listed(std::nullopt), "Reus 19.000");
    EXPECT_THAT(file.queryTexts("SELECT ClasMillor FROM gim WHERE Club = 'Reus'"),
                ElementsAre("019.000", "019.000"));
}

TEST_F(Scoring, TheLiveListReadAgainInAnAcceptanceListsWhatAFreshReadingLists) {
    // Each step writes in one transaction and reads the list in it, as "+" does: by this handle alone, after
    // another computer's write, and with entries that leave the list or come into it.
    const int cris = addEntry(file, {"Cris", "Senior", "Reus", {{Aro, "8"}}});
    const int dora = addEntry(file, {"Dora", "Senior", "Vic", {{Aro, "7"}}});
    addEntry(file, {"Eva", "Junior", "Vic", {{Aro, "6"}}});
    const ranking::RankingOptions options = ranking::sharedOptions(pc.station);
    ranking::CalcularRanquins(file, options);
    Database other = pc.station.open(file.path());
    const auto keyOf = [&](int Dorsal) { return entries::entryWithNumber(file, Dorsal)->key(); };
    // Changes one apparatus and then sums the entry's total, since the ranking and the list go by
    // the stored total. An empty score is stored as NULL, which takes the entry off the list.
    const auto score = [&](Database& by, int Dorsal, const QString& Aro) {
        by.update("gim", entries::entryWithNumber(by, Dorsal)->key(), {{"Aro", Value(Aro).orNull()}});
        entries::SumarTotalGimnasta(by, entries::entryWithNumber(by, Dorsal)->key());
    };
    // Reads through the other handle, so nothing that the first handle remembers can reach the
    // result used for comparison.
    const auto fresh = [&] {
        QStringList rows;
        for (const classification::Standing& standing :
             classification::readStandings(other, pc.state(), {.withApparatus = false}))
            rows << classification::plainLabel(standing.place) + ' ' + standing.entry["Dorsal"].toText() +
                        ' ' + classification::shortScore(standing.entry["Total"]);
        return rows.join(" | ");
    };
    // What "+" lists, beside what a fresh reading lists once it has committed.
    const auto plus = [&](const std::function<void()>& writes) {
        // The order matters: the scores are written and ranked before the list is read, all inside
        // the transaction. The rows are put together by read() only after the commit, and the
        // other handle can see the changes only from then on.
        Transaction write(file);
        writes();
        ranking::CalcularRanquins(file, options);
        const LiveRowsRead read = readLiveListForLater(pc.station, {});
        write.commit();
        QStringList rows;
        for (const LiveRow& row : read())
            rows << classification::plainLabel(row.place) + ' ' + QString::number(*row.Dorsal) + ' ' +
                        row.score;
        return std::pair(rows.join(" | "), fresh());
    };
    const auto same = [](const std::pair<QString, QString>& listed) {
        EXPECT_EQ(listed.first, listed.second);
    };
    // Gives the later calls an earlier reading to start from. Ana and Bea have no score yet, so
    // three of the five entries are listed.
    ASSERT_EQ(readLiveList(pc.station, {}).size(), 3);

    same(plus([&] { score(file, dora, "9.000"); }));
    same(plus([&] { score(file, ana, "8.500"); }));
    // This write and its ranking go through the other handle, so the next listing must notice
    // changes that its own handle did not make.
    score(other, cris, "9.500");
    ranking::CalcularRanquins(other, options);
    same(plus([&] { score(file, bea, "5.000"); }));
    // One commit mixes three kinds of change: Cris leaves the list, Ana moves to another category
    // and Fina comes in.
    same(plus([&] {
        score(file, cris, "");
        file.update("gim", keyOf(ana), {{"Categoria", "Senior"}});
        addEntry(file, {"Fina", "Junior", "Reus", {{Aro, "9.9"}}});
    }));
    // Guards against two equally empty lists: Dora, Ana, Bea, Eva and Fina make five rows, with
    // four separators between them.
    EXPECT_EQ(fresh().count('|'), 4);
}

TEST_F(Scoring, TheLiveTeamsListedAgainAreThoseThatTheirMembersNowMake) {
    // The teams listed before are taken over only where their members are as they were.
    addEntry(file, {"Cris", "Senior", "Reus", {{Aro, "8"}}});
    const int dora = addEntry(file, {"Dora", "Senior", "Vic", {{Aro, "7"}}});
    addEntry(file, {"Eva", "Junior", "Vic", {{Aro, "6"}}});
    pc.state().NotesEquip = 2;
    Database other = pc.station.open(file.path());
    const auto listed = [&] {
        QStringList rows;
        for (const LiveRow& row : readLiveList(pc.station, {.teams = true}))
            rows << classification::plainLabel(row.place) + ' ' + row.Club + ' ' + row.score;
        return rows.join(" | ");
    };
    // Two scores count per team: Vic has 7 + 6, and Reus only the 8 of Cris.
    EXPECT_EQ(listed(), " 1.- Vic 13.000 |  2.- Reus 8.000");
    // The total is written along with the apparatus because a plain update does not sum it. Vic
    // falls to 1 + 6, so the two teams change places.
    other.update("gim", entries::entryWithNumber(other, dora)->key(), {{"Aro", "1.000"}, {"Total", "1.000"}});
    EXPECT_EQ(listed(), " 1.- Reus 8.000 |  2.- Vic 7.000");
    // Ana's move gives Vic a third member. Only the best two of 6, 5 and 1 count, which makes 11.
    file.update("gim", entries::entryWithNumber(file, ana)->key(),
                {{"Club", "Vic"}, {"Aro", "5.000"}, {"Total", "5.000"}});
    EXPECT_EQ(listed(), " 1.- Vic 11.000 |  2.- Reus 8.000");
}

// Numbering starts after 7, the highest number present, although that sheet is not validated. The
// two validated sheets follow in order of passage, so the one at 5 gets 8 and the one at 9 gets 9.
// The next acceptance gets 10 and keeps it when repeated. The register lists the three validated
// sheets, the highest number first.
TEST_F(Scoring, RegisterNumbersFollowTheHighestOfAllSheetsAndStay) {
    addSheet(file, ana, Corda, {{"NumCon", 7}});
    addSheet(file, ana, Aro, {{"Control", 1}, {"OrdrePas", 9}});
    addSheet(file, ana, Pilota, {{"Control", 1}, {"OrdrePas", 5}});
    const RowKey last = addSheet(file, bea, Aro);

    numberValidatedSheets(file);
    acceptSheet(file, {last, scoring("01.000"), true});
    acceptSheet(file, {last, scoring("02.000"), true});
    EXPECT_THAT(file.queryTexts("SELECT NumCon FROM Rot ORDER BY RowKey"), ElementsAre("7", "9", "8", "10"));
    EXPECT_EQ(readRegister(file).size(), 3);
    EXPECT_EQ(readRegister(file).front().key(), last);
}

// One more than the highest int would overflow, so numbering stops there and the later sheets
// repeat that number, both when numbered together and when accepted singly.
TEST_F(Scoring, RegisterNumbersAfterTheHighestThereCanBeShareIt) {
    constexpr int highest = std::numeric_limits<int>::max();
    addSheet(file, ana, Corda, {{"NumCon", highest}});
    addSheet(file, ana, Aro, {{"Control", 1}});
    const RowKey last = addSheet(file, bea, Aro);

    numberValidatedSheets(file);
    acceptSheet(file, {last, scoring("01.000"), true});
    EXPECT_THAT(file.queryTexts("SELECT NumCon FROM Rot ORDER BY RowKey"),
                testing::Each(QString::number(highest)));
}

TEST_F(Scoring, AnEntryIsShownOnHerFirstPendingServedSheet) {
    addSheet(file, ana, Corda, {{"Control", 1}});
    addSheet(file, ana, Aro);
    addSheet(file, ana, Cinta, {{"Control", 1}});
    const std::vector<ScoreSheet> sheets = readEntrant(file, ana)->sheets;

    struct Case {
        std::vector<Apparatus> unserved;
        std::optional<Apparatus> asked;
        std::optional<Apparatus> shown;
    };
    // Corda and Cinta are validated, Aro is pending, and there is no sheet for Mans. An apparatus
    // asked for wins if it is served and has a sheet, even a validated one. Otherwise the first
    // pending served sheet is shown, and with Aro unserved the choice falls on Cinta, not Corda.
    // With nothing served there is no sheet.
    for (const Case& each : std::vector<Case>{{{}, {}, Aro},
                                              {{}, Mans, Aro},
                                              {{Mans}, Corda, Corda},
                                              {{Corda}, Corda, Aro},
                                              {{Aro}, {}, Cinta},
                                              {{Corda, Aro, Cinta}, {}, std::nullopt}}) {
        OrganizerOptions options;
        for (const Apparatus apparatus : each.unserved)
            options.SenseAcces[apparatus] = true;
        const ScoreSheet* sheet = MirarSiUsuariTeAccesAparell(sheets, options, each.asked);
        EXPECT_EQ(sheet ? std::optional(sheet->apparatus()) : std::nullopt, each.shown);
    }
}

// Between the two sheets that count lie one of an apparatus not served and one whose number, 99,
// belongs to no entry. Steps must pass over both.
TEST_F(Scoring, StepsGoThroughTheServedTurnsOfTheOrderAsItIsNow) {
    const RowKey first = addSheet(file, ana, Masses);
    addSheet(file, ana, Aro);
    addSheet(file, 99, Masses);
    const RowKey last = addSheet(file, bea, Masses);
    // Both sheets are read before the order is changed, so the position they carry goes stale. A
    // step must find its place from the file as it is now.
    const ScoreSheet atFirst = readSheet(file, first);
    const ScoreSheet atLast = readSheet(file, last);
    // The end of the order gives no turn, which becomes a default Turn whose sheet is 0. A null
    // starting point means entering from the first or the last turn, depending on the direction.
    const auto step = [&](const ScoreSheet* from, Direction direction) {
        return nextTurn(file, {Masses}, from, direction).value_or(Turn()).sheet;
    };

    // The first change keeps the order, the second shifts every position by 100 and the third
    // makes them all equal, where the sheets must still come in one fixed order.
    for (const char* change : {"OrdrePas", "OrdrePas + 100", "1"}) {
        file.execute(QString("UPDATE Rot SET OrdrePas = ") + change);
        EXPECT_EQ(step(nullptr, Direction::Forward), first);
        EXPECT_EQ(step(nullptr, Direction::Back), last);
        EXPECT_EQ(step(&atFirst, Direction::Forward), last);
        EXPECT_EQ(step(&atLast, Direction::Back), first);
        EXPECT_EQ(step(&atLast, Direction::Forward), 0);
        EXPECT_EQ(step(&atFirst, Direction::Back), 0);
    }
}

TEST_F(Scoring, TheProgressNamesTheSubdivisionAndWhatIsMissing) {
    // A sheet without a subdivision belongs to the 0th.
    for (const auto& [Subdivisio, Control] :
         {std::pair{Value(0), 0}, {Value(), 0}, {Value(1), 1}, {Value(2), 0}, {Value(2), 1}, {Value(3), 0}})
        addSheet(file, ana, Aro, {{"Subdivisio", Subdivisio}, {"Control", Control}});
    // Joins both texts with a bar, so that a finished subdivision shows an empty second half.
    const auto lines = [&](int Subdivisio) {
        const PassageProgress progress = CONTROLROTACIO(file, Language::English, Subdivisio);
        return progress.subdivision + u'|' + progress.missing;
    };
    EXPECT_EQ(lines(0), "There are no subdivisions|Missing 2 exercises of 2");
    EXPECT_EQ(lines(1), "1ª COMPLETED SUBDIVISION|");
    EXPECT_EQ(lines(2), "2ª SUBDIVISION|Missing 1 exercises of 2");
    EXPECT_EQ(lines(3), "3ª AND LAST SUBDIVISION|Missing 1 exercises of 1");
    file.execute("UPDATE Rot SET Control = 1");
    EXPECT_EQ(lines(3), "CONCLUDED COMPETITION|");
}

TEST_F(Scoring, TheRoundsAndCategoriesInUseAreListedOnceEachInOrder) {
    // A sheet without a subdivision or rotation is in the 0th, with those that say 0.
    for (const auto& [Subdivisio, Rotacio] : {std::pair{Value(2), Value(3)},
                                              {Value(), Value(1)},
                                              {Value(0), Value()},
                                              {Value(2), Value(1)},
                                              {Value(0), Value(2)}})
        addSheet(file, ana, Aro, {{"Subdivisio", Subdivisio}, {"Rotacio", Rotacio}});
    EXPECT_THAT(BuscarSubdivisions(file), ElementsAre(0, 2));
    EXPECT_THAT(BuscarRotacions(file, 0), ElementsAre(0, 2));
    EXPECT_THAT(BuscarRotacions(file, 2), ElementsAre(1, 3));
    EXPECT_THAT(BuscarRotacions(file, std::nullopt), ElementsAre(0, 1, 2, 3));

    // Spellings that differ in capitals only are one category; an empty one is none.
    for (const char* Categoria : {"senior", "Àlevi", "", "Senior", "Infantil", "SENIOR"})
        addEntry(file, {"Cai", Categoria});
    // Number 5 is the third entry added here, after Ana and Bea. The update turns a NULL category
    // into an empty text, which must not be listed either.
    file.execute("UPDATE gim SET Categoria = '' WHERE Categoria IS NULL AND Dorsal = 5");
    // Junior comes from the two entries of the fixture. The accented name sorts with the plain
    // letter A, ahead of Infantil.
    EXPECT_THAT(categoriesInUse(file), ElementsAre("Àlevi", "Infantil", "Junior", "SENIOR"));
}

TEST_F(Scoring, TheFollowUpFindsValidatedExercisesInOrderOfPassage) {
    FollowUp followUp = followSheets({{99, Aro}, {ana, Corda}, {bea, Aro}, {ana, Aro}});
    // Once a second, as the timer ticks.
    for (; followUp.isDue(); now += 1s)
        EXPECT_FALSE(followUp.nextValidated(file));

    // Validates three sheets at once. The one of number 99 has no entry and must never be
    // reported, though it comes first in the order of passage.
    file.execute("UPDATE Rot SET Control = 1 WHERE Aparell = 2");
    // Moves the file's time on, so that the watch sees a change however quickly the test runs.
    test::advanceFileTime(file.path());
    for (const Exercise expected : {Exercise{bea, Aro}, Exercise{ana, Aro}}) {
        ASSERT_TRUE(followUp.isDue());
        EXPECT_EQ(followUp.nextValidated(file), expected);
        // Takes the exercise off the waiting list, so the next search goes on to the one after it.
        followUp.remove(expected);
    }

    int emptyPasses = 0;
    // The limit of 100 ends the loop if the watch never comes to rest, and the count below then
    // fails instead of the test hanging.
    for (; followUp.isDue() && emptyPasses < 100; ++emptyPasses, now += 1s)
        EXPECT_FALSE(followUp.nextValidated(file));
    EXPECT_EQ(emptyPasses, 1 + 11);

    // What this computer last read of the file does not hide what another one has written since.
    pc.station.open(file.path()).execute("UPDATE Rot SET Control = 1 WHERE Num = ? AND Aparell = 1", {ana});
    test::advanceFileTime(file.path());
    ASSERT_TRUE(followUp.isDue());
    EXPECT_EQ(followUp.nextValidated(file), (Exercise{ana, Corda}));
}

TEST_F(Scoring, TheFollowUpFindsAScoreStoredInTheSameSecondAsTheChangeItLastSaw) {
    // A share that keeps the time in whole seconds: each write leaves the file's time as it was.
    const std::filesystem::path path = file.path().toStdU16String();
    // Puts the file's time back after the write, so the time alone cannot show that anything has
    // changed.
    const auto sameSecond = [&](const QString& sql) {
        const auto time = last_write_time(path);
        file.execute(sql);
        last_write_time(path, time);
    };
    FollowUp followUp = followSheets({{ana, Aro}, {bea, Aro}, {bea, Corda}});
    sameSecond("UPDATE Rot SET Control = 1 WHERE Num = 1");
    ASSERT_TRUE(followUp.isDue()) << "A change just after the start";
    EXPECT_EQ(followUp.nextValidated(file), (Exercise{ana, Aro}));
    followUp.remove({ana, Aro});

    // Passes as fast as they come: they go on until one begins two seconds after the time was first seen.
    int passes = 0;
    // The clock stands still here, so the time last seen never becomes old enough to be trusted,
    // and the watch must remain due after all twelve passes.
    for (; followUp.isDue() && passes < 12; ++passes)
        EXPECT_FALSE(followUp.nextValidated(file));
    EXPECT_TRUE(followUp.isDue());
    sameSecond("UPDATE Rot SET Control = 1 WHERE Num = 2 AND Aparell = 2");
    EXPECT_EQ(followUp.nextValidated(file), (Exercise{bea, Aro}));
    followUp.remove({bea, Aro});

    // From here on the file's time has been known for long enough, and the passes may run out.
    now += FileWatch::coarseness;
    for (passes = 0; followUp.isDue() && passes < 100; ++passes)
        EXPECT_FALSE(followUp.nextValidated(file));
    EXPECT_EQ(passes, 1 + 11);
}

TEST_F(Scoring, TheWatchGoesOnUntilAPassBeginsAndEndsAtATimeSeenForLong) {
    FileWatch watch(file.path(), watchClock());
    watch.wake();
    // The file changes during every pass, after the pass has begun. What the pass found may
    // therefore be out of date, and the watch has to stay due each time, even after twenty passes.
    for (int pass = 0; pass < 20; ++pass, now += 1s)
        watch.pass([&] {
            test::advanceFileTime(file.path());
            return false;
        });
    EXPECT_TRUE(watch.isDue());
    // The last change may have had another in the same second, after this pass has looked.
    watch.pass([] { return false; });
    EXPECT_TRUE(watch.isDue());
    // Only a pass that begins this long after the time was first seen, and during which the file
    // stays as it is, lets the watch rest.
    now += FileWatch::coarseness;
    watch.pass([] { return false; });
    EXPECT_FALSE(watch.isDue());
}

TEST_F(Scoring, AFailingStepIsLoggedOnceASecondAndRepeatedOnRetry) {
    int runs = 0;
    // The message carries the number of the run, which lets the log show which of the failures was
    // written.
    const auto work = [&] { throw DatabaseError(DatabaseError::Kind::Locked, QString::number(++runs), {}); };
    pc.prompts.answer(Answer::Retry);
    pc.prompts.answer(Answer::Abort);
    EXPECT_EQ(runStep(pc.station, acceptStep, "12", work), StepOutcome::Aborted);

    // The retry ran the step again and the abort ended it. Both failures fall in the same second
    // of the test computer's clock, so the log holds a single line, that of run 1.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(pc.prompts.takeText().startsWith("ACEPTAR: 3260 "));
    EXPECT_EQ(QString::fromLocal8Bit(
                  test::contentsOf(pc.station.folder().dir().filePath("14-03-2026-09-30-00.log"))),
              "\"Gimnasta : 12 Evento : ACEPTAR Núm.error i descripció : 3260 1\"\n");
}

} // namespace
} // namespace brivol::scoring
