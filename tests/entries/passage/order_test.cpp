/*
 * Exercises the order of passage from editing by hand through saving, drawing, checking and
 * scheduling, mostly by comparing short texts. store() puts rows in the competition,
 * CarregarOrdrePas() turns them into an OrderList, and edits stay in that list until
 * GravarOrdrePas() writes it back. brief() and stored() show entries with their apparatus,
 * rotationsOf() the rotation numbers. Entries must be entered in alphabetical order, because the
 * helpers work out an entry's number from its letter alone.
 */
#include "entries/passage/draw.h"
#include "entries/passage/order_check.h"
#include "entries/passage/rotation.h"
#include "entries/passage/schedule.h"
#include "entries/passage/wording.h"

#include "passage_fixture.h"

namespace brivol::entries {
namespace {

using testing::ElementsAre;
using enum Apparatus;

// Gives one digit per performance and "|" per header, so "12|11" is an entry's two rotations, a
// header, and two first rotations.
QString rotationsOf(const OrderList& order) {
    QString digits;
    for (const OrderRow& row : order.rows())
        digits += row.isHeader() ? "|" : QString::number(row.performance->Rotacio);
    return digits;
}

class OrderEditing : public PassageTest {
protected:
    /// Inserts the entries at the end, one after the other.
    OrderList typed(const QString& letters, OrderList order = {}) {
        // On an empty list the position is -1, which puts the first entry at the top. A refusal
        // fails the calling test but does not stop the loop.
        for (const QChar letter : letters)
            EXPECT_EQ(order.insertBelow(order.size() - 1, numberOf(letter), chooser()), std::nullopt);
        return order;
    }
};

TEST_F(OrderEditing, AnEntryGoesRoundHerCategorysApparatusUntilNoneIsLeft) {
    enter("A");
    enter("B", "Known nowhere");
    enter("C", "Known in general");
    samples::addEntry(competition, {.Cognoms = "D", .Categoria = "Known in general", .Conjunt = true});
    // This row decides the apparatus of categories that the competition itself does not define. C
    // gets 6 from it, and D, entered with Conjunt, gets 5.
    pc.station.general().insert(
        "Categoria", {{"Categoria", "Known in general"}, {"DesManI", "1"}, {"DesCorI", ""}, {"DesCin", "0"}});
    store("A3");

    // A continues from the stored A3 through 4 and 5 and wraps round to 2. B, whose category is
    // defined nowhere, starts at 1.
    OrderList order = typed("AAABBCD", CarregarOrdrePas(competition));
    EXPECT_EQ(brief(order), "A3 A4 A5 A2 B1 B2 C6 D5");
    EXPECT_EQ(rotationsOf(order), "12341211");
    // The two refusals differ in the name: A has used up her four apparatus and is named, while
    // number 9 belongs to nobody. Neither may add a row, hence the size of 8 below.
    EXPECT_EQ(order.insertBelow(0, 1, chooser()), (InsertRefusal{1, "A"}));
    EXPECT_EQ(order.insertBelow(0, 9, chooser()), (InsertRefusal{9, std::nullopt}));
    EXPECT_EQ(order.size(), 8);

    // Row 6 is C, who has apparatus 6 only, so rope and ribbon are refused. Row 4 is B's rope,
    // which may become 6.
    EXPECT_FALSE(order.changeApparatus(6, Corda, chooser()));
    EXPECT_FALSE(order.changeApparatus(6, Cinta, chooser()));
    EXPECT_TRUE(order.changeApparatus(4, Mans, chooser()));
    // Deleting A4 renumbers what follows: A's remaining rows go from 1, 3, 4 to 1, 2, 3.
    order.EsborrarFila(1);
    EXPECT_EQ(brief(order), "A3 A5 A2 B6 B2 C6 D5");
    EXPECT_EQ(rotationsOf(order), "1231211");
}

TEST_F(OrderEditing, CombinedApparatusAlternateWithinARotation) {
    enter("ABCD");
    // With 0 the whole rotation shares an apparatus, with 2 neighbours alternate between two, and
    // with 7 four in a row differ. For 7 the first rotation is 2 3 4 5 and the next 3 4 5 2, so
    // each entry still meets all four.
    for (const auto& [CombiApa, expected] : {std::pair{0, "A2 B2 C2 D2 A3 B3 C3 D3 A4 B4 C4 D4 A5 B5 C5 D5"},
                                             {2, "A2 B3 C2 D3 A3 B2 C3 D2 A4 B5 C4 D5 A5 B4 C5 D4"},
                                             {7, "A2 B3 C4 D5 A3 B4 C5 D2 A4 B5 C2 D3 A5 B2 C3 D4"}}) {
        competition.updateOnlyRow("Dades", {{"CombiApa", CombiApa}});
        EXPECT_EQ(brief(typed("ABCDABCDABCDABCD")), expected);
        // Completing a typed first rotation automatically must give the same list as typing all
        // sixteen rows.
        EXPECT_EQ(brief(AutomaticOriginal(typed("ABCD"), chooser()).list), expected);
    }
}

TEST_F(OrderEditing, HeadersAreAddedFoundAndRemoved) {
    enter("ABC");
    store("A2 [2] B2 A3 [3] C2");
    OrderList order = CarregarOrdrePas(competition);
    // At row 0 the header goes to the very top, but at row 3 it goes below that row, so the
    // returned index is 4.
    EXPECT_EQ(order.insertHeader(0, 1), 0);
    EXPECT_EQ(order.insertHeader(3, 7), 4);
    EXPECT_EQ(brief(order), "[1] A2 [2] B2 [7] A3 [3] C2");
    // Twenty subdivisions are possible and 1, 2, 3 and 7 are in use, which leaves 16.
    EXPECT_EQ(order.freeSubdivisions().size(), 16U);

    // The search begins after the given row and wraps round: from the last row, entry 1 is found
    // at row 1. From row 3 it comes back to row 3, the only one of entry 2. Without a number it
    // looks for the next header.
    EXPECT_EQ(order.findNext(7, 1), 1);
    EXPECT_EQ(order.findNext(3, 2), 3);
    EXPECT_EQ(order.findNext(2, std::nullopt), 4);
    EXPECT_EQ(order.findNext(2, 9), std::nullopt);

    // This takes the header of subdivision 2 together with B2. Row 2 is then the header of 7, and
    // deleting that single row leaves A3 in place under subdivision 1.
    order.removeSubdivision(2);
    order.EsborrarFila(2);
    EXPECT_EQ(brief(order), "[1] A2 A3 [3] C2");
    EXPECT_EQ(order.freeSubdivisions().front(), 2);
}

TEST_F(OrderEditing, RotationCompletesEachSubdivisionFromItsFirstRotation) {
    samples::addCategory(competition, "Mini", {Corda, Mans});
    enter("A", "Mini");
    enter("BC");
    enter("DEF", "Mini");
    store("A6 [1] B2 C3 D1 B5 C2 [2] E1 F1");
    // F keeps her stored row but no longer has an entry, so the rotation meets a number it cannot
    // look up.
    competition.execute("DELETE FROM gim WHERE Cognoms = 'F'");

    const auto [order, refusals] = AutomaticOriginal(CarregarOrdrePas(competition), chooser());
    // B5 and C2 were second rotations in subdivision 1. They are dropped and worked out again from
    // B2 C3 D1, giving B3 C4 D6 and so on. D has two apparatus and therefore takes no part after
    // the second rotation.
    EXPECT_EQ(brief(order), "A6 A1 [1] B2 C3 D1 B3 C4 D6 B4 C5 B5 C2 [2] E1 F1 E6");
    EXPECT_EQ(rotationsOf(order), "12|1112223344|112");
    // F1 stays in the list, but number 6 is refused five times, without a name because the entry
    // is gone.
    EXPECT_EQ(refusals, std::vector(5, InsertRefusal{6, std::nullopt}));
}

class OrderSaving : public OrderEditing {
protected:
    // The list is loaded before a test changes the tables, so save() can meet results that the
    // list knows nothing about.
    OrderSaving() {
        enter("ABC");
        store("[1] A2 B2 C2 A3");
        order = CarregarOrdrePas(competition);
    }
    void save(OldResults results = OldResults::Keep) {
        GravarOrdrePas(competition, order, results, pc.state());
    }

    OrderList order;
};

TEST_F(OrderSaving, KeepsEveryFieldOfRowsThatGotResultsMeanwhile) {
    // The new list leaves out C2 and A3. C2 gets a mark below and must survive, whereas A3 has no
    // results and disappears.
    order = typed("BA");
    order.insertHeader(0, 1);
    order.insertHeader(1, 2);
    // This lands between B2 and the header of 2 and has no rows of its own. Nothing is stored for
    // it, so it is absent after saving.
    order.insertHeader(1, 3);
    competition.execute("UPDATE Rot SET TOTAL = '12.000', Control = 1, NumCon = 4, Veri = -1, "
                        "Institucio = 'School', Total2 = '1' WHERE Num = 1 AND Aparell = 2");
    competition.execute("UPDATE Rot SET NumCon = 5 WHERE Num = 2");
    competition.execute("UPDATE Rot SET E4 = '07.000' WHERE Num = 3");
    // A total, a NumCon or a single mark is each enough to count as a result, so A2, B2 and C2
    // count and A3 does not.
    EXPECT_EQ(countRowsWithResults(competition), 3);

    save();
    // C reads back under subdivision 1, where she was stored, although by OrdrePas she comes last,
    // as the column texts below show.
    EXPECT_EQ(stored(), "[1] B2 C2 [2] A2");
    EXPECT_EQ(column("OrdrePas"), "1 2 3");
    // The fields run together: 2050 is entry 2, Control 0, NumCon 5, Veri 0. The "-" in 30-0
    // stands for a null NumCon.
    EXPECT_EQ(
        column("Num || Control || ifnull(NumCon, '-') || Veri || ifnull(Institucio || Total2 || TOTAL, '')"),
        "2050 114-1School112.000 30-0");
    EXPECT_FALSE(pc.state().HiHaCanviResultats);
}

TEST_F(OrderSaving, WritesAllOrNothing) {
    const QByteArray before = test::contentsOf(competition.path());
    save();
    // Saving an unchanged order must leave the file identical byte for byte. Comparing inside
    // EXPECT_TRUE keeps the file's contents out of the failure text.
    EXPECT_TRUE(test::contentsOf(competition.path()) == before);

    competition.execute("UPDATE gim SET Aro = '12.000'");
    // Erasing touches gim as well as Rot, so a refusal on gim has to leave the stored order and
    // the result flag as they were.
    test::failWrites(competition, "gim");
    EXPECT_TRUE(test::failureOf([&] { save(OldResults::Erase); }));
    EXPECT_EQ(stored(), "[1] A2 B2 C2 A3");
    EXPECT_FALSE(pc.state().HiHaCanviResultats);
}

TEST_F(OrderSaving, ErasingClearsTheScoresAndASelectionOnThem) {
    // A selection on Total or Aro loses its value because the scores it compares are erased. One
    // on Club does not depend on scores and stays.
    for (const auto& [field, dropped] : {std::pair{"Total", true}, {"Aro", true}, {"Club", false}}) {
        competition.execute("UPDATE Rot SET TOTAL = '12.000', Control = 1");
        competition.execute("UPDATE gim SET Aro = '12.000', Total = ' 12.000'");
        pc.state().Criteri = {field, Comparison::AtLeast, "1"};
        save(OldResults::Erase);

        EXPECT_EQ(countRowsWithResults(competition), 0);
        EXPECT_EQ(column("Control"), "0 0 0 0");
        // SQL count() skips nulls, so zero means the fields became null and not merely empty or 0.
        EXPECT_EQ(competition.queryValue("SELECT count(Aro) + count(Total) FROM gim"), Value(0));
        EXPECT_EQ(pc.state().Criteri.ValorCriteri.isEmpty(), dropped) << field;
        EXPECT_TRUE(pc.state().HiHaCanviResultats && pc.state().RefrescarSeleccio);
    }
}

class OrderDraw : public PassageTest {
protected:
    // Planning settles the choices, for instance the number of subdivisions, and draws from the
    // same random source that Sortejar() then goes on using.
    DrawPlan plan(const DrawChoices& choices) {
        return PlanificarSorteig(competition, choices, pc.station.random());
    }
    OrderList draw(const DrawChoices& choices) {
        return Sortejar(plan(choices), chooser(), pc.station.random()).list;
    }
    /// The club of each drawn entry, with "|" for a header.
    QString drawnClubs(const DrawChoices& choices) {
        const OrderList order = draw(choices);
        QString clubs;
        for (const OrderRow& row : order.rows())
            clubs += row.isHeader() ? "|" : row.performance->performer->Club.toLower();
        return clubs;
    }
    void enterClubs(const QString& clubs) {
        for (const QChar club : clubs)
            enter("X", "Junior", club);
    }
};

TEST_F(OrderDraw, DrawsEveryNumberedEntryOnceAndDifferentlyEachTime) {
    enter("ABCDEFGHIJ");
    // K has no number and must not appear in the draw.
    samples::addEntry(competition, {.Cognoms = "K", .more = {{"Dorsal", Value()}}});
    const QString first = brief(draw({}));
    EXPECT_NE(first, brief(draw({})));
    QStringList words = first.split(u' ');
    // Sorting removes the drawn order, so what remains shows that A to J come exactly once, all on
    // their first apparatus.
    words.sort();
    EXPECT_EQ(words.join(u' '), "A2 B2 C2 D2 E2 F2 G2 H2 I2 J2");
}

TEST_F(OrderDraw, LeavesNobodyOutOfALargeCompetition) {
    constexpr int entries = 401;
    // One transaction lets SQLite commit the 401 inserts together; it has to be committed before
    // the draw.
    Transaction write(competition);
    enter(QString(entries, u'X'));
    write.commit();
    const OrderList order = draw({});
    EXPECT_EQ(order.size(), entries);
    EXPECT_FALSE(order.hasLaterRotations());
}

TEST_F(OrderDraw, BreaksIntoSubdivisionsAsChosen) {
    using enum GroupOrder;
    const Grouping club = Grouping::Club;
    // The ten entries make five clubs: four of d, two each of c and a, one each of b and e. "A"
    // and "a" must count as the same club, which is why drawnClubs() lowers the case.
    enterClubs("dcAbdaeddc");
    // After the grouping, its order and the predefined clubs come whether clubs stay whole, the
    // clubs per subdivision and the number of subdivisions. Ten entries in 4 subdivisions give 3,
    // 3, 3 and 1. Asking for 6 gives groups of two and so only five headers. Nine clubs per
    // subdivision exceed the five there are, so no header appears. With a predefined order, clubs
    // not named are left out.
    const std::pair<DrawChoices, const char*> cases[]{
        {{club, Ascending}, "aabccdddde"},
        {{club, Ascending, {}, false, 1, 4}, "|aab|ccd|ddd|e"},
        {{club, Descending, {}, false, 1, 6}, "|ed|dd|dc|cb|aa"},
        {{club, Ascending, {}, true, 1}, "|aa|b|cc|dddd|e"},
        {{club, Ascending, {}, true, 2}, "|aab|ccdddd|e"},
        {{club, Ascending, {}, true, 9, 4}, "aabccdddde"},
        {{club, Predefined, {"c", "a"}, false, 1, 20}, "|c|c|a|a"},
        {{club, Predefined, {"b", "e", "d"}, true}, "|be|dddd"},
    };
    for (const auto& [choices, expected] : cases)
        EXPECT_EQ(drawnClubs(choices), expected);
    EXPECT_EQ(rotationsOf(draw({.subdivisions = 4})), "|111|111|111|1");
    EXPECT_THAT(drawnClubs({club}).toStdString(), testing::HasSubstr("dddd"));

    EXPECT_EQ(describeDraw(plan({.subdivisions = 4}), Language::English),
              "This competition is composed of 4 subdivisions. The groups belong to 3 gymnasts/groups "
              "(Approx.), for a total of 10.");
    EXPECT_EQ(describeDraw(plan({club, Random, {}, true, 9}), Language::English),
              "There are none Subdivision . There are 5 teams of 1 to 4 gymnasts/groups, for a total of 10.");
}

TEST_F(OrderDraw, KeepsWithinTwentySubdivisionsAndCopesWithNoEntries) {
    const DrawChoices twoClubsEach{Grouping::Club, GroupOrder::Random, {}, true, 2};
    EXPECT_TRUE(draw(twoClubsEach).isEmpty());
    EXPECT_TRUE(draw({.subdivisions = 3}).isEmpty());
    EXPECT_FALSE(describeDraw(plan(twoClubsEach), Language::English).isEmpty());

    for (int club = 0; club < 45; ++club)
        enter("X", "Junior", QString::number(club));
    EXPECT_EQ(plan(twoClubsEach).choices.groupsPerSubdivision, 3);
    EXPECT_EQ(plan(twoClubsEach).choices.subdivisions, 15);
    EXPECT_EQ(draw(twoClubsEach).freeSubdivisions().front(), 16);
}

TEST_F(OrderDraw, CountsEmptyAndNullAlikeAsUngrouped) {
    enter("AB", "Junior", "");
    enter("C");
    // A's club is forced to an empty text whatever addEntry stored, and both A and B must count as
    // ungrouped.
    competition.execute("UPDATE gim SET Club = '' WHERE Dorsal = 1");
    EXPECT_EQ(countUngrouped(competition, Grouping::Club), 2);
    EXPECT_THAT(groupValues(competition, Grouping::Club), ElementsAre("Vic"));
    EXPECT_EQ(leftOutQuestion(Language::Catalan, Grouping::Club, 1),
              "No heu seleccionat  1 equip. El voleu incloure al llistat?");
}

using OrderCheck = PassageTest;

TEST_F(OrderCheck, ReportsWhatIsMissingWithoutWriting) {
    enter("AB");
    enter("C", "Unknown");
    samples::addEntry(competition, {.Cognoms = "D", .more = {{"Dorsal", Value()}}});
    store("A2 A3 A4 A1 A1 C1 C1");
    // The lock is held throughout the check, so any attempt to write would fail.
    const test::FileLock otherComputer(competition);

    const OrderFindings findings = checkOrder(competition);
    const OrderReport report = reportOf(findings, Language::English);
    // D is not reported because she has no number. The repeated A1 and C1 are not reported as
    // duplicates either: rope is not a junior apparatus, and C's category is not defined.
    EXPECT_THAT(report.missing, ElementsAre("GYMNAST MISSING : 2  B  VIC  JUNIOR  "));
    EXPECT_THAT(report.incomplete, ElementsAre("RIBBON APPARATUS MISSING : 1  A  VIC  JUNIOR"));
    EXPECT_THAT(report.duplicated, ElementsAre("THERE IS NO DUPLICATED GYMNAST"));
    EXPECT_THAT(reportOf(findings, Language::Spanish).incomplete,
                ElementsAre("FALTA EL APARATO DE CINTA : 1  A  VIC  JUNIOR"));
}

TEST_F(OrderCheck, OfDuplicatesTheFirstScoredStaysOrElseTheFirst) {
    enter("A");
    store("A2 A3 A2 A4 A2 A3 A5");
    // A mark alone does not make a row the one to keep. The hoop rows are at 1, 3 and 5, and the
    // total at 5 decides, so A2 ends up after A4. The ball rows have no total, and the first
    // stays.
    competition.execute("UPDATE Rot SET D1 = '05.000' WHERE OrdrePas = 3");
    competition.execute("UPDATE Rot SET TOTAL = '12.000' WHERE OrdrePas = 5");

    EXPECT_THAT(reportOf(checkOrder(competition), Language::English).duplicated,
                ElementsAre("Eliminate ... APPARATUS DUPLICATED HOOP : 1  A  VIC  JUNIOR", testing::_));
    // checkOrder() has removed the surplus rows itself and closed the gaps in OrdrePas, so a
    // second check finds nothing.
    EXPECT_EQ(stored(), "A3 A4 A2 A5");
    EXPECT_EQ(column("OrdrePas"), "1 2 3 4");
    EXPECT_TRUE(checkOrder(competition).isClean());
}

using OrderSchedule = PassageTest;

TEST_F(OrderSchedule, FollowsTheSubdivisionsOfTheOrder) {
    const auto times = [&] {
        const Schedule schedule = prepareSchedule(competition).value();
        QStringList rows;
        for (const Row& row : schedule.rows)
            rows << row["Subdivisio"].toText() + u'=' + row["HE"].toText();
        return rows.join(u' ');
    };
    EXPECT_FALSE(prepareSchedule(competition));

    enter("ABC");
    store("[1] A2 [2] B2 [3] C2");
    competition.execute("UPDATE Rot SET HEscalfament = '8:00' WHERE Num < 3");
    for (const auto& [Subdivisio, HE] : {std::pair{2, "9:30"}, {2, "10:00"}, {4, "11:00"}})
        competition.insert("Horari", {{"Subdivisio", Subdivisio}, {"HE", HE}});
    // Subdivision 1 takes the warm-up time of its row. For 2 the first Horari time wins over both
    // the second one and the 8:00 in Rot. Nothing gives a time for 3, and 4 is dropped because the
    // order has no such subdivision.
    EXPECT_EQ(times(), "1=8:00 2=9:30 3=");

    competition.execute("DELETE FROM Rot WHERE Num <> 2");
    EXPECT_EQ(times(), "2=9:30");
    competition.execute("UPDATE Rot SET Subdivisio = 0");
    // Without subdivisions the schedule has a single row 0, which takes over the 9:30. Once Horari
    // also has a row for 5, the time comes from Rot again.
    EXPECT_EQ(times(), "0=9:30");
    competition.insert("Horari", {{"Subdivisio", 5}});
    EXPECT_EQ(times(), "0=8:00");
}

} // namespace
} // namespace brivol::entries
