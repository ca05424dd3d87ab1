/*
 * Checks the places that a ranking stores in gim: shared places, separate lists, tie-breaks from
 * the score sheets in Rot, and scores that cannot be read. Three ways in are compared:
 * CalcularRanquins for the whole file, CrearRanquiMantenRed for the lists of one entry, and
 * rankOpenFile, which also marks finalists, reports to the user and clears the flag of changed
 * results. A handle keeps what it learned from its last ranking, so the later tests change the
 * file behind it and require the bytes that a newly opened handle would leave.
 */
#include "ranking/ranks.h"

#include "ranking/finals.h"
#include "ranking/places.h"
#include "ranking/teams.h"
#include "ranking_fixture.h"
#include "samples/generated_competition.h"

#include <filesystem>

namespace brivol::ranking {
namespace {

using enum Apparatus;
using namespace test;

constexpr RankingOptions withTieBreaks{.AmbDesempat = true};
constexpr RankingOptions perCategory{.RanquinPerCategoria = true};

// The number that addHoop returns is also the Num under which addSheet files a score sheet for
// that entry.
class Ranks : public RankingFixture {
protected:
    int addHoop(const QString& score, const QString& category = "Junior", bool group = false) {
        return add({"Ana", category, "Girona", {{Aro, score}}, group});
    }
};

// The two scores of 14 share place 2 and the 9.5 after them is 4, not 3. A score of 0 is still
// ranked, while an empty one has its old rank set to Null.
TEST_F(Ranks, EqualScoresShareAPlaceAndAClearedScoreLosesIt) {
    for (const char* score : {"14", "9.5", "15", "14", "0"})
        addHoop(score);
    add({"Unscored", "Junior", "Girona", {}, false, {{"Aro", ""}, {"RanAro", "1"}}});

    CalcularRanquins(file(), {});
    EXPECT_EQ(column("RanAro"), "2 4 1 2 5 -");
    EXPECT_EQ(column("RanTot"), "2 4 1 2 5 -");
    EXPECT_EQ(column("RanCor"), "- - - - - -");
}

// Upper and lower case make one category, the accented letter included, and so do the two ways of
// having none. Per category the 10 is second to the 12 of "L'ALEVÍ", and the 8 is second to the 9.
// The group keeps its own list both times.
TEST_F(Ranks, KindsAreRankedApartAndCategoriesWhenAsked) {
    addHoop("10", "L'Aleví");
    addHoop("12", "L'ALEVÍ");
    addHoop("11", "Senior");
    addHoop("9", "");
    add({"Ana", "", "", {{Aro, "8"}}, false, {{"Categoria", ""}}});
    addHoop("11", "Senior", true);

    CalcularRanquins(file(), {});
    EXPECT_EQ(column("RanAro"), "3 1 2 4 5 1");
    CalcularRanquins(file(), perCategory);
    EXPECT_EQ(column("RanAro"), "2 1 1 1 2 1");
}

// Text is read as far as it is a number: "12x" counts as 12 and takes place 4, while "abs" counts
// as 0 and shares place 5 with "0". Desempat stays Null although the tie-breaks are switched on.
TEST_F(Ranks, AConsultationIsRankedByValueWithoutTieBreaks) {
    pc.newConsultation();
    for (const char* total : {"0", " 45.500", "100.000", " 45.500", "12x", "abs"})
        add({"Ana", "Junior", "Girona", {}, false, {{"Total", total}}});
    pc.state().AmbDesempat = pc.state().AmbQualificacio = true;

    EXPECT_TRUE(rankOpenFile(pc.station));
    EXPECT_EQ(column("RanTot"), "5 2 1 2 4 5");
    EXPECT_EQ(column("Desempat"), "- - - - - -");
}

// Desempat keeps the figure that settled the place: execution 8.000 for the third entry,
// difficulty 6.500 for the fourth. The second and the fifth are equal in both, share place 4 and
// show their difficulty. The sixth has a sheet for the ball only, so it counts as 0 on the hoop.
TEST_F(Ranks, AnApparatusTieGoesToExecutionThenDifficulty) {
    addHoop("15");
    addSheet(addHoop("14"), Aro, "7.500", "6.000");
    addSheet(addHoop("14"), Aro, "8.000", "1.000");
    addSheet(addHoop("14"), Aro, "7.500", "6.500");
    addSheet(addHoop("14"), Aro, "7.500", "6.000");
    addSheet(addHoop("14"), Pilota, "9.000");
    addHoop("13");
    addSheet(2, Aro, "9.900");  // A second sheet for one exercise.
    addSheet(99, Aro, "9.900"); // A sheet without an entry.
    // Without totals there is no all-around tie, whose figures would go to the same Desempat
    // column.
    file().execute("UPDATE gim SET Total = NULL");

    CalcularRanquins(file(), {.AmbDesempat = true, .decimalSeparator = u','});
    EXPECT_EQ(column("RanAro"), "1 4 2 3 4 6 7");
    EXPECT_EQ(column("Desempat"), "- 006,000 008,000 006,500 006,000 000,000 -");
}

// Each entry tests one side of a limit. Corda 99.999 is ranked and -100.000 is not; a total of
// 999.999 is ranked and 1000.00 is not. The spoilt difficulty of Cris counts as none, so she still
// shares place 2 with Bea and Dana.
TEST_F(Ranks, AStoredScoreOfNoFormOfOursIsRankedAsNoneAndItsEntriesAreNamedOnce) {
    // An apparatus score and a sheet's result hold less than 100, a total less than 1000.
    add({"Ana", "Junior", "Girona", {}, false, {{"Corda", "99999999999999999999.999"}}});
    for (const char* name : {"Bea", "Cris", "Dana"})
        addSheet(add({name, "Junior", "Girona", {{Corda, "9"}}}), Corda, "8.000");
    file().execute(
        "UPDATE Rot SET TOTALD = '100' WHERE Num = (SELECT Dorsal FROM gim WHERE Cognoms = 'Cris')");
    add({"Eva", "Junior", "Girona", {}, false, {{"Corda", "-100.000"}, {"Total", "999.999"}}});
    add({"Fina", "Junior", "Girona", {}, false, {{"Corda", "99.999"}, {"Total", "1000.00"}}});
    // With tie-breaks the sheets are read for them, without they are looked up.
    for (const bool tieBreaks : {true, false}) {
        pc.state().AmbDesempat = tieBreaks;
        EXPECT_TRUE(rankOpenFile(pc.station));
        EXPECT_EQ(column("RanCor"), "- 2 2 2 - 1");
        EXPECT_EQ(column("RanTot"), "- 2 2 2 1 -");
        EXPECT_EQ(pc.prompts.takeText(),
                  "The stored scores of these entries cannot be read, and count as none: "
                  "Ana, Cris, Eva, Fina.");
        // One message names all the entries, and nothing else may have been shown.
        EXPECT_TRUE(pc.prompts.take().empty());
    }
}

TEST_F(Ranks, EachAllAroundStageDecidesInItsTurn) {
    using Figures = std::array<const char*, 4>;
    struct Gymnast {
        Figures scores, execution, difficulty;
    };
    // The four scores fall from 14 to 11, so the first figures of each array belong to her best
    // apparatus. The stages compare the two best scores (27.5 against 27), execution on the three
    // best apparatus (16 against 15), then on the two best (11 against 10), and then difficulty in
    // the same two steps. The 9 of the last gymnast is on her fourth apparatus and counts nowhere,
    // so she shares place 6.
    const Figures usual{"14", "13", "12", "11"};
    const Figures fives{"5", "5", "5", "5"};
    // Each beats the next on one stage, and would lose to her on a later one.
    const Gymnast bestFirst[]{
        {{"14", "13.5", "12", "10.5"}, {"1", "1", "1", "1"}, fives},
        {usual, {"4", "4", "8", "0"}, fives},
        {usual, {"5", "6", "4", "0"}, {"1", "1", "1", "1"}},
        {usual, fives, {"4", "4", "8", "0"}},
        {usual, fives, {"5", "6", "4", "0"}},
        {usual, fives, fives},
        {usual, {"5", "5", "5", "9"}, {"5", "5", "5", "9"}},
    };
    int last = 0;
    for (const Gymnast& gymnast : bestFirst) {
        samples::Entry entry{"Ana"};
        // Her best score goes to the last apparatus, so a stage that took the apparatus in their
        // own order instead of by score would fail.
        for (int k = 0; k < 4; ++k)
            entry.scores[allApparatus[5 - k]] = gymnast.scores[k];
        last = add(entry);
        for (int k = 0; k < 4; ++k)
            addSheet(last, allApparatus[5 - k], gymnast.execution[k], gymnast.difficulty[k]);
    }

    // The live ranking reads only the sheets that its ties need, and must come to the same.
    for (const bool live : {true, false}) {
        // The live ranking goes first, on entries without ranks, so it cannot pass on what the
        // whole ranking left.
        SCOPED_TRACE(live ? "live" : "whole");
        if (live)
            CrearRanquiMantenRed(file(), last, {Aro}, withTieBreaks);
        else
            CalcularRanquins(file(), withTieBreaks);
        EXPECT_EQ(column("RanTot"), "1 2 3 4 5 6 6");
        EXPECT_EQ(column("Desempat"), "027.500 016.000 011.000 016.000 011.000 010.000 010.000");
    }
}

// The three best scores give 39, 39 and 40, so Cris wins. Ana and Bea are then parted by their
// single best, 14 against 14.5. The sheet of number 99 belongs to no entry and must not bring in
// the rules for sheets.
TEST_F(Ranks, WithoutSheetsAnAllAroundTieGoesToTheThreeBestScoresThenTheBest) {
    add({"Ana", "Junior", "", {{Corda, "14"}, {Aro, "13"}, {Pilota, "12"}, {Cinta, "11"}}});
    add({"Bea", "Junior", "", {{Corda, "14.5"}, {Aro, "12.5"}, {Pilota, "12"}, {Cinta, "11"}}});
    add({"Cris", "Junior", "", {{Corda, "13.5"}, {Aro, "13.5"}, {Pilota, "13"}, {Cinta, "10"}}});
    addSheet(99, Aro, "9.900");

    CalcularRanquins(file(), withTieBreaks);
    EXPECT_EQ(column("RanTot"), "3 2 1");
}

// Equal scores come out neither in the order of the apparatus nor in its reverse: six equal ones
// give 456123, and three of 9 on apparatus 2, 3 and 5 give 3, 5, 2. A library sort, stable or not,
// need not reproduce this.
TEST(PairSort, LeavesEqualScoresInItsOwnOrder) {
    const std::pair<std::array<int, 6>, const char*> cases[]{
        {{5, 5, 5, 5, 5, 5}, "456123"},
        {{1, 9, 9, 1, 9, 0}, "352146"},
        {{1, 2, 3, 4, 5, 6}, "654321"},
    };
    for (const auto& [scores, expected] : cases) {
        std::vector<ApparatusScore> pairs;
        for (const Apparatus apparatus : allApparatus)
            pairs.push_back({Score::fromPoints(scores[pairs.size()]), apparatus});
        // Until here pairs.size() served as the index of the next score.
        OrdenarParellesDescendent(pairs);
        QString order;
        for (const ApparatusScore& pair : pairs)
            order += QString::number(int(pair.apparatus));
        EXPECT_EQ(order, expected);
    }
}

// Bea's list holds Ana and herself. RanCor stays Null although Ana has a rope score, because that
// apparatus is not served. RanTot is written all the same, 20 points against 11.
TEST_F(Ranks, TheLiveRankingTakesHerOwnListsOnTheServedApparatus) {
    add({"Ana", "", "", {{Aro, "10"}, {Corda, "10"}}});
    const int bea = add({"Bea", "", "", {{Aro, "11"}}});
    addHoop("12", "Senior");
    addHoop("12", "", true);

    CrearRanquiMantenRed(file(), bea, {Aro, Pilota}, perCategory);
    EXPECT_EQ(column("RanAro"), "2 1 - -");
    EXPECT_EQ(column("RanTot"), "1 2 - -");
    EXPECT_EQ(column("RanCor"), "- - - -");

    CrearRanquiMantenRed(file(), bea, {Aro}, {});
    // A number without an entry changes nothing. The call before it ranked all the individuals,
    // 10, 11 and 12, and left the group out.
    CrearRanquiMantenRed(file(), 99, {Aro}, {});
    EXPECT_EQ(column("RanAro"), "3 2 1 -");
}

// The category matches whatever its case, but the entry with 9 is a group and stays out of the
// individual list.
TEST_F(Ranks, TheLiveRankingTakesHerCategoryHoweverItIsWritten) {
    addHoop("10", "L'Aleví");
    const int second = addHoop("12", "L'ALEVÍ");
    addHoop("11", "Senior");
    addHoop("9", "l'alevÍ", true);

    CrearRanquiMantenRed(file(), second, {Aro}, perCategory);
    EXPECT_EQ(column("RanAro"), "2 1 - -");
}

// Executions of 1 and 2 part the two zeros in the live ranking. The whole ranking then has to
// overwrite those places with a shared 1.
TEST_F(Ranks, OnlyTheLiveRankingBreaksATieAtZero) {
    addSheet(addHoop("0"), Aro, "1.000");
    addSheet(addHoop("0"), Aro, "2.000");

    CrearRanquiMantenRed(file(), 1, {Aro}, {true, true});
    EXPECT_EQ(column("RanAro"), "2 1");
    CalcularRanquins(file(), withTieBreaks);
    EXPECT_EQ(column("RanAro"), "1 1");
}

// Both have 27 on their two best scores, while the three best give 39 and 39.5. Dora's sheet is
// enough to bring in the rules for sheets, which stop at two scores, and without sheets of their
// own the tied two then stay equal.
TEST_F(Ranks, AnAllAroundTieWithoutSheetsOfItsOwnStillCountsTheSheetsOfItsList) {
    // Tied on the two best scores, and apart on the three best; only Dora, who is not tied, has a sheet.
    const int ana = add({"Ana", "Junior", "", {{Corda, "14"}, {Aro, "13"}, {Pilota, "12"}, {Cinta, "11"}}});
    add({"Bea", "Junior", "", {{Corda, "14.5"}, {Aro, "12.5"}, {Pilota, "12.5"}, {Cinta, "10.5"}}});
    addSheet(add({"Dora", "Junior", "", {{Aro, "9"}}}), Aro, "5.000");

    CrearRanquiMantenRed(file(), ana, {Aro}, withTieBreaks);
    EXPECT_EQ(column("RanTot"), "1 1 3");
    CalcularRanquins(file(), withTieBreaks);
    EXPECT_EQ(column("RanTot"), "1 1 3");
}

// The first attempt fails on the lock and the second on the finals marks, after the ranks were
// worked out. Ranks and marks must be undone together, and the flag must stay set so that the
// results still count as changed.
TEST_F(Ranks, AFailureIsReportedAndLeavesTheRanksAndTheFlag) {
    addHoop("10");
    addHoop("11");
    pc.state().AmbQualificacio = pc.state().HiHaCanviResultats = true;
    {
        const FileLock lock(file());
        EXPECT_FALSE(rankOpenFile(pc.station));
    }
    file().execute(
        "CREATE TEMP TRIGGER late BEFORE UPDATE OF QTot ON gim BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(rankOpenFile(pc.station));
    EXPECT_EQ(pc.prompts.take().size(), 2);
    EXPECT_EQ(column("RanAro"), "- -");
    EXPECT_TRUE(pc.state().HiHaCanviResultats);

    file().execute("DROP TRIGGER late");
    std::vector<int> shown;
    EXPECT_TRUE(rankOpenFile(pc.station, [&](int percent) { shown.push_back(percent); }));
    EXPECT_EQ(column("RanAro"), "2 1");
    EXPECT_EQ(column("QTot"), "1 1");
    EXPECT_FALSE(pc.state().HiHaCanviResultats);
    EXPECT_TRUE(std::ranges::is_sorted(shown) && shown.back() == 100);
}

// Each run first has to change the file, or the comparison of the second one would prove nothing.
// The bytes are compared inside EXPECT_TRUE so that a failure does not print two whole files.
TEST_F(Ranks, ASecondRunOnUnchangedDataWritesNothing) {
    samples::generateCompetition(file(), 150);
    pc.reload();
    const std::function<void()> runs[]{
        [&] { rankOpenFile(pc.station); },
        [&] { CreraMillorEquipResultats(file(), teamWindowRun(pc.station)); },
        [&] { CreraMillorEquipResultats(file(), printRun(pc.station, {}, 2)); },
    };
    for (const auto& run : runs) {
        const QByteArray before = contentsOf(file().path());
        run();
        const QByteArray after = contentsOf(file().path());
        run();
        EXPECT_TRUE(after != before);
        EXPECT_TRUE(contentsOf(file().path()) == after);
    }
}

// The write lock is held by another, so this succeeds only if the ranking writes nothing. It still
// clears the flag, reports 100 percent once and repeats the names of the entries that cannot be
// read.
TEST_F(Ranks, RankingAFileAsThisComputerLeftItReadsOnlyItsVersion) {
    add({"Ana", "Junior", "Girona", {}, false, {{"Corda", "99999999999999999999.999"}}});
    addHoop("10");
    addHoop("11");
    pc.state().AmbQualificacio = true;
    ASSERT_TRUE(rankOpenFile(pc.station));
    pc.prompts.take();
    pc.state().HiHaCanviResultats = true;
    {
        // Another computer that holds the write lock stops a ranking, but not the look at the version.
        const FileLock lock(file());
        std::vector<int> shown;
        EXPECT_TRUE(rankOpenFile(pc.station, [&](int percent) { shown.push_back(percent); }));
        EXPECT_EQ(shown, std::vector{100});
    }
    EXPECT_FALSE(pc.state().HiHaCanviResultats);
    EXPECT_EQ(pc.prompts.takeText(),
              "The stored scores of these entries cannot be read, and count as none: Ana.");
}

TEST_F(Ranks, AnyWriteToTheFileOrAnotherSwitchRanksItAgain) {
    addHoop("10");
    addHoop("11");
    ASSERT_TRUE(rankOpenFile(pc.station));
    Database elsewhere = pc.station.open(file().path());
    // The changes add up: 12 against 11, then 12 against 13. The third spoils only the stored
    // ranks, which have to be put right. The last touches no data, but the finals marks are now
    // wanted too.
    const std::function<void()> changes[]{
        [&] { elsewhere.execute("UPDATE gim SET Aro = '12' WHERE RowKey = 1"); },
        [&] { file().execute("UPDATE gim SET Aro = '13' WHERE RowKey = 2"); },
        [&] { elsewhere.execute("UPDATE gim SET RanAro = '7'"); },
        [&] { pc.state().AmbQualificacio = true; },
    };
    const char* ranks[]{"1 2", "2 1", "2 1", "2 1"};
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        changes[change]();
        ASSERT_TRUE(rankOpenFile(pc.station));
        EXPECT_EQ(column("RanAro"), ranks[change]) << change;
    }
    EXPECT_EQ(column("QTot"), "1 1");
}

TEST_F(Ranks, AfterAnotherComputersWriteTheRanksAreThoseOfAHandleThatNeverRanked) {
    samples::generateCompetition(file(), 150);
    pc.reload();
    pc.state().AmbQualificacio = true;
    ASSERT_TRUE(rankOpenFile(pc.station));
    pc.prompts.take();
    Database elsewhere = pc.station.open(file().path());
    const QString first = "(SELECT min(RowKey) FROM gim)";
    // The first entry takes every score of the next of her list, so that their score sheets decide.
    QStringList scores{"Total"};
    for (const Apparatus apparatus : allApparatus)
        scores << namesOf(apparatus).scoreField;
    QStringList copied;
    for (const QString& field : scores)
        copied
            << field + " = (SELECT other." + field +
                   " FROM gim AS other WHERE other.Categoria = gim.Categoria AND other.Conjunt = gim.Conjunt "
                   "AND other.RowKey > gim.RowKey ORDER BY other.RowKey LIMIT 1)";
    // The copied total and apparatus scores make a full tie with the next entry of the same
    // category and kind. The change after it gives the first entry 9.999 on her sheets and so
    // settles that tie without touching gim.
    const QString tie = "UPDATE gim SET " + copied.join(", ") + " WHERE RowKey = " + first;
    const QString changes[]{
        "UPDATE gim SET Institucio = 'x' WHERE RowKey = " + first,
        tie,
        "UPDATE Rot SET TOTALE = '9.999', TOTALD = '9.999' WHERE Num = (SELECT Dorsal FROM gim WHERE RowKey = " +
            first + ")",
        "UPDATE gim SET RanTot = NULL, Desempat = NULL WHERE RowKey = " + first,
        "UPDATE gim SET QTot = 2 WHERE RowKey = " + first,
        "UPDATE Dades SET QInd = 3, QIndMax = 1",
        "UPDATE Rot SET TOTALD = '99999999' WHERE RowKey = (SELECT min(RowKey) FROM Rot)",
        "UPDATE gim SET Categoria = (SELECT max(Categoria) FROM gim) WHERE RowKey = " + first,
        "INSERT INTO gim (Cognoms, Categoria, Club, Conjunt, NoEquip, Dorsal, Total, Aro) SELECT 'Added', "
        "Categoria, Club, Conjunt, NoEquip, Dorsal + 1000, Total, Aro FROM gim WHERE RowKey = " +
            first,
        "DELETE FROM gim WHERE RowKey = (SELECT max(RowKey) FROM gim WHERE Conjunt = 0)",
        // The ranking that takes this up fails half-way: the next is that of a handle that never ranked.
        "UPDATE gim SET RanTot = NULL, RanAro = NULL",
    };
    for (const QString& change : changes) {
        elsewhere.execute(change);
        // Comparing addresses picks out the last change. After the failed store the handle must
        // not take its unsaved ranks for those in the file.
        if (&change == &changes[std::size(changes) - 1]) {
            failWrites(file(), "gim");
            EXPECT_FALSE(rankOpenFile(pc.station));
            allowWrites(file(), "gim");
            pc.prompts.take();
        }
        ASSERT_TRUE(rankOpenFile(pc.station)) << change.toStdString();
        const QString told = pc.prompts.takeText();
        const QByteArray ranked = contentsOf(file().path());
        Database fresh = pc.station.open(file().path());
        // The new handle works everything out from the file. If the kept handle stored the right
        // values, this writes nothing and the bytes stay equal.
        CalcularRanquins(fresh, sharedOptions(pc.station));
        MarcarClassificatsFinals(fresh);
        EXPECT_TRUE(contentsOf(file().path()) == ranked) << change.toStdString();
        const QStringList unreadable = unreadableScores(fresh);
        EXPECT_EQ(told, unreadable.isEmpty()
                            ? QString()
                            : "The stored scores of these entries cannot be read, and count as "
                              "none: " +
                                  unreadable.join(", ") + ".")
            << change.toStdString();
    }
}

TEST_F(Ranks, ARankingByOtherSwitchesOrAfterItsStoreWasUndoneRanksAsAHandleThatNeverRanked) {
    samples::generateCompetition(file(), 150);
    pc.reload();
    const auto expectRankedAsAfresh = [&](const RankingOptions& options, const char* what) {
        const QByteArray ranked = contentsOf(file().path());
        Database fresh = pc.station.open(file().path());
        CalcularRanquins(fresh, options);
        EXPECT_TRUE(contentsOf(file().path()) == ranked) << what;
    };
    const std::pair<const char*, RankingOptions> runs[]{
        {"plain", {}},
        {"with tie-breaks", withTieBreaks},
        {"with tie-breaks written with a comma", {.AmbDesempat = true, .decimalSeparator = u','}},
        {"per category", perCategory},
        {"per category with tie-breaks", {.RanquinPerCategoria = true, .AmbDesempat = true}},
        {"plain again", {}},
    };
    for (const auto& [what, options] : runs) {
        CalcularRanquins(file(), options);
        expectRankedAsAfresh(options, what);
    }
    {
        // The transaction ends without a commit, so the ranks just stored are rolled back. The
        // same call afterwards must store them again instead of relying on what the handle
        // remembers.
        Transaction undone(file());
        CalcularRanquins(file(), perCategory);
    }
    CalcularRanquins(file(), perCategory);
    expectRankedAsAfresh(perCategory, "after a ranking whose store was undone");
}

TEST_F(Ranks, AFilePutInPlaceOfTheOneRankedIsRankedAgain) {
    addHoop("10");
    addHoop("11");
    const QString unranked = pc.path("Unranked.mdb");
    file().copyTo(unranked);
    ASSERT_TRUE(rankOpenFile(pc.station));
    // Opened afresh, the file is ranked already: this ranking writes nothing.
    pc.reload();
    ASSERT_TRUE(rankOpenFile(pc.station));
    const std::filesystem::path path = file().path().toStdU16String();
    const auto time = last_write_time(path);
    std::filesystem::rename(unranked.toStdU16String(), path);
    // With the old time put back, the date of the file cannot show that it was replaced.
    last_write_time(path, time);
    ASSERT_TRUE(rankOpenFile(pc.station));
    EXPECT_EQ(column("RanAro"), "2 1");
}

} // namespace
} // namespace brivol::ranking
