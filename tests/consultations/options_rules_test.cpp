/*
 * Checks the rules behind the options dialog as plain functions, without opening a window.
 * Thresholds and N travel as text, so an empty string is a valid state meaning that nothing has
 * been entered. The enabling and the band labels are worked out from those texts and the switches,
 * with the listed count as the upper limit for N.
 */
#include "consultations/options_rules.h"

#include <gtest/gtest.h>

namespace brivol::consultations {
namespace {

TEST(OptionsRules, ThresholdIsNormalisedOnLeaving) {
    // At most three characters are kept before the percent sign, so 1234 becomes 123%. Text made
    // only of zeros collapses to 0%, but 0050 is cut to 005% with its leading zeros, and a sign
    // already present is not doubled.
    const std::pair<QString, QString> cases[] = {
        {"1234", "123%"}, {"", "0%"},  {"0", "0%"},  {"000", "0%"},
        {"79%", "79%"},   {"5", "5%"}, {"7%", "7%"}, {"0050", "005%"},
    };
    for (const auto& [typed, left] : cases)
        EXPECT_EQ(thresholdOnLeaving(typed), left) << typed.toStdString();
}

TEST(OptionsRules, SpinKeepsNBetweenOneAndTheListed) {
    struct Case {
        QString from;
        int step;
        int listed;
        QString to;
    };
    // An empty N steps up to 1 but stays empty when stepped down, or when nothing is listed. A
    // value already above the limit is not pulled back to it: 5 stepped down with 3 listed gives
    // 4.
    const Case cases[] = {
        {"", 1, 3, "1"},   {"2", 1, 3, "3"}, {"3", 1, 3, "3"}, {"2", -1, 3, "1"},
        {"1", -1, 3, "1"}, {"", -1, 3, ""},  {"", 1, 0, ""},   {"5", -1, 3, "4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(steppedN(c.from, c.step, c.listed), c.to) << c.from.toStdString() << ' ' << c.step;
}

TEST(OptionsRules, NEnablesTheResultChoiceOnlyBelowTheListed) {
    ConsultationOptions options;
    const auto enabled = [&](const QString& n) {
        options.TxNum = n;
        const OptionsEnabling enabling = enablingOf(options, 3);
        return std::pair(enabling.ChExclou, enabling.resultChoice);
    };
    EXPECT_EQ(enabled(""), std::pair(false, false));
    EXPECT_EQ(enabled("2"), std::pair(true, true));
    // N equal to the listed count leaves no results to choose between, while excluding gymnasts
    // still makes sense.
    EXPECT_EQ(enabled("3"), std::pair(true, false));

    options.ChPunts = false;
    options.ChPercent = false;
    const OptionsEnabling off = enablingOf(options, 3);
    EXPECT_FALSE(off.criterionBoxes);
    EXPECT_FALSE(off.percentControls);
    EXPECT_TRUE(enablingOf(ConsultationOptions(), 3).criterionBoxes);
    EXPECT_TRUE(enablingOf(ConsultationOptions(), 3).percentControls);
}

TEST(OptionsRules, BandsFollowTheThresholds) {
    // Each band begins one above the threshold before it: 79 + 1 = 80 and 99 + 1 = 100.
    const BandLabels defaults = bandLabels(Language::English, "79%", "99%");
    EXPECT_EQ(defaults.LbPerMin, "Of 0% to 79% The Score D and their % will print in Bold and Underlined.");
    EXPECT_EQ(defaults.LbPerMax, "Of 80% to 99% The Score D and their % will print in Bold.");
    EXPECT_EQ(defaults.LbSup, "100%");
    EXPECT_EQ(defaults.LbMes, "Of 100% from now on. The Score D and  their % will print normal.");

    const BandLabels changed = bandLabels(Language::Catalan, "0%", "123%");
    EXPECT_TRUE(changed.LbPerMin.startsWith("De 0% a 0% "));
    EXPECT_TRUE(changed.LbPerMax.startsWith("De 1% a 123% "));
    EXPECT_EQ(changed.LbSup, "124%");
}

TEST(OptionsRules, ExcludeCaptionCarriesN) {
    // The comparison is exact, so the doubled spaces in the caption matter.
    EXPECT_EQ(excludeCaption(Language::English, "2"),
              "Exclude gymnasts  that have participated in less than 2  Competitions");
}

} // namespace
} // namespace brivol::consultations
