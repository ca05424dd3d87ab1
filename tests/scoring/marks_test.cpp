/*
 * Checks how typed marks, penalties and times are stored, and how judges' marks become jury
 * results, a penalty sum and a final score. The later tests fill a Marks, run the summing
 * functions on it and read the results from the same object. Values are compared as texts, so
 * leading zeros and the difference between empty and "0" matter.
 */
#include "scoring/marks.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace brivol::scoring {
namespace {

using Typed = std::pair<QString, std::optional<QString>>;
using Four = std::array<QString, seatsPerJury>;

// Further decimals are cut, not rounded: 1.2349 becomes 01.234. Exactly zero becomes a bare "0",
// while 0.0004 is not zero and keeps the full form 00.000.
TEST(Marks, ATypedMarkIsNormalisedByItsValue) {
    for (const auto& [typed, stored] : std::vector<Typed>{{"", ""},
                                                          {".", "0"},
                                                          {"0.00", "0"},
                                                          {".5", "00.500"},
                                                          {"5", "05.000"},
                                                          {"012", "12.000"},
                                                          {"8,5", "08.500"},
                                                          {"99", "99.000"},
                                                          {"1.2349", "01.234"},
                                                          {"0.0004", "00.000"},
                                                          {"100", std::nullopt}})
        EXPECT_EQ(NormalitzarNota(typed), stored) << qPrintable(typed);
}

// 0.1235 tells the order of steps apart: 10 - 0.1235 is 9.8765 and rounds to 9.877, whereas a
// deduction first rounded to 0.124 would give 9.876.
TEST(Marks, ADeductionIsTakenFromTenBeforeRounding) {
    for (const auto& [typed, mark] : std::vector<Typed>{{"1.5", "08.500"},
                                                        {"0", "10.000"},
                                                        {"12", "0"},
                                                        {"0.1234", "09.877"},
                                                        {"0.1236", "09.876"},
                                                        {"0.1235", "09.877"}})
        EXPECT_EQ(markAfterDeduction(typed), mark) << qPrintable(typed);
}

// Two decimals are the least, so the third of 0.125 stays. Zero and ten are refused, but an empty
// penalty is accepted.
TEST(Marks, PenaltiesAndTimesAreCompleted) {
    for (const auto& [typed, stored] : std::vector<Typed>{{"", ""},
                                                          {"5", "5.00"},
                                                          {"1.", "1.00"},
                                                          {".3", "0.30"},
                                                          {"005", "5.00"},
                                                          {"0.125", "0.125"},
                                                          {"0", std::nullopt},
                                                          {"10", std::nullopt}})
        EXPECT_EQ(completedPenalty(typed), stored) << qPrintable(typed);
    // Missing digits are added on the right: 1:3 is 1:30, not 1:03. Seconds above 59 pass
    // unchanged.
    for (const auto& [typed, stored] :
         std::vector<Typed>{{"", ""}, {"1", "1:00"}, {"1:", "1:00"}, {"1:3", "1:30"}, {"1:75", "1:75"}})
        EXPECT_EQ(completedTime(typed), stored);
}

// In the third case the first half is 5.3505, rounded to 5.351, and the second 5.350; their mean
// rounds to 5.351, while unrounded halves would give 5.350. An empty half is left out, but "0"
// counts as a mark.
TEST(Marks, TheDResultIsTheMeanOfItsRoundedHalves) {
    const std::vector<std::pair<Four, QStringList>> cases{
        {{"05.300", "05.400"}, {"5.350", "", "5.350"}},
        {{"05.300", "05.400", "04.000", "04.100"}, {"5.350", "4.050", "4.700"}},
        {{"05.350", "05.351", "", "05.350"}, {"5.351", "5.350", "5.351"}},
        {{"0", "06.000"}, {"3.000", "", "3.000"}},
        {{"", "", "0"}, {"", "0", "0"}},
        {{}, {"", "", ""}}};
    for (const auto& [judges, results] : cases) {
        Marks marks;
        marks.judges[Jury::D] = judges;
        SumarResultatNotaD(marks);
        EXPECT_EQ((QStringList{marks.TOTALD1, marks.TOTALD2, marks.results[Jury::D]}), results);
    }
}

// Of four marks 10.000 and 07.000 go, and (8 + 9.5) / 2 is 8.750. Three marks all count: 24.1 / 3
// is 8.033. Summing drops none.
TEST(Marks, OnlyAFullPanelDropsItsHighestAndLowest) {
    const std::vector<std::tuple<Four, bool, QString>> cases{
        {{"08.000", "10.000", "09.500", "07.000"}, false, "8.750"},
        {{"08.000", "", "09.000", "07.100"}, false, "8.033"},
        {{"08.000", "10.000", "09.500", "07.000"}, true, "34.500"},
        {{}, false, ""},
        {{}, true, "0"}};
    for (const auto& [judges, summed, result] : cases) {
        Marks marks;
        marks.judges[Jury::E] = judges;
        SumaResultatNota(marks, Jury::E, summed);
        EXPECT_EQ(marks.results[Jury::E], result);
    }
}

// Penalties of 0.1245 and 0.0005 make 0.125, rounded to 0.13, and 5.000 - 0.13 is 4.870. A score
// below zero becomes "0", and one of 100 is refused.
TEST(Marks, TheScoreNeedsDifficultyAndLosesTheRoundedPenalties) {
    struct Case {
        PerJury<QString> results;
        std::array<QString, penaltyCount> penalties;
        QString PANAL;
        QString TOTAL;
        bool accepted = true;
    };
    for (const Case& each :
         std::vector<Case>{{{{"2.000", "", "7.500"}}, {}, "", "09.500"},
                           {{{"5.000", "8.000", "8.000"}}, {"0.30", "0.50"}, "0.80", "20.200"},
                           {{{"5.000"}}, {"0.1245", "", "0.0005"}, "0.13", "04.870"},
                           {{{"2.000", "", "1.000"}}, {"3.50"}, "3.50", "0"},
                           {{{"", "8.000", "8.000"}}, {}, "", ""},
                           {{{"90.000", "10.000"}}, {}, "", "", false}}) {
        // TOTAL starts with an old score, so the cases that expect an empty one prove it is
        // cleared.
        Marks marks{.penalties = each.penalties, .results = each.results, .TOTAL = "01.000"};
        SumaResultatNotaPanal(marks);
        EXPECT_EQ(CalcularNotaFinal(marks), each.accepted);
        EXPECT_EQ(marks.PANAL, each.PANAL);
        EXPECT_EQ(marks.TOTAL, each.TOTAL);
    }
}

} // namespace
} // namespace brivol::scoring
