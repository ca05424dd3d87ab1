/*
 * Runs SeleccionarMillorsNotesOPunts on a work file and checks which results of a gymnast count
 * and what comes out of them. A test inserts rows into Notes, calls select, then reads back the
 * SiNoNota and SiNoPunts marks left on those rows and the averages, points and identity written to
 * Gim. The helpers share the work file on disk and reopen it through work(), so what one call
 * writes is there for the next. A test that selects twice therefore empties Gim, resets the marks
 * or calls SetUp again, depending on what it reads afterwards.
 */
#include "consultation_fixture.h"

#include <QFile>

namespace brivol::test {
namespace {

using consultations::ConsultationOptions;

/// A work file whose `Notes` rows a test writes, as the build and the identity check leave them.
class BestResultsTest : public ConsultationFixture {
protected:
    // Tests also call this midway to start again from the template. The general database is not
    // renewed, hence the look-up before the insert. The DCorda of 10 and DAro of 8 are the
    // references for the percentages below.
    void SetUp() override {
        QFile::remove(consultations::workFile(pc.station));
        pc.station.open(pc.station.folder().consultationTemplate())
            .copyTo(consultations::workFile(pc.station));
        if (!pc.station.general().queryRow("SELECT 1 FROM Categoria WHERE Categoria = 'Junior'"))
            pc.station.general().insert("Categoria",
                                        {{"Categoria", "Junior"}, {"DCorda", "10"}, {"DAro", "8"}});
    }

    /// A result of the gymnast `licence` in the competition listed at `Id_Compe`.
    void result(qint64 licence, int Id_Compe, Fields fields) {
        fields.push_back({"Licencia", licence});
        fields.push_back({"Id_Compe", Id_Compe});
        // A default is added just for a name the caller left out, so that no column is given twice
        // in the insert.
        for (const char* field : {"Cognoms", "Categoria", "Club"}) {
            if (std::ranges::none_of(fields, [&](const Field& given) { return given.name == field; }))
                fields.push_back({field, QString(field) == "Cognoms" ? "Ana"
                                         : QString(field) == "Club"  ? "Girona"
                                                                     : "Junior"});
        }
        work().insert("Notes", fields);
    }

    bool select(const ConsultationOptions& options, int listed = 5) {
        Database file = work();
        return consultations::SeleccionarMillorsNotesOPunts(file, pc.station.general(), options, listed);
    }

    // N is how many of the best results count. Switches not set here keep the defaults of
    // ConsultationOptions.
    static ConsultationOptions options(const QString& N) {
        ConsultationOptions options;
        options.ChPunts = false;
        options.ChPercent = false;
        options.TxNum = N;
        return options;
    }

    /// The marks of the results of every row, "1" for counted and "0" for not, one row after another.
    QString marks(const QString& prefix) {
        QStringList rows;
        for (const Row& row : work().query("SELECT * FROM Notes ORDER BY RowKey")) {
            QString marks;
            // The order of these suffixes is the order of the digits: "1011111" has just the Aro
            // mark cleared.
            for (const char* suffix : {"Cor", "Aro", "Pil", "Mas", "Cin", "Man", "Total"})
                marks += row[prefix + suffix].toBool() ? u'1' : u'0';
            rows << marks;
        }
        return rows.join(u'|');
    }
};

// The best three totals are 12, 10 and 9.5, so the Corda is 31.5 / 3 = 10.500. Compared as text, "
// 0" would sort above "  9.500" and push it out. NumCor is 4, not 3, because the Corda of 0 beyond
// the best three is counted too.
TEST_F(BestResultsTest, CountsTheBestTotalsByTheirValue) {
    result(1, 1, {{"Corda", " 9.500"}, {"Total", "  9.500"}});
    result(1, 2, {{"Corda", " 0"}, {"Total", " 0"}});
    result(1, 3, {{"Corda", "12.000"}, {"Total", " 12.000"}});
    result(1, 4, {{"Corda", "10.000"}, {"Total", " 10.000"}});
    result(1, 5, {{"Aro", " 8.000"}, {"Total", "  8.000"}});
    ConsultationOptions chosen = options("3");
    chosen.ChValor = false;
    ASSERT_TRUE(select(chosen));

    EXPECT_EQ(marks("SiNoNota"), "1111111|0000000|1111111|1111111|0000000");
    EXPECT_EQ(marks("SiNoPunts"), "1111111|1111111|1111111|1111111|1111111");
    // The hoop's only score lies beyond the best three: it counts as one result, and adds nothing.
    EXPECT_EQ(fields("Gim", "Licencia Corda NumCor Aro NumAro Pilota NumCom"), "1 10.500 4 0 1 - 5");
    EXPECT_EQ(column("Gim", "Total"), " 10.500");
}

// The best three totals are 20, 15 and 9. Without ChValor a sum is divided by the counted results
// that have the apparatus: 9 / 1 for Corda, 35 / 2 = 17.500 for Aro. With it the divisor is three
// for both: 9 / 3 = 3 and 35 / 3 = 11.667. NumCor changes as well, from the 3 results with a Corda
// to all 5.
TEST_F(BestResultsTest, DividesByTheResultsCountedAmongTheBest) {
    struct Case {
        bool ChValor;
        QString Corda;
        QString NumCor;
    };
    for (const Case& given : {Case{false, "09.000", "3"}, Case{true, "03.000", "5"}}) {
        SetUp();
        result(1, 1, {{"Aro", "20.000"}, {"Total", " 20.000"}});
        result(1, 2, {{"Aro", "15.000"}, {"Total", " 15.000"}});
        result(1, 3, {{"Corda", " 9.000"}, {"Total", "  9.000"}});
        result(1, 4, {{"Corda", " 5.000"}, {"Total", "  5.000"}});
        result(1, 5, {{"Corda", " 4.000"}, {"Total", "  4.000"}});
        ConsultationOptions chosen = options("3");
        chosen.ChValor = given.ChValor;
        ASSERT_TRUE(select(chosen));
        EXPECT_EQ(column("Gim", "Corda"), given.Corda) << given.ChValor;
        EXPECT_EQ(column("Gim", "NumCor"), given.NumCor) << given.ChValor;
        EXPECT_EQ(column("Gim", "Aro"), given.ChValor ? "11.667" : "17.500") << given.ChValor;
    }
}

// The best two are picked per apparatus: 10 and 8 for Corda, mean 9, and 9 and 8 for Aro, mean
// 8.5. The total is the sum of these means, 17.5, and not a mean of the stored totals 15, 15 and
// 16.
TEST_F(BestResultsTest, CountsTheBestOfEachApparatusWhereverTheyCome) {
    result(1, 1, {{"Corda", "10.000"}, {"Aro", " 5.000"}, {"Total", " 15.000"}});
    result(1, 2, {{"Corda", " 6.000"}, {"Aro", " 9.000"}, {"Total", " 15.000"}});
    result(1, 3, {{"Corda", " 8.000"}, {"Aro", " 8.000"}, {"Total", " 16.000"}});
    ConsultationOptions chosen = options("2");
    chosen.byApparatus = true;
    ASSERT_TRUE(select(chosen, 3));

    // The marks of an apparatus that nobody has are cleared beyond the best two too.
    EXPECT_EQ(marks("SiNoNota"), "1011111|0100001|1111111");
    EXPECT_EQ(column("Gim", "Corda"), "09.000");
    EXPECT_EQ(column("Gim", "Aro"), "08.500");
    EXPECT_EQ(column("Gim", "NumCor"), "3");
    EXPECT_EQ(column("Gim", "Total"), " 17.500");
}

// ChExclou turns N into a minimum: licence 2 has one result of two and gets no row in Gim, though
// its marks stay set. Without the switch one result is enough, as for Bea in the last test.
TEST_F(BestResultsTest, LeavesOutAGymnastWithTooFewResults) {
    result(1, 1, {{"Corda", "10.000"}, {"Total", " 10.000"}});
    result(1, 2, {{"Corda", " 9.000"}, {"Total", "  9.000"}});
    result(2, 1, {{"Corda", " 7.000"}, {"Total", "  7.000"}});
    result(3, 1, {{"Corda", " 0"}, {"Total", " 0"}, {"Exclou", true}});
    ConsultationOptions chosen = options("2");
    chosen.ChExclou = true;
    ASSERT_TRUE(select(chosen));
    EXPECT_EQ(column("Gim", "Licencia"), "1");
    EXPECT_EQ(marks("SiNoNota"), "1111111|1111111|1111111|1111111");

    // A part of a split gymnast with too few results keeps her licence.
    SetUp();
    // The minimum applies to a part, not to the whole gymnast: Junior has two results and is
    // ranked under a new code, Senior has one and drops out.
    result(4, 1, {{"Categoria", "Junior"}, {"Corda", " 9.000"}, {"Total", "  9.000"}});
    result(4, 2, {{"Categoria", "Senior"}, {"Corda", " 9.000"}, {"Total", "  9.000"}});
    result(4, 3, {{"Categoria", "Junior"}, {"Corda", " 9.000"}, {"Total", "  9.000"}});
    chosen.ChPercent = true;
    ASSERT_TRUE(select(chosen));
    EXPECT_EQ(column("Gim", "Licencia"), "100000004");
    EXPECT_EQ(column("Notes", "Licencia"), "100000004|4|100000004");

    // Nobody with enough results: nothing is written, and there is nothing to rank.
    work().execute("DELETE FROM Gim");
    // Notes still hold the codes of the run above, so the largest group has two results, short of
    // four. Gim was emptied so that old rows cannot be taken for new ones.
    chosen.TxNum = "4";
    EXPECT_FALSE(select(chosen));
    EXPECT_EQ(column("Gim", "Licencia"), "");

    // Only excluded results, or none with a licence: nobody, and nothing written.
    SetUp();
    result(3, 1, {{"Corda", " 9.000"}, {"Total", "  9.000"}, {"Exclou", true}});
    work().insert("Notes", {{"Cognoms", "Bea"}, {"Total", "  9.000"}});
    EXPECT_FALSE(select(options("2")));
    EXPECT_EQ(column("Gim", "Licencia"), "");
}

// A part's code is its number, from 1, in front of the licence filled up to eight digits: 12345
// gives 100012345 and 200012345. With a nine-digit licence the number goes one place further left,
// as in 1123456789. Names that differ in case alone make one part.
TEST_F(BestResultsTest, SplitsAGymnastByCategoryOrClub) {
    struct Case {
        bool ChDuplicar;
        qint64 licence;
        std::vector<std::pair<QString, QString>> clubAndCategory;
        QString codes;
    };
    std::vector<std::pair<QString, QString>> ten;
    for (int category = 0; category < 10; ++category)
        ten.emplace_back("Girona", QString("Cat%1").arg(category));
    // The first case splits by category and ignores the two clubs; with ChDuplicar the second
    // splits by club. The last two stay whole: ten categories are one more than the digits 1 to 9
    // can number.
    const std::vector<Case> cases{
        {false,
         12345,
         {{"Girona", "Senior"}, {"Girona", "junior"}, {"Reus", "Junior"}},
         "100012345|200012345"},
        {true,
         12345,
         {{"Reus", "Junior"}, {"Girona", "Junior"}, {"girona", "Junior"}},
         "100012345|200012345"},
        {false, 123456789, {{"Girona", "Junior"}, {"Girona", "Senior"}}, "1123456789|2123456789"},
        {false, 1999999999, {{"Girona", "Junior"}, {"Girona", "Senior"}}, "1999999999"},
        {false, 7, ten, "7"},
    };
    for (const Case& given : cases) {
        SetUp();
        int Id_Compe = 0;
        for (const auto& [club, category] : given.clubAndCategory)
            result(given.licence, ++Id_Compe,
                   {{"Club", club}, {"Categoria", category}, {"Corda", " 9.000"}, {"Total", "  9.000"}});
        result(given.licence, ++Id_Compe, {{"Corda", " 1.000"}, {"Total", "  1.000"}, {"Exclou", true}});
        ConsultationOptions chosen = options("3");
        chosen.ChDuplicar = given.ChDuplicar;
        chosen.ChPercent = true;
        ASSERT_TRUE(select(chosen));
        EXPECT_EQ(column("Gim", "Licencia"), given.codes) << given.licence;
        // `Notes` follow, but for the excluded result.
        const QStringList codes = given.codes.split(u'|');
        QSet<QString> inNotes;
        for (const QString& code : column("Notes", "Licencia").split(u'|'))
            inNotes.insert(code);
        QSet<QString> expected(codes.begin(), codes.end());
        expected.insert(QString::number(given.licence));
        EXPECT_EQ(inNotes, expected) << given.licence;
    }
    // The parts of the first case are in order of category: Junior, then Senior.
    SetUp();
    result(5, 1, {{"Categoria", "Senior"}, {"Corda", " 9.000"}, {"Total", "  9.000"}});
    result(5, 2, {{"Categoria", "Junior"}, {"Corda", " 8.000"}, {"Total", "  8.000"}});
    ConsultationOptions chosen = options("3");
    chosen.ChPercent = true;
    ASSERT_TRUE(select(chosen));
    EXPECT_EQ(column("Gim", "Licencia"), "100000005|200000005");
    EXPECT_EQ(column("Gim", "Categoria"), "Junior|Senior");
    // Notes are read in stored order, Senior first, so the codes stand the other way round from
    // Gim.
    EXPECT_EQ(column("Notes", "Licencia"), "200000005|100000005");
}

TEST_F(BestResultsTest, AveragesTheBestDScoresByValue) {
    result(1, 1,
           {{"Total", "  9.000"},
            {"DCorda", "8.0"},
            {"PerCorda", "80"},
            {"DAro", "6.0"},
            {"PerAro", "75"},
            {"DTotal", "14.0"}});
    result(1, 2,
           {{"Total", "  9.000"},
            {"DCorda", "9.5"},
            {"PerCorda", "95"},
            {"DAro", "6.5"},
            {"PerAro", "81"},
            {"DTotal", "16.0"}});
    result(1, 3, {{"Total", "  9.000"}, {"DCorda", "10.0"}, {"PerCorda", "100"}, {"DTotal", "10.0"}});
    const std::vector<std::pair<bool, QString>> cases{{true, "10.0 100 6.5 81 16.5 92"},
                                                      {false, "9.8 98 6.3 79 16.1 89"}};
    for (const auto& [ChPerMillor, expected] : cases) {
        work().execute("DELETE FROM Gim");
        ConsultationOptions chosen = options("2");
        chosen.ChPercent = true;
        chosen.ChPerMillor = ChPerMillor;
        ASSERT_TRUE(select(chosen));
        EXPECT_EQ(fields("Gim", "DCorda PerCorda DAro PerAro DTotal PerTotal"), expected) << ChPerMillor;
    }

    // A single D keeps its result's percentage, even in a category without a reference.
    SetUp();
    result(2, 1,
           {{"Categoria", "Cadet"},
            {"Total", "  9.000"},
            {"DCorda", "7.0"},
            {"PerCorda", "70"},
            {"DTotal", "7.0"},
            {"PerTotal", "70"}});
    ConsultationOptions chosen = options("2");
    chosen.ChPercent = true;
    chosen.ChPerMillor = false;
    ASSERT_TRUE(select(chosen));
    // PerTotal is Null although the result has 70: unlike PerCorda it is not taken over from the
    // result.
    EXPECT_EQ(fields("Gim", "DCorda PerCorda DTotal PerTotal"), "7.0 70 7.0 -");
}

// Points choose other results than scores do: the totals 9 and 8 are the first two rows, the
// points 85 and 85 the last two. Points are added, not averaged, hence 170.
TEST_F(BestResultsTest, AddsUpTheCriterionsPointsOfTheBest) {
    result(1, 1,
           {{"Corda", " 9.000"}, {"Total", "  9.000"}, {"PuntCor", 50}, {"PuntAro", 10}, {"PuntTot", 60}});
    result(1, 2,
           {{"Corda", " 8.000"}, {"Total", "  8.000"}, {"PuntCor", 45}, {"PuntAro", 40}, {"PuntTot", 85}});
    result(1, 3,
           {{"Corda", " 7.000"}, {"Total", "  7.000"}, {"PuntCor", 40}, {"PuntAro", 45}, {"PuntTot", 85}});
    ConsultationOptions chosen = options("2");
    chosen.ChPunts = true;
    chosen.ChPuntsApa = false;
    ASSERT_TRUE(select(chosen));
    EXPECT_EQ(column("Gim", "PuntTot"), "170");
    EXPECT_EQ(marks("SiNoPunts"), "0000000|1111111|1111111");

    // Per apparatus, the best points of each.
    work().execute("DELETE FROM Gim");
    // The four marks not named here stay as the run above left them, which is cleared on the first
    // result.
    work().execute("UPDATE Notes SET SiNoPuntsCor = -1, SiNoPuntsAro = -1, SiNoPuntsTotal = -1");
    chosen.ChPuntsApa = true;
    chosen.byApparatus = true;
    ASSERT_TRUE(select(chosen, 3));
    // 50 + 45 for Corda and 45 + 40 for Aro; the total adds up these two sums.
    EXPECT_EQ(column("Gim", "PuntCor"), "95");
    EXPECT_EQ(column("Gim", "PuntAro"), "85");
    EXPECT_EQ(column("Gim", "PuntTot"), "180");
    EXPECT_EQ(marks("SiNoPunts"), "1000001|1111111|0100001");

    // Per apparatus from the best totals of points: the apparatus points of the same two results.
    work().execute("DELETE FROM Gim");
    QStringList reset;
    for (const char* suffix : {"Cor", "Aro", "Pil", "Mas", "Cin", "Man", "Total"})
        reset << QString("SiNoPunts%1 = -1").arg(suffix);
    work().execute("UPDATE Notes SET " + reset.join(", "));
    chosen.byApparatus = false;
    ASSERT_TRUE(select(chosen, 3));
    // 45 + 40 and 40 + 45, from the last two results. An apparatus without points stays Null and
    // does not become 0.
    EXPECT_EQ(fields("Gim", "PuntCor PuntAro PuntPil PuntTot"), "85 85 - 170");
    EXPECT_EQ(marks("SiNoPunts"), "0000000|1111111|1111111");
}

// The later competition is stored first, so the highest Id_Compe decides and not the last row. A
// mean of zero is written as a bare "0", without the fixed width of the others.
TEST_F(BestResultsTest, TakesTheIdentityOfTheCompetitionListedLast) {
    result(1, 2, {{"Cognoms", "Ana Later"}, {"Club", "Reus"}, {"Corda", "45.500"}, {"Total", " 45.500"}});
    result(1, 1, {{"Cognoms", "Ana Earlier"}, {"Corda", "45.500"}, {"Total", " 45.500"}});
    result(2, 1, {{"Cognoms", "Bea"}, {"Corda", " 0"}, {"Total", " 0"}});
    ASSERT_TRUE(select(options("2")));
    EXPECT_EQ(column("Gim", "Cognoms"), "Ana Later|Bea");
    EXPECT_EQ(column("Gim", "Club"), "Reus|Girona");
    EXPECT_EQ(column("Gim", "Corda"), "45.500|0");
    EXPECT_EQ(column("Gim", "Total"), " 45.500|0");
}

} // namespace
} // namespace brivol::test
