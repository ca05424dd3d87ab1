/*
 * Checks the team results that are worked out from single entries and stored on every member's row
 * in gim. A TeamRun says which entries count and how; CreraMillorEquipResultats stores totals,
 * ranks and qualification for it, and CreraMillorEquipPunts does the points of a consultation.
 * Three further functions, called in the order totals, ranks, marks, do a whole competition by the
 * options in its own Dades. Because a handle keeps figures between totallings, many tests change
 * the file, total again and compare with a newly opened handle.
 */
#include "ranking/teams.h"

#include "data/lock_file.h"
#include "ranking_fixture.h"

#include <filesystem>

namespace brivol::ranking {
namespace {

using enum Apparatus;
using namespace test;

// Two scores count for each club and apparatus unless a test sets NotesEquip otherwise. The
// fixture's own SetUp has to run first, since it makes the competition.
class Teams : public RankingFixture {
protected:
    void SetUp() override {
        RankingFixture::SetUp();
        pc.state().NotesEquip = 2;
    }

    // The extra fields can turn the entry into a group, exclude it from the teams, or replace its
    // category or club.
    int addHoop(const QString& club, const QString& score, const Fields& more = {}) {
        return add({"Ana", "Junior", club, {{Aro, score}}, false, more});
    }

    void total(const TeamRun& run) { CreraMillorEquipResultats(file(), run); }
    void total() { total(teamWindowRun(pc.station)); }
};

// The two best hoops are 12.5 and one of the two 9s. Bea's counts and Ana's does not, Bea having
// the better total, 16 against 9. With the ribbon the club gets 12.5 + 9 + 7 = 28.5. The excluded
// entry, the group and the entry without a club add nothing to it, and old values are cleared
// where they no longer hold.
TEST_F(Teams, TheBestScoresOfAClubCount) {
    add({"Ana", "Junior", "Girona", {{Aro, "9"}}, false, {{"EquipAro", "09.000"}}});
    add({"Bea", "Junior", "GIRONA", {{Aro, "9"}, {Cinta, "7"}}});
    add({"Cris", "Junior", "Girona", {{Aro, "12.5"}}});
    add({"Unscored", "Junior", "Girona", {}, false, {{"EquipTot", "001.000"}}});
    addHoop("Girona", "20", {{"NoEquip", true}});
    addHoop("Girona", "20", {{"Conjunt", true}});
    addHoop("", "20", {{"ClasMillor", "050.000"}, {"RanEquip", "1"}});

    TeamRun run = teamWindowRun(pc.station);
    run.options.decimalSeparator = u',';
    total(run);
    EXPECT_EQ(column("EquipAro"), "_ 09.000 12.500 - - - 20.000");
    EXPECT_EQ(column("EquipTot"), "0 016,000 012,500 _ - - 020,000");
    EXPECT_EQ(column("EquipTotal"), "028,500 028,500 028,500 028,500 - - -");
    EXPECT_EQ(column("ClasMillor"), column("EquipTotal"));
    EXPECT_EQ(column("RanEquip"), "1 1 1 1 - 1 -"); // The rank also reaches the club's groups.
}

// The lowest int is the hardest case for a count: it must act as zero, even where the code negates
// it or subtracts from it.
TEST_F(Teams, ADamagedNumberOfScoresCountedBelowZeroCountsNone) {
    pc.state().NotesEquip = std::numeric_limits<int>::min();
    for (const char* score : {"9", "8", "7"})
        addHoop("Girona", score);
    total();
    EXPECT_EQ(column("EquipAro"), "- - -");
}

// Club A has 2 points less a penalty of 4, club B has 1 less 2, so -1 ranks ahead of -2. The
// penalty stands on one row of each club, and may be written with a comma.
TEST_F(Teams, ThePenaltyComesFromAnyEntryAndNegativeScoresRankByValue) {
    addHoop("A", "1", {{"PenEquip", "04,000"}});
    addHoop("B", "1", {{"PenEquip", "02.000"}});
    total();
    addHoop("A", "1");
    add({"Added later", "Junior", "B"});

    total();
    EXPECT_EQ(column("ClasMillor"), "-002.000 -001.000 -002.000 -001.000");
    EXPECT_EQ(column("RanEquip"), "2 1 2 1");

    // The Senior team of club A has no penalty on its own row. It still loses the 4 points written
    // on a Junior entry, which leaves 10 - 4 = 6.
    add({"First of her category", "Senior", "A", {{Apparatus::Aro, "10"}}});
    CreraMillorEquipResultats(file(), exportRun(pc.station, true));
    EXPECT_EQ(column("ClasMillor"), "-002.000 -001.000 -002.000 -001.000 006.000");
}

// The club's name holds the word "or" and an apostrophe, which would upset a filter or a statement
// pasted together as text. Only the Junior entry counts, with 10, but the total and the rank also
// reach the Senior row of the same club.
TEST_F(Teams, OnlyTheSelectionCountsButTheClubValuesReachTheWholeClub) {
    const QString club = "Sant Jordi or L'Escala";
    addHoop(club, "10");
    addHoop(club, "15", {{"Categoria", "Senior"}});
    addHoop("B", "11");
    pc.state().AmbQualificacio = true;

    pc.state().FiltreGimnastes = {{"Nobody"}, {}};
    total();
    EXPECT_EQ(column("ClasMillor"), "- - -");

    pc.state().FiltreGimnastes = {{"Junior", "Nobody"}, club};
    total();
    EXPECT_EQ(column("EquipAro"), "10.000 - -");
    EXPECT_EQ(column("ClasMillor"), "010.000 010.000 -");
    EXPECT_EQ(column("RanEquip"), "1 1 -");
    // The field is pasted into the query, so a condition works as well: it gives 1 for each marked
    // entry.
    EXPECT_EQ(column("QEquip = 1").count(u'1'), 1);

    total(categoryRun(pc.station, "Junior"));
    EXPECT_EQ(column("RanEquip"), "2 2 1");
    EXPECT_EQ(column("QEquip = 1").count(u'1'), 1);
}

// The Junior 10 of "Girona" also reaches the Senior row written "GIRONA". The entries without a
// club get no club total. Lleida has no Junior entry, so its stored 099.000 must survive.
TEST_F(Teams, ARunOfOneCategoryReachesItsClubsInAnyCaseAndLeavesOtherClubsAlone) {
    addHoop("Girona", "10");
    addHoop("", "8");
    add({"Other category", "Senior", "GIRONA", {{Aro, "5"}}});
    add({"No club either", "Senior", "", {{Aro, "4"}}});
    add({"Other club", "Senior", "Lleida", {{Aro, "7"}}, false, {{"ClasMillor", "099.000"}}});

    total(categoryRun(pc.station, "Junior"));
    EXPECT_EQ(column("EquipAro"), "10.000 08.000 - - -");
    EXPECT_EQ(column("ClasMillor"), "010.000 - 010.000 - 099.000");
    EXPECT_EQ(column("RanEquip"), "1 - 1 - -");
}

// Scores fall from 40 to 1, so club number and rank agree at first. When the last club gets 50,
// the other 39 each move down by one, and all 40 rows need a write.
TEST_F(Teams, AClubThatPassesManyMovesEachOfThemAndWritesNoOtherRow) {
    constexpr int clubs = 40;
    QStringList ranks;
    for (int club = 1; club <= clubs; ++club) {
        // The number is padded to two digits, so the last club is C40, as the update below
        // expects.
        addHoop(QString("C%1").arg(club, 2, 10, QChar(u'0')), QString::number(clubs + 1 - club));
        ranks << QString::number(club);
    }
    total();
    ASSERT_EQ(column("RanEquip"), ranks.join(u' '));

    file().execute("UPDATE gim SET Aro = '50' WHERE Club = 'C40'");
    // Each row written, once for each time.
    file().execute("CREATE TEMP TABLE written (entry)");
    file().execute("CREATE TEMP TRIGGER noted AFTER UPDATE ON main.gim BEGIN "
                   "INSERT INTO written VALUES (new.RowKey); END");
    const auto writes = [&] { return file().queryValue("SELECT count(*) FROM written").toInt(); };
    total();
    ranks.removeLast();
    for (QString& rank : ranks)
        rank = QString::number(rank.toInt() + 1);
    EXPECT_EQ(column("RanEquip"), ranks.join(u' ') + " 1");
    EXPECT_EQ(column("ClasMillor").split(u' ').back(), "050.000");
    EXPECT_EQ(writes(), clubs);
    EXPECT_EQ(file().queryValue("SELECT count(DISTINCT entry) FROM written").toInt(), clubs);

    // The count is still 40, so totalling again without a change has written no row.
    total();
    EXPECT_EQ(writes(), clubs);
}

// A totalling takes in what its own computer has written since the last one, and reads only those entries:
// after each change it must store what a computer that had never totalled would, whoever wrote.
TEST_F(Teams, AKeptTotallingStoresWhatAFreshOneWouldAfterEachChange) {
    add({"Ana", "Junior", "A", {{Aro, "10"}, {Cinta, "8"}}});
    add({"Bea", "Junior", "A", {{Aro, "9"}}});
    add({"Cris", "Junior", "B", {{Aro, "11"}}});
    add({"Dora", "Senior", "A", {{Aro, "7"}}});
    add({"Eva", "Senior", "B", {{Aro, "12"}}, false, {{"PenEquip", "01.000"}}});
    add({"Fina", "Junior", "C", {{Aro, "10.5"}}});
    pc.state().AmbQualificacio = true;
    pc.state().AmbDesempat = true;
    // The two runs store different values in the same columns: one takes the categories together,
    // the other apart. Each therefore starts from rows that the other has just overwritten.
    const TeamRun runs[] = {teamWindowRun(pc.station), exportRun(pc.station, true)};
    Database elsewhere = pc.station.open(file().path());
    const auto write = [&](Database& by, const QString& sql) { by.execute(sql); };

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a score of her own", [&] { write(file(), "UPDATE gim SET Aro = '14' WHERE Cognoms = 'Bea'"); }},
        {"a penalty in another category",
         [&] { write(file(), "UPDATE gim SET PenEquip = '02.500' WHERE Cognoms = 'Dora'"); }},
        {"another computer's score",
         [&] { write(elsewhere, "UPDATE gim SET Aro = '20' WHERE Cognoms = 'Fina'"); }},
        {"a total that orders a club",
         [&] { write(file(), "UPDATE gim SET Total = '30' WHERE Cognoms = 'Bea'"); }},
        {"a change of club", [&] { write(file(), "UPDATE gim SET Club = 'C' WHERE Cognoms = 'Ana'"); }},
        {"a change of case", [&] { write(file(), "UPDATE gim SET Club = 'c' WHERE Cognoms = 'Ana'"); }},
        {"a team exclusion", [&] { write(file(), "UPDATE gim SET NoEquip = -1 WHERE Cognoms = 'Cris'"); }},
        {"an entry added",
         [&] {
             add({"Gina", "Junior", "B", {{Aro, "13"}}});
         }},
        {"an entry deleted", [&] { write(file(), "DELETE FROM gim WHERE Cognoms = 'Fina'"); }},
        {"a stored total spoilt",
         [&] { write(file(), "UPDATE gim SET ClasMillor = '099.000', RanEquip = '9'"); }},
        {"a totalling undone",
         [&] {
             // There is no commit, so Eva's score and both totallings are rolled back. Figures
             // kept from inside the action would show in the changes after it.
             Transaction undone(file());
             write(file(), "UPDATE gim SET Aro = '1' WHERE Cognoms = 'Eva'");
             total(runs[0]);
             total(runs[1]);
         }},
        {"a score after it", [&] { write(file(), "UPDATE gim SET Aro = '7.5' WHERE Cognoms = 'Dora'"); }},
        {"another computer's penalty",
         [&] { write(elsewhere, "UPDATE gim SET PenEquip = '00.500' WHERE Cognoms = 'Eva'"); }},
        {"another computer's change of club",
         [&] { write(elsewhere, "UPDATE gim SET Club = 'A' WHERE Cognoms = 'Gina'"); }},
        {"another computer's deletion", [&] { write(elsewhere, "DELETE FROM gim WHERE Cognoms = 'Cris'"); }},
        // Marks of teams whose entries are as they were.
        {"a quota of its own",
         [&] {
             // Only the quota in Dades changes, so a check of the entries alone would miss it.
             file().updateOnlyRow("Dades", {{"QEquip", 1}});
         }},
        {"another computer's quota",
         [&] {
             elsewhere.updateOnlyRow("Dades", {{"QEquip", 2}});
         }},
    };
    const auto stored = [&] {
        QStringList fields;
        for (const char* field :
             {"EquipAro", "EquipTot", "EquipTotal", "ClasMillor", "RanEquip", "Desempat", "QEquip"})
            fields << column(field);
        return fields.join(u'|');
    };
    for (const auto& [change, apply] : changes) {
        apply();
        for (const TeamRun& run : runs) {
            total(run);
            const QString kept = stored();
            // A new handle has nothing kept and reads the whole file. It writes to the same rows,
            // which is why the kept result is taken down first.
            Database fresh = pc.station.open(file().path());
            CreraMillorEquipResultats(fresh, run);
            EXPECT_EQ(stored(), kept) << change;
        }
    }
}

// All three teams have 18 points throughout, so only the best apparatus orders them: 10, 9 and 9
// at first. Bea's 11 puts her first, then Cris passes her with 12, then Ana with 12.5. Comparing
// totals alone would show no change at all.
TEST_F(Teams, AKeptTotallingBreaksTiesOnTheFiguresOfTheTeamsAsTheyAreNow) {
    pc.state().AmbDesempat = true;
    add({"Ana", "Junior", "A", {{Aro, "10"}, {Pilota, "8"}}});
    add({"Bea", "Junior", "B", {{Aro, "9"}, {Pilota, "9"}}});
    add({"Cris", "Junior", "C", {{Aro, "9"}, {Pilota, "9"}}});
    const TeamRun run = teamWindowRun(pc.station);
    total(run);
    ASSERT_EQ(column("RanEquip"), "1 2 2");
    Database elsewhere = pc.station.open(file().path());

    // Each keeps her team's total, and her best apparatus takes it past the others.
    const std::tuple<Database*, const char*, const char*> changes[] = {
        {&file(), "UPDATE gim SET Aro = '11', Pilota = '7' WHERE Cognoms = 'Bea'", "2 1 3"},
        {&elsewhere, "UPDATE gim SET Aro = '12', Pilota = '6' WHERE Cognoms = 'Cris'", "3 2 1"},
        {&file(), "UPDATE gim SET Aro = '12.5', Pilota = '5.5' WHERE Cognoms = 'Ana'", "1 3 2"},
    };
    for (const auto& [by, change, ranks] : changes) {
        by->execute(change);
        total(run);
        EXPECT_EQ(column("RanEquip"), ranks) << change;
        const QString kept = column("RanEquip") + "|" + column("Desempat");
        Database fresh = pc.station.open(file().path());
        CreraMillorEquipResultats(fresh, run);
        EXPECT_EQ(column("RanEquip") + "|" + column("Desempat"), kept) << change;
    }
}

// Club A has 10 + 5 on the hoop and 5 with the ball, 20 in all, the same as club B. The tie goes
// to Cris, whose best apparatus is worth 20 against 15.
TEST_F(Teams, AKeptTotallingGivesATieValueToAMemberWhoJoinedWhileHerTeamWasNotTied) {
    pc.state().AmbDesempat = true;
    pc.state().GimnastesEquip = 2;
    add({"Ana", "Junior", "A", {{Aro, "10"}, {Pilota, "5"}}});
    add({"Bea", "Junior", "A", {{Aro, "5"}}});
    add({"Cris", "Junior", "B", {{Aro, "20"}}});
    const TeamRun run = teamWindowRun(pc.station);
    total(run);
    ASSERT_EQ(column("RanEquip"), "2 2 1");

    // The tie goes, Dora joins club A without changing its total, and the tie comes back.
    file().execute("UPDATE gim SET Aro = '21' WHERE Cognoms = 'Cris'");
    total(run);
    // Dora's 1 comes third on the hoop, where two scores count, so the total stays 20. When the
    // tie returns, her row needs the team's Desempat too, although nothing of hers has changed
    // since.
    add({"Dora", "Junior", "A", {{Aro, "1"}}});
    total(run);
    file().execute("UPDATE gim SET Aro = '20' WHERE Cognoms = 'Cris'");
    total(run);
    const QString kept = column("RanEquip") + "|" + column("Desempat");
    Database fresh = pc.station.open(file().path());
    CreraMillorEquipResultats(fresh, run);
    EXPECT_EQ(column("RanEquip") + "|" + column("Desempat"), kept);
}

// B and C tie at 9.5. The sheet is written to Rot alone, so no entry changes, yet B must now pass
// C on execution.
TEST_F(Teams, AKeptTotallingRanksAgainAfterThisComputerWritesOnlyTheScoreSheetsThatBreakATie) {
    addHoop("A", "12");
    const int tied = addHoop("B", "9.5");
    addHoop("C", "9.5");
    addHoop("D", "8");
    pc.state().AmbDesempat = true;
    const TeamRun run = teamWindowRun(pc.station);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a score sheet that breaks a tie", [&] { addSheet(tied, Aro, "6"); }},
    };
    total(run);
    // The first round changes nothing and shows that the kept ranks stand by themselves. The
    // second adds the sheet.
    for (const auto& [change, apply] : changes) {
        apply();
        total(run);
        const QString kept = column("RanEquip") + '|' + column("Desempat");
        Database fresh = pc.station.open(file().path());
        CreraMillorEquipResultats(fresh, run);
        EXPECT_EQ(column("RanEquip") + '|' + column("Desempat"), kept) << change;
    }
}

TEST_F(Teams, AKeptTotallingStoresWhatAFreshOneWouldWhenAnotherComputerWritesWhileItIsUnderWay) {
    add({"Ana", "Junior", "A", {{Aro, "10"}}});
    add({"Bea", "Junior", "A", {{Aro, "9"}}});
    add({"Cris", "Junior", "B", {{Aro, "11"}}});
    add({"Dora", "Junior", "C", {{Aro, "8"}}});
    pc.state().AmbQualificacio = true;
    /// This computer, where another writes just before each lock file that this one makes: before each
    /// reading, and between the reading and the lock of the write.
    class Watched : public LockSite {
    public:
        // Identity, running check and clock are those of the real system. Only the making of files
        // is stepped into.
        LockHolder self() const override { return LockSite::system()->self(); }
        bool isRunning(const LockHolder& holder) const override {
            return LockSite::system()->isRunning(holder);
        }
        std::chrono::steady_clock::time_point now() const override {
            return std::chrono::steady_clock::now();
        }
        // Only lock files set off the other write. It has to come before the file is made, since
        // afterwards the lock would hold the other writer back.
        int createNew(const QByteArray& path) const override {
            if (meanwhile && path.endsWith(lockFileSuffix.toLatin1()))
                meanwhile();
            return LockSite::createNew(path);
        }
        std::function<void()> meanwhile;
    };
    const auto site = std::make_shared<Watched>();
    // The same file and password as the open competition, with the default waiting time. Only this
    // handle gets the watched site, so the writes made through the other one do not call the
    // function again.
    Database watched =
        Database::open(file().path(), {pc.station.access().password, DatabaseAccess().lockWait, site});
    Database elsewhere = pc.station.open(file().path());
    const TeamRun run = teamWindowRun(pc.station);
    // This first totalling gives the handle figures to keep, before the function for the other
    // writer is set.
    CreraMillorEquipResultats(watched, run);
    const QString clubs[]{"A", "B", "C"};
    int writes = 0;
    // Each write changes the score of another club in turn, B, C, A and so on, with 6, 7, 8 and
    // upwards. Bea is left out, so her 14 stays as the change that the totalling is to take in.
    site->meanwhile = [&] {
        ++writes;
        elsewhere.execute("UPDATE gim SET Aro = ? WHERE Club = ? AND Cognoms <> 'Bea'",
                          {QString::number(5 + writes), clubs[writes % 3]});
    };
    elsewhere.execute("UPDATE gim SET Aro = '14' WHERE Cognoms = 'Bea'");
    CreraMillorEquipResultats(watched, run);
    // Switched off before the results are compared, so that nothing more changes the file.
    site->meanwhile = {};
    // At least two writes must have come in between, or the test would not have covered both the
    // reading and the lock of the write.
    EXPECT_GE(writes, 2);
    const auto stored = [&] {
        QStringList fields;
        for (const char* field : {"EquipAro", "EquipTot", "ClasMillor", "RanEquip", "QEquip"})
            fields << column(field);
        return fields.join(u'|');
    };
    const QString kept = stored();
    Database fresh = pc.station.open(file().path());
    CreraMillorEquipResultats(fresh, run);
    EXPECT_EQ(stored(), kept) << writes << " writes meanwhile";
}

// The quota is two teams, but B and C share place 2, so three teams qualify. D loses the mark it
// had. Ana has no score, yet she gets the rank and the mark of her club.
TEST_F(Teams, TeamsTiedWithTheLastQualifyToo) {
    addHoop("A", "12");
    addHoop("B", "11");
    addHoop("C", "11");
    addHoop("D", "10", {{"QEquip", 1}});
    add({"Ana", "Junior", "A"});
    file().updateOnlyRow("Dades", {{"QEquip", 2}});
    pc.state().AmbQualificacio = true;

    total();
    EXPECT_EQ(column("RanEquip"), "1 2 2 4 1");
    EXPECT_EQ(column("QEquip"), "1 1 1 0 1");
}

TEST_F(Teams, TiesGoToScoresThenExecutionThenDifficultyThenTheBestShare) {
    const auto addTeam = [&](const char* club, const char* hoop, const char* ball, const char* hoopExecution,
                             const char* ballExecution, const char* difficulty) {
        const int number = add({"Ana", "Junior", club, {{Aro, hoop}, {Pilota, ball}}});
        addSheet(number, Aro, hoopExecution, difficulty);
        addSheet(number, Pilota, ballExecution);
    };
    // Six of these teams and "Split" have 20 points. Best apparatus wins with 11; then total
    // execution 12, best single execution 7 and difficulty 2 each settle one place. The last step
    // is the most that one gymnast brought: 20 for "Share" and "Same share", which stay tied,
    // against 10 for "Split", whose points come from two gymnasts.
    addTeam("Best apparatus", "9", "11", "1", "1", "1");
    addTeam("All execution", "10", "10", "6", "6", "1");
    addTeam("Best execution", "10", "10", "3", "7", "1");
    addTeam("Difficulty", "10", "10", "5", "5", "2");
    addTeam("Share", "10", "10", "5", "5", "1");
    addTeam("Same share", "10", "10", "5", "5", "1");
    addSheet(addHoop("Split", "10"), Aro, "5", "1");
    addSheet(add({"Bea", "Junior", "Split", {{Pilota, "10"}}}), Pilota, "5");
    addSheet(addHoop("Split", "9"), Aro, "9", "9"); // Not a counted exercise.
    // At zero points the sheets do not decide: executions of 1 and 2 leave both teams on place 8
    // and Desempat at Null.
    addSheet(addHoop("Zero", "0"), Aro, "1");
    addSheet(addHoop("Zero too", "0"), Aro, "2");
    pc.state().NotesEquip = 1;
    pc.state().AmbDesempat = true;

    total();
    EXPECT_EQ(column("RanEquip"), "1 2 3 4 5 5 7 7 7 8 8");
    EXPECT_EQ(column("Desempat"),
              "011.000 012.000 007.000 002.000 020.000 020.000 010.000 010.000 010.000 - -");
}

// Club B gets 19 - 1.5 = 17.5. A team scored with zeros has a result, goes down to -1.500 and is
// still ranked. A team without a score gets neither total nor rank, and its penalty must not turn
// it into -1.500.
TEST_F(Teams, ThePenaltyIsAlwaysSubtractedAndATeamWithoutScoresIsNeitherRankedNorQualified) {
    const Fields penalty{{"PenEquip", "01.500"}};
    for (const auto& [club, score] :
         {std::pair{"Club B", "10"}, {"Club B", "9"}, {"Zero Z", "0"}, {"Zero Z", "0"}})
        addHoop(club, score, penalty);
    for (int unscored = 0; unscored < 2; ++unscored)
        add({"Ana", "Junior", "None N", {}, false, penalty});
    pc.state().AmbQualificacio = true;

    for (const TeamRun& run : {teamWindowRun(pc.station), printRun(pc.station, {})}) {
        total(run);
        EXPECT_EQ(column("EquipTotal"), "019.000 019.000 000.000 000.000 - -");
        EXPECT_EQ(column("ClasMillor"), "017.500 017.500 -001.500 -001.500 - -");
        EXPECT_EQ(column("RanEquip"), "1 1 2 2 - -");
        EXPECT_EQ(column("QEquip"), "1 1 1 1 0 0");
    }
}

// Both zero teams must count as scored: one has a plain 0, the other 1.5 less a penalty of 1.5.
// They share place 2 and qualify, whichever path stores them.
TEST_F(Teams, ATeamWhoseScoreIsZeroIsRankedAndQualifiedByTheWindowAsByACopyFromAModel) {
    addHoop("Club B", "10");
    addHoop("Zero Z", "0");
    addHoop("Even E", "1.5", {{"PenEquip", "01.500"}});
    file().updateOnlyRow("Dades", {{"NumNt", 2}, {"QEquip", 8}});
    pc.state().AmbQualificacio = true;

    const std::function<void()> paths[] = {[&] { total(); },
                                           [&] {
                                               CalcularResultatsEquips(file(), u'.');
                                               CalcularRanquinEquipsCategoria(file(), u'.');
                                               MarcarEquipsClassificats(file());
                                           }};
    for (const std::function<void()>& path : paths) {
        // Cleared before each path, so that the second cannot pass on what the first left.
        file().execute("UPDATE gim SET ClasMillor = NULL, RanEquip = NULL, QEquip = 0");
        path();
        EXPECT_EQ(column("ClasMillor"), "010.000 000.000 000.000");
        EXPECT_EQ(column("RanEquip"), "1 2 2");
        EXPECT_EQ(column("QEquip"), "1 1 1");
    }
}

// The window adds 15 + 14 for club A and takes 9 - 1 = 8 for the other. For subdivision 12 only
// the 10 counts, and subdivision 1 must not be taken for it. The club without exercises there gets
// the empty text, not its penalty as -1, and no rank.
TEST_F(Teams, APrintoutTotalsOneSubdivisionWhereATeamWithoutExercisesHasNoScore) {
    for (const auto& [score, subdivision] : {std::pair{"15", 1}, {"14", 1}, {"10", 12}})
        samples::addSheet(file(), addHoop("A", score), Aro, {{"Subdivisio", subdivision}});
    addHoop("Elsewhere", "9", {{"PenEquip", "01.000"}});
    add({"Ana", "Junior", "Unscored"});
    total();
    EXPECT_EQ(column("ClasMillor"), "029.000 029.000 029.000 008.000 -");

    total(printRun(pc.station, {}, 12));
    EXPECT_EQ(column("EquipAro"), "_ _ 10.000 _ -");
    EXPECT_EQ(column("ClasMillor"), "010.000 010.000 010.000 _ -");
    EXPECT_EQ(column("RanEquip"), "1 1 1 - -");
}

// The group counts here like any other entry. Apart, Junior has 10 + 12 = 22 and Senior 11;
// together the two best of 10, 12 and 11 make 23.
TEST_F(Teams, AnExportAddsTheGroupsAndCanKeepCategoriesApart) {
    addHoop("A", "10");
    addHoop("A", "12", {{"Conjunt", true}});
    addHoop("A", "11", {{"Categoria", "Senior"}});

    total(exportRun(pc.station, true));
    EXPECT_EQ(column("ClasMillor"), "022.000 022.000 011.000");
    total(exportRun(pc.station, false));
    EXPECT_EQ(column("ClasMillor"), "023.000 023.000 023.000");
}

// NumNt says that one score counts, although the computer's own NotesEquip is 2. Junior A
// therefore gets 10 and leaves out the 9. The categories are ranked apart, so Senior A is first
// with 8, and Senior B is ranked with its 0. The entry excluded from the teams loses its old mark.
TEST_F(Teams, AWholeCompetitionGoesByItsOwnOptions) {
    addHoop("A", "10");
    addHoop("A", "9");
    addHoop("B", "11");
    addHoop("A", "8", {{"Categoria", "Senior"}});
    addHoop("B", "0", {{"Categoria", "Senior"}});
    addHoop("B", "20", {{"NoEquip", true}, {"QEquip", 1}});
    file().updateOnlyRow("Dades", {{"NumNt", 1}, {"RanquinCat", true}});

    CalcularResultatsEquips(file(), u'.');
    CalcularRanquinEquipsCategoria(file(), u'.');
    MarcarEquipsClassificats(file());
    EXPECT_EQ(column("EquipTot"), "10.000 0 11.000 08.000 0 -");
    EXPECT_EQ(column("ClasMillor"), "010.000 010.000 011.000 008.000 000.000 -");
    EXPECT_EQ(column("RanEquip"), "2 2 1 1 2 -");
    EXPECT_EQ(column("QEquip"), "1 1 1 1 1 0");
}

// All four teams have 20 points, and the switch in Dades holds against the computer's own, which
// is off. The best apparatus decides within the category: 12 beats 10 in Junior, 13 beats 11 in
// Senior, so each has its own first place.
TEST_F(Teams, AWholeCompetitionBreaksTiesWithinEachCategoryWhenItsOwnSwitchSays) {
    add({"Ana", "Junior", "A", {{Aro, "10"}, {Pilota, "10"}}});
    add({"Bea", "Junior", "B", {{Aro, "12"}, {Pilota, "8"}}});
    add({"Cris", "Senior", "A", {{Aro, "13"}, {Pilota, "7"}}});
    add({"Dora", "Senior", "B", {{Aro, "11"}, {Pilota, "9"}}});
    file().updateOnlyRow("Dades", {{"NumNt", 1}, {"RanquinCat", true}, {"Desempat", true}});
    pc.state().AmbDesempat = false;

    CalcularResultatsEquips(file(), u'.');
    CalcularRanquinEquipsCategoria(file(), u'.');
    EXPECT_EQ(column("ClasMillor"), "020.000 020.000 020.000 020.000");
    EXPECT_EQ(column("RanEquip"), "2 1 1 2");
    EXPECT_EQ(column("Desempat"), "010.000 012.000 013.000 011.000");
}

// One score counts for each apparatus, so the best hoop gives 10.5 points. The third entry has
// points in PuntTot alone, and these 4 are added, which makes 14.5. The old PuntEquipAro of the
// first entry is cleared, as her 9 points no longer count.
TEST_F(Teams, AConsultationGetsTotalsAndPointsButNoRanks) {
    pc.newConsultation();
    pc.state().NotesEquip = 1;
    addHoop("A", "10", {{"PuntAro", 9.0}, {"PuntEquipAro", 9.0}, {"PuntTot", 9.0}});
    addHoop("A", "9", {{"PuntAro", 10.5}, {"PuntTot", 10.5}});
    addHoop("A", "8", {{"PuntTot", 4.0}});

    total();
    CreraMillorEquipPunts(file(), teamWindowRun(pc.station));
    EXPECT_EQ(column("ClasMillor"), "010.000 010.000 010.000");
    EXPECT_EQ(column("RanEquip"), "- - -");
    EXPECT_EQ(column("PuntEquipAro"), "- 10.5 -");
    EXPECT_EQ(column("PuntEquipTot"), "0 10.5 4");
    EXPECT_EQ(column("PuntEquipTotal"), "14.5 14.5 14.5");
}

// The entry added with an empty club and the one whose Club is set to the empty text form one
// team. It takes the better points, 5 against 3. Club A has 9 in Junior and 4 in Senior, kept
// apart by the run.
TEST_F(Teams, AnExportOfAConsultationTotalsPointsPerCategoryAndEmptyClubsAlike) {
    pc.newConsultation();
    pc.state().NotesEquip = 1;
    addHoop("A", "10", {{"PuntAro", 9.0}, {"PuntTot", 9.0}});
    addHoop("A", "9", {{"PuntAro", 4.0}, {"PuntTot", 4.0}, {"Categoria", "Senior"}});
    addHoop("", "8", {{"PuntAro", 3.0}, {"PuntTot", 3.0}});
    addHoop("", "7", {{"PuntAro", 5.0}, {"PuntTot", 5.0}, {"Club", ""}});

    const TeamRun run = exportRun(pc.station, true);
    total(run);
    CreraMillorEquipPunts(file(), run);
    EXPECT_EQ(column("PuntEquipTotal"), "9 4 - 5"); // the team without a club stores its values on "" alone
    EXPECT_EQ(column("PuntEquipAro"), "9 4 - 5");
    EXPECT_EQ(column("ClasMillor"), "010.000 009.000 - 008.000"); // the best hoop of the two counts
}

// Three lists of teams that take turns on one computer (the team window, the organizer's tab of one category,
// an export) must each store what a computer that had never totalled would, whatever happened in between:
// the file replaced under the open competition, an action undone after its teams were stored, several
// totallings in one action, many entries written at once.
TEST_F(Teams, TeamsTakingTurnsOnOneComputerStoreWhatAFreshTotallingWould) {
    add({"Ana", "Junior", "A", {{Aro, "10"}, {Cinta, "8"}}});
    add({"Bea", "Junior", "A", {{Aro, "9"}}});
    add({"Cris", "Junior", "B", {{Aro, "11"}}, false, {{"PenEquip", "01.000"}}});
    add({"Dora", "Senior", "A", {{Aro, "7"}}});
    add({"Eva", "Senior", "B", {{Aro, "12"}}});
    add({"Fina", "Junior", "", {{Aro, "10.5"}}});
    pc.state().AmbQualificacio = true;
    pc.state().AmbDesempat = true;
    const TeamRun runs[] = {teamWindowRun(pc.station), categoryRun(pc.station, "Junior"),
                            exportRun(pc.station, true)};
    const QString older = pc.path("older.mdb");
    const QString changed = pc.path("changed.mdb");
    // Renaming puts another file under the path that the competition has open, so what its handle
    // kept belongs to a file that is gone from there.
    const auto replaceBy = [&](const QString& copy) {
        std::filesystem::rename(copy.toStdU16String(), file().path().toStdU16String());
    };
    const auto write = [&](const QString& sql) { file().execute(sql); };

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a score, the file copied before it",
         [&] {
             // The copy is taken before the score changes, so putting it back later returns Bea to
             // 9.
             ASSERT_TRUE(QFile::copy(file().path(), older));
             write("UPDATE gim SET Aro = '14' WHERE Cognoms = 'Bea'");
         }},
        {"the file replaced by the older copy", [&] { replaceBy(older); }},
        {
            "the file replaced by a copy changed elsewhere",
            [&] {
                ASSERT_TRUE(QFile::copy(file().path(), changed));
                // The copy gets its changes through a handle of its own, so the open competition's
                // handle sees none of these writes.
                Database copy = pc.station.open(changed);
                copy.execute("UPDATE gim SET Aro = '3', PenEquip = '02.000' WHERE Cognoms = 'Eva'");
                copy.execute("UPDATE gim SET Club = 'B' WHERE Cognoms = 'Fina'");
            },
        },
        {"the changed copy in place", [&] { replaceBy(changed); }},
        {"an action undone after its teams were stored",
         [&] {
             // Everything in this block is rolled back, including the teams that all three runs
             // stored.
             Transaction undone(file());
             write("UPDATE gim SET Aro = '1', Total = '1' WHERE Cognoms = 'Ana'");
             for (const TeamRun& run : runs)
                 total(run);
         }},
        {"two totallings in one action",
         [&] {
             // The second totalling must see the penalty written after the first one in the same
             // action. The exclusion of Eva comes after both and is taken up only by the totals
             // that follow the commit.
             Transaction action(file());
             write("UPDATE gim SET Aro = '19' WHERE Cognoms = 'Dora'");
             total(runs[0]);
             write("UPDATE gim SET PenEquip = '00.500' WHERE Club = 'A'");
             total(runs[1]);
             write("UPDATE gim SET NoEquip = -1 WHERE Cognoms = 'Eva'");
             action.commit();
         }},
        {"an entry's club emptied", [&] { write("UPDATE gim SET Club = NULL WHERE Cognoms = 'Cris'"); }},
        {"many entries at once",
         [&] {
             Transaction action(file());
             // The entries spread over both categories and two clubs, with scores from 0 to 16
             // that repeat every 17 entries, so many of them are equal.
             for (int index = 0; index < 250; ++index)
                 add({"Many",
                      index % 2 ? "Junior" : "Senior",
                      index % 3 ? "A" : "C",
                      {{Aro, QString::number(index % 17)}}});
             action.commit();
         }},
        {"one of them scored",
         [&] { write("UPDATE gim SET Aro = '30' WHERE RowKey = (SELECT max(RowKey) FROM gim)"); }},
        {"a category emptied of names",
         [&] { write("UPDATE gim SET Cognoms = '' WHERE Categoria = 'Senior'"); }},
    };
    // The caller chooses the handle to read through, so the kept result is read by the handle that
    // stored it, even after its file was replaced. Null shows as "-" and stays apart from the
    // empty text.
    const auto stored = [&](Database& in) {
        QStringList fields;
        for (const char* field : {"EquipAro", "EquipCin", "EquipTot", "EquipTotal", "ClasMillor", "RanEquip",
                                  "Desempat", "QEquip"})
            fields << in.queryTexts(QString("SELECT ifnull(%1, '-') FROM gim ORDER BY RowKey").arg(field))
                          .join(u' ');
        return fields.join(u'|');
    };
    for (const auto& [change, apply] : changes) {
        apply();
        for (const TeamRun& run : runs) {
            total(run);
            const QString kept = stored(file());
            Database fresh = pc.station.open(file().path());
            CreraMillorEquipResultats(fresh, run);
            // Read through the new handle, which opened whatever file now lies at the path. It
            // agrees with the kept text only if both handles worked on the same file and came to
            // the same values.
            EXPECT_EQ(stored(fresh), kept) << change;
        }
    }
}

} // namespace
} // namespace brivol::ranking
