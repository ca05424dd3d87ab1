/*
 * Checks how places in the finals are shared out, first by qualify alone on candidates written as
 * strings, then by MarcarClassificatsFinals on a stored competition. The stored tests fill gim
 * with entries, and mark() then writes the options to Dades, ranks the file and marks it, in that
 * order because the marks rest on the ranks. In the mark columns 1 is a finalist, 2 a reserve and
 * 0 neither.
 */
#include "ranking/finals.h"

#include "ranking/quota.h"
#include "ranking/ranks.h"
#include "ranking_fixture.h"

#include <limits>

namespace brivol::ranking {
namespace {

using enum Apparatus;

// A quota reads finalists, maximum for each club, reserves; a maximum of 0 sets no limit. With {3,
// 2, 1} and clubs "AaABAC", clubs compare without case: the first two take places, the third is
// passed over, B takes the last place and C the reserve, hence "110102".
TEST(Quota, NamesFinalistsThenReserves) {
    const struct {
        const char* what;
        Quota quota;
        QString ranks, clubs, marks; // One character for each candidate; a blank is no club.
    } cases[]{
        {"plain", {2, 0, 2}, "123456", "AAAAAA", "112200"},
        {"tie at the last finalist", {2, 0, 1}, "122256", "ABCDEF", "111120"},
        {"tie at the last reserve", {2, 0, 1}, "12335", "ABCDE", "11200"},
        {"tie without reserves", {1, 0, 0}, "113", "ABC", "110"},
        {"the maximum moves others up", {3, 2, 1}, "123456", "AaABAC", "110102"},
        {"reserves count towards the maximum", {1, 1, 2}, "12345", "ABBCD", "12020"},
        {"no maximum without a club", {3, 1, 0}, "1234", "    ", "1110"},
        {"nobody", {8, 2, 3}, "", "", ""},
    };
    for (const auto& each : cases) {
        std::vector<Candidate> candidates;
        for (int index = 0; index < each.ranks.size(); ++index)
            candidates.push_back({each.ranks[index].digitValue(), each.clubs.mid(index, 1).trimmed()});
        QString marks;
        for (const FinalsMark mark : qualify(candidates, each.quota))
            marks += QString::number(int(mark));
        EXPECT_EQ(marks, each.marks) << each.what;
    }
}

class Finals : public test::RankingFixture {
protected:
    // Options that are not given keep what an earlier call in the same test stored.
    void mark(const Fields& options) {
        file().updateOnlyRow("Dades", options);
        CalcularRanquins(file(), storedOptions(file()));
        MarcarClassificatsFinals(file());
    }
};

TEST_F(Finals, EachFinalHasItsQuotaAndOldMarksGo) {
    add({"Ana", "Junior", "A", {{Aro, "12"}}});
    add({"Bea", "Junior", "B", {{Aro, "11"}, {Cinta, "5"}}});
    add({"Cris", "Junior", "C", {{Aro, "11"}, {Cinta, "6"}}});
    add({"Dora", "Junior", "D", {}, false, {{"QAro", 1}, {"QConjun", 1}}});
    for (const char* score : {"20", "20", "19"})
        add({"Group", "Junior", "A", {{Aro, score}}, true});

    // Bea and Cris tie on the hoop with 11, and their totals are 16 and 17. The two groups with 20
    // tie for the single place, so both get it.
    mark({{"QApa", 1}, {"QApaRes", 1}, {"QInd", 2}, {"QIndRes", 0}, {"QConjun", 1}});
    EXPECT_EQ(column("QAro"), "1 0 2 0 0 0 0"); // The better total takes the only reserve place.
    EXPECT_EQ(column("QCin"), "0 2 1 0 0 0 0");
    EXPECT_EQ(column("QTot"), "0 1 1 0 0 0 0");
    EXPECT_EQ(column("QConjun"), "0 0 0 0 1 1 0");
}

// Places and reserves together come to more than an int holds, INT_MAX + 3, and both entries must
// still be finalists.
TEST_F(Finals, AQuotaAsLargeAsANumberCanBeTakesEveryone) {
    add({"Ana", "Junior", "A", {{Aro, "12"}}});
    add({"Bea", "Junior", "B", {{Aro, "11"}}});
    mark({{"QApa", std::numeric_limits<int>::max()},
          {"QApaRes", 3},
          {"QInd", 3},
          {"QIndRes", std::numeric_limits<int>::max()}});
    EXPECT_EQ(column("QAro"), "1 1");
    EXPECT_EQ(column("QTot"), "1 1");
}

TEST_F(Finals, MaximaCountPerClubOrFederationWithinTheCategory) {
    add({"Ana", "Junior", "A", {{Aro, "14"}}, false, {{"Fed", "ESP"}}});
    add({"Bea", "Junior", "A", {{Aro, "13"}}, false, {{"Fed", "POR"}}});
    add({"Cris", "Junior", "B", {{Aro, "12"}}, false, {{"Fed", "ESP"}}});
    add({"Dora", "Senior", "A", {{Aro, "11"}}, false, {{"Fed", "ESP"}}});

    mark({{"QApaMax", 1}, {"QAgrupar", true}, {"RanquinCat", true}});
    EXPECT_EQ(column("QAro"), "1 0 1 1");
    // QApaMax stays 1, now for each federation over both categories: Ana takes the place of ESP
    // and Bea that of POR, which shuts out Cris and Dora.
    mark({{"QAgrupar", false}, {"RanquinCat", false}});
    EXPECT_EQ(column("QAro"), "1 1 0 0");
}

TEST_F(Finals, AMaximumSendsTheQuotaAsFarDownALongListAsItMust) {
    // Dozens of one club lead the list: only their best may go, and the places pass to the clubs below them.
    constexpr int leaders = 60;
    QStringList expected;
    for (int index = 0; index < leaders + 3; ++index) {
        const char* club = index < leaders ? "A" : index == leaders ? "B" : "C";
        // Steps of 0.25 run from 25.000 down to 9.500, so no two entries tie.
        add({QString("Gymnast %1").arg(index),
             "Junior",
             club,
             {{Aro, QString::number(25.0 - 0.25 * index, 'f', 3)}}});
        expected << (index == 0 || index == leaders ? "1" : index == leaders + 1 ? "2" : "0");
    }

    mark({{"QApa", 2}, {"QApaMax", 1}, {"QApaRes", 1}, {"QAgrupar", true}});
    EXPECT_EQ(column("QAro"), expected.join(u' '));
}

} // namespace
} // namespace brivol::ranking
