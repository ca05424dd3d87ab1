/*
 * Fills a competition file with a few gymnasts, prints it on a recording printer and compares the
 * page texts with literal strings. In those a space parts the fields of a row, a bar parts the
 * rows and a list element is a page; an empty field leaves no trace. Tests that call rank() do so
 * once the entries and sheets are in, while the team and consultation tests print without it.
 * Format, request and state keep their values between the prints of one test, so later
 * expectations build on earlier settings.
 */
#include "print_fixture.h"

namespace brivol::printing {
namespace {

using enum Apparatus;
using enum DocumentKind;
using classification::ShownValue;
using testing::ElementsAre;
using testing::IsEmpty;

class Classifications : public PrintTest {
protected:
    // Changes a stored column without ranking again, so a test can plant a tie-break place or an
    // outdated mark. The field is pasted into the SQL and must be a column of gim, and a name
    // shared by two gymnasts changes both.
    void set(const QString& name, const QString& field, const Value& value) {
        file().execute("UPDATE gim SET " + field + " = ? WHERE Cognoms = ?", {value, name});
    }

    /// A row of `head`, and under it the repeated one.
    void setBlock(const QStringList& head, const QStringList& repeated, double repeatedTop) {
        format.body = fields(head);
        std::ranges::copy(fields(repeated, repeatedTop, true), std::back_inserter(format.body));
    }

    void openConsultation() {
        pc.newConsultation();
        pc.state().NumClassificats = 100;
        // These bounds decide the emphasis of a percentage: 75 lies below both and prints bold and
        // underlined, 85 lies between them and prints bold, 100 lies above both and prints plain.
        file().updateOnlyRow("Dades", {{"PerMin", 79.0}, {"PerMax", 99.0}});
    }
};

TEST_F(Classifications, TiesShowNoPlaceAndArePrintedPastTheLimit) {
    for (const auto& [name, hoop] :
         {std::pair("Ana", "25"), {"Bea", "24.8"}, {"Cris", "9.5"}, {"Dora", "9.5"}, {"Eva", "9"}})
        add(name, hoop);
    samples::addEntry(file(), {"Unscored"});
    add("Group", "30", "Girona", {{"Conjunt", true}});
    rank();
    pc.state().NumClassificats = 3;
    format.body = fields({"$Classificacio", "Cognoms", "Total", "$Diferencial"});
    EXPECT_THAT(print(Individual),
                ElementsAre("1 Ana 25.000 0|2 Bea 24.800 -0.200|3 Cris 9.500 -15.500|Dora 9.500 -15.500"));
    // Dora shares the 9.500 of Cris, so she is printed after the third place, yet the count stays
    // at 3. Eva's 9 falls outside, as do the gymnast without a mark and the group, whose 30 would
    // otherwise lead.
    EXPECT_EQ(counted, 3);

    pc.state().AmbDesempat = true;
    set("Cris", "RanTot", "4");
    // The reference need not be printed herself: Ana shows 25 - 9 = +16.000 against Eva. With ties
    // broken by RanTot, the 4 given to Cris puts her behind Dora, and both now show a place.
    request.reference = "Eva";
    format.body = fields({"$Classificacio", "Cognoms", "$Diferencial"});
    EXPECT_THAT(print(Individual), ElementsAre("1 Ana +16.000|2 Bea +15.800|3 Dora +0.500|4 Cris +0.500"));

    // Eva is not among the groups, so Group is measured from the leader, itself, and shows 0
    // instead of 30 - 9 = +21.000.
    request.EsConjunts = true;
    EXPECT_THAT(print(Individual), ElementsAre("1 Group 0"));
}

TEST_F(Classifications, TheSlotsHoldTheApparatusOfTheWholeSelection) {
    samples::addCategory(file(), "Junior", {Aro, Cinta});
    samples::addCategory(file(), "Senior", {Corda, Aro});
    samples::addCategory(file(), "Unused", {Pilota});
    const int ana = add("Ana", "9.5");
    samples::addEntry(file(), {"Bea", "Senior", "Girona", {{Corda, "8"}}});
    samples::addSheet(file(), ana, Aro, {{"TOTALE", "7.250"}, {"PANAL", "0.20"}});
    rank();
    // Junior lists Aro first, but both categories share the slots and Senior's Corda takes the
    // first, so Ana's hoop mark is read from slot 2 and her slot 1 stays empty.
    format.body = fields({"Cognoms", "[1ApaT", "[2ApaT", "[2ApaR", "[2ApaE", "[2ApaP", "[4ApaT", "@Ter"});
    request.value = ShownValue::Ranks;
    EXPECT_THAT(print(Individual), ElementsAre("Ana 9.500 (1) 7.250 0.20|Bea 8.000 1"));
}

TEST_F(Classifications, EachScoredApparatusHasItsOwnPagesAndFinalsMarks) {
    const int ana = samples::addEntry(file(), {"Ana", "Junior", "Girona", {{Corda, "9"}, {Aro, "12"}}});
    samples::addEntry(file(), {"Bea", "Junior", "Girona", {{Corda, "10.25"}}});
    samples::addSheet(file(), ana, Aro, {{"TOTALE", "7.250"}});
    rank();
    pc.state().AmbQualificacio = true;
    set("Ana", "QCor", 2);
    set("Ana", "QAro", 1);
    format.body = fields({"$Classificacio", "Cognoms", "NOTES APARELLS", "[NotaE"});
    // Nobody has a mark for Cinta, so it gives no page. Ana has the higher total, 21 against
    // 10.25, but is second on Corda, where places go by that apparatus alone.
    request.apparatus = {Corda, Aro, Cinta};

    EXPECT_THAT(print(Aparells), ElementsAre("1 Bea 10.250|2 R Ana 9.000", "1 Q Ana 12.000 7.250"));
    EXPECT_EQ(printer.markOf("Q").area.left(), 5);
}

TEST_F(Classifications, InSectionsEachCategoryHasItsOwnPlacesAndSheetsInAnyCase) {
    const int ana = samples::addEntry(file(), {"Ana", "Junior", "Girona", {{Aro, "12"}}});
    samples::addEntry(file(), {"Bea", "JUNIOR", "Girona", {{Aro, "11"}}});
    samples::addEntry(file(), {"Cris", "Junior", "Girona", {{Aro, "10"}}});
    const int dora = samples::addEntry(file(), {"Dora", "Senior", "Girona", {{Aro, "9"}}});
    samples::addSheet(file(), ana, Aro, {{"TOTALE", "7.250"}});
    samples::addSheet(file(), ana, Aro, {{"TOTALE", "1.000"}});
    samples::addSheet(file(), dora, Aro, {{"TOTALE", "6.500"}});
    rank();
    pc.state().NumClassificats = 2;
    format.body = fields({"$Classificacio", "Cognoms", "NOTES APARELLS", "[NotaE"});
    request.apparatus = {Aro};
    // Pages follow the order of this list, and a name without gymnasts takes none. The limit of 2
    // applies inside a category: Bea, stored as JUNIOR, fills the second Junior place and Cris
    // drops out.
    request.sections = {"senior", "Nobody", "Junior"};
    request.copies = 2;

    EXPECT_THAT(print(Aparells), ElementsAre("1 Dora 9.000 6.500", "1 Ana 12.000 7.250|2 Bea 11.000",
                                             "1 Dora 9.000 6.500", "1 Ana 12.000 7.250|2 Bea 11.000"));
}

TEST_F(Classifications, TheJudgesMarksKeepTheirWholePartAndPenaltiesTheirHundredths) {
    samples::addCategory(file(), "Junior", {Aro});
    add("Zoe", "20"); // She has no sheet.
    samples::addSheet(file(), add("Ana", "8.55"), Aro,
                      {{"D1", "12.590"},
                       {"D2", "09.350"},
                       {"A1", "0"},
                       {"E4", "10.000"},
                       {"TOTALD1", "4.550"},
                       {"PANALL", "0.05"},
                       {"PANAL", "0.30"},
                       {"TEMPS", "1:30"},
                       {"TOTAL", "08.550"}});
    rank();
    format.body =
        fields({"Cognoms", "$1/D1", "$1/D2", "$1/A1", "$1/E4", "$1/TOTALD1", "$1/PanalL", "$1/PANAL",
                "$1/TEMPS", "$1/TOTAL", "$1/Ran", "$2/D1", "$Classificacio", "$Diferencial"});
    // Judges' marks are cut after one decimal, not rounded: 12.590 gives 12.5 and 09.350 gives
    // 9.3. The difference is 8.55 - 20 = -11.450.
    const QString ana = "Ana 12.5 9.3 0 10.0 4.55 0.05 0.3 1:30 8.550 2 -11.450";
    EXPECT_THAT(print(Jutgesses), ElementsAre("Zoe 1 0|" + ana));

    // Order 1 puts Ana before Zoe, and the limit then cuts the reordered list, so the one row left
    // is Ana's, still with her place 2.
    request.order = 1;
    pc.state().NumClassificats = 1;
    EXPECT_THAT(print(Jutgesses), ElementsAre(ana));
}

class Teams : public Classifications {
protected:
    Teams() {
        pc.state().GimnastesEquip = 3;
        pc.state().NotesEquip = 2;
        add("Ana", "12", "Reus");
        add("Li, Bo", "9.5", "Reus");
        add("Cris", "9", "Reus");
        add("Dora", "8", "Reus");
        // Her stored team columns look like a winning result; NoEquip must keep them and her 19
        // out, or Reus would total 19 + 12 = 31.
        add("Excluded", "19", "Reus",
            {{"NoEquip", true}, {"EquipAro", "19.000"}, {"ClasMillor", "099.000"}, {"RanEquip", "1"}});
        add("Eva", "22", "Vigo", {{"PenEquip", "00,250"}});
        add("Fina", "21.5", "Braga");
        setBlock({"$Classificacio", "Club", "@EquipAro@PuntEquipAro", "PenEquip", "Clasmillor",
                  "$Diferencial Equip"},
                 {"Cognoms", "@Cab", "EquipTot", "$Diferencial"}, 5);
    }
};

TEST_F(Teams, AreTotalledAgainAndPrintedAsBlocksOfOneHeight) {
    // Vigo's 22 less the penalty 00,250, read with a decimal comma, is 21.750. Reus counts its
    // best two marks, 12 + 9.5, so Cris is listed third with 0, 12 behind Ana, and Dora, the
    // fourth, is left out.
    EXPECT_THAT(
        print(Equips),
        ElementsAre(
            "1 Vigo 22.000 0.25 21.750 0|Eva 22.000 22.000 0|"
            "2 Braga 21.500 21.500 -0.250|Fina 21.500 21.500 0|"
            "2 Reus 21.500 21.500 -0.250|Ana 12.000 12.000 0|Li, Bo 9.500 9.500 -2.500|Cris 0 -12.000"));
    // Braga has one gymnast, yet Reus begins 20 mm lower: a block is sized by GimnastesEquip, not
    // by the rows it fills.
    EXPECT_NEAR(printer.markOf("Braga").area.top(), 40, 0.001);
    EXPECT_NEAR(printer.markOf("Reus").area.top(), 60, 0.001);
}

TEST_F(Teams, AreNeverSplitUnlessTooTallForAPage) {
    setBlock({"Club"}, {"Cognoms"}, 5);
    // Blocks of 20 mm from 230 end at 250 and 270; a third would reach 290, so Reus moves whole to
    // the next page. From 262 not even one full block fits, and the break then falls between
    // gymnasts.
    format.descriptor->LiniaInicial = 230;
    EXPECT_THAT(print(Equips), ElementsAre("Vigo|Eva|Braga|Fina", "Reus|Ana|Li, Bo|Cris"));
    format.descriptor->LiniaInicial = 262;
    EXPECT_THAT(print(Equips), ElementsAre("Vigo|Eva", "Braga|Fina", "Reus|Ana|Li, Bo", "Cris"));
}

TEST_F(Teams, OfADamagedSizeTooLargeForAPageEachTakeOneOfTheirOwn) {
    setBlock({"Club"}, {"Cognoms"}, 5);
    // A block height reckoned in int would overflow here. Dora is now printed too, as the team is
    // no longer cut at three.
    pc.state().GimnastesEquip = std::numeric_limits<int>::max();
    EXPECT_THAT(print(Equips), ElementsAre("Vigo|Eva", "Braga|Fina", "Reus|Ana|Li, Bo|Cris|Dora"));
}

TEST_F(Teams, OfOneSubdivisionOrCategoryArePrintedWithoutOverwritingTheTeamWindowsTotals) {
    samples::addSheet(file(), 4, Aro, {{"Subdivisio", 12}});
    setBlock({"Club", "Clasmillor"}, {}, 0);
    // The whole selection is printed before the file is read, so the bytes compared below include
    // the totals of a full print.
    print(Equips);
    const QByteArray windowsOwn = test::contentsOf(file().path());

    request.subdivision = 12;
    EXPECT_THAT(print(Equips), ElementsAre("Reus 8.000"));
    EXPECT_EQ(test::contentsOf(file().path()), windowsOwn);
    request.subdivision.reset();
    set("Eva", "Categoria", "Senior");
    const QByteArray withEva = test::contentsOf(file().path());
    EXPECT_NE(withEva, windowsOwn);
    request.sections = {"Senior"};
    EXPECT_THAT(print(Equips), ElementsAre("Vigo 21.750"));
    EXPECT_EQ(test::contentsOf(file().path()), withEva);
}

TEST_F(Teams, AreNotPrintedFromStaleTotals) {
    print(Equips);
    set("Eva", "Aro", "01.000");
    // Eva's new mark makes the stored totals outdated, and with writes to gim failing they cannot
    // be renewed. Two copies still give one message.
    test::failWrites(file(), "gim");
    request.copies = 2;
    EXPECT_THAT(print(Equips), IsEmpty());
    EXPECT_THAT(pc.prompts.take(), ElementsAre(testing::Field(&Message::severity, Severity::Critical)));
}

TEST_F(Classifications, AConsultationIsRankedByResultsOrByPoints) {
    openConsultation();
    pc.state().ConsultaPerPunts = true;
    add("Ana", "12", "Reus", {{"PuntTot", 40.5}, {"PuntAro", 40.5}, {"PerAro", "75"}});
    add("Bea", "11", "Vigo", {{"PuntTot", 50.0}, {"PuntAro", 50.0}, {"PerAro", "85"}});
    add("Zero", "0", "Vigo", {{"Total", "0"}, {"PerAro", "100"}});
    for (const char* name : {"Spring", "Autumn"})
        file().insert("Competicio", {{"Competicio", name}});
    format.page = fields({"ConsultaCompeticio"});
    format.body = fields({"$Classificacio", "Cognoms", "PerAro"});
    EXPECT_THAT(print(Individual), ElementsAre("Spring|Autumn|1 Ana 75%|2 Bea 85%|3 Zero 100%"));
    const auto emphasis = [&](const QString& text) {
        return std::pair(printer.markOf(text).font.bold, printer.markOf(text).font.underline);
    };
    EXPECT_EQ(emphasis("75%"), std::pair(true, true));
    EXPECT_EQ(emphasis("85%"), std::pair(true, false));
    EXPECT_EQ(emphasis("100%"), std::pair(false, false));

    request.order = 1;
    request.value = ShownValue::Points;
    format.page.clear();
    format.body = fields({"Cognoms", "@Cab", "$Diferencial"});
    EXPECT_THAT(print(Individual), ElementsAre("Bea 50 0|Ana 40.5 -9.5"));
    setBlock({"Club", "@EquipAro@PuntEquipAro", "$Diferencial Equip"}, {}, 0);
    EXPECT_THAT(print(Equips), ElementsAre("Vigo 50 0|Reus 40.5 -9.5"));
}

TEST_F(Classifications, AConsultationListsEachGymnastsOwnCompetitions) {
    openConsultation();
    add("Ana", "12", "Reus", {{"Licencia", 120000345}, {"Masses", "09.500"}});
    add("Ana", "12", "Vigo", {{"Licencia", Value()}});
    add("Zero", "0", "Braga", {{"Total", "0"}});
    // Name and licence together tell the two Anas apart, and a missing licence matches a missing
    // one, so Cup goes to the second Ana alone.
    for (const auto& [licence, competition] :
         {std::pair(Value(120000345), "Spring"), {Value(), "Cup"}, {120000345, "Autumn"}})
        file().insert("Notes", {{"Cognoms", "Ana"}, {"Licencia", licence}, {"Competicio", competition}});
    setBlock({"$Classificacio", "Cognoms", "Licencia", "Salt", "$Diferencial"}, {"Competicio"}, 0);
    EXPECT_THAT(print(Jutgesses),
                ElementsAre("1 Ana 345 9.500 0|Spring|Autumn|1 Ana 0|Cup|3 Zero 3 -12.000"));

    request.order = 4;
    format.descriptor->TotalLinies = 3;
    format.descriptor->Multilinia = true;
    format.descriptor->CFont2 = formats::Colour{0xFF};
    setBlock({"Club"}, {"Competicio"}, 0);
    // A page holds three rows, competitions included, so the Reus block breaks after Spring.
    // Colours alternate by block: Autumn keeps the second colour of Reus, and Vigo, the third
    // block, returns to the first.
    EXPECT_THAT(print(Jutgesses), ElementsAre("Braga|Reus|Spring", "Autumn|Vigo|Cup"));
    EXPECT_EQ(printer.markOf("Autumn").colour, formats::Colour{0xFF}) << "her colours go on over the page";
    EXPECT_EQ(printer.markOf("Vigo").colour, formats::black);
}

} // namespace
} // namespace brivol::printing
