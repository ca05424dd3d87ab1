/*
 * Checks that consultation options survive a trip through the single Dades row of a database file.
 * optionFields turns options into the fields to write, and optionsOf rebuilds them from a row,
 * using its second argument for values the row cannot supply. The fixture joins the two by writing
 * into a copy of the consultation template and reading that copy back.
 */
#include "consultations/options.h"
#include "support/test_computer.h"

namespace brivol::consultations {
namespace {

using namespace test;

class SavedOptions : public testing::Test {
protected:
    // The update runs on the copy inside the callback, not on the template. The file is then
    // opened again, so the row returned comes from what was stored. Season.mdb stays in place for
    // the rest of the test.
    Row dadesAfter(const Fields& fields) {
        Database file = pc.station.open(pc.station.folder().consultationTemplate());
        file.copyTo(pc.path("Season.mdb"), [&](Database& copy) { copy.updateOnlyRow("Dades", fields); });
        return pc.station.open(pc.path("Season.mdb")).onlyRow("Dades");
    }

    TestComputer pc;
};

TEST_F(SavedOptions, WhatASaveWritesReadsBackTheSame) {
    ConsultationOptions options{.ChPunts = false,
                                .ChPuntsCate = false,
                                .ChPuntsApa = false,
                                .TxNum = "3",
                                .byApparatus = true,
                                .ChExclou = true,
                                .ChValor = false,
                                .ChDuplicar = true,
                                .ChMarcar = true,
                                .subTeams = false,
                                .ChPercent = false,
                                .ChPerMillor = false,
                                .TxPerMin = "65%",
                                .TxPerMax = "90.5%"};
    // The fallback is a default object, so a TxNum or threshold lost on the way would come back as
    // its default and break the equality.
    EXPECT_EQ(optionsOf(dadesAfter(optionFields(options)), {}), options);
}

TEST_F(SavedOptions, EmptyOrMissingFieldsLeaveNAndTheThresholdsAndTickTheBoxes) {
    // These values differ from the defaults, which shows what is taken from the current options
    // and what is not.
    const ConsultationOptions current{.ChPunts = false,
                                      .TxNum = "2",
                                      .byApparatus = true,
                                      .ChValor = false,
                                      .subTeams = false,
                                      .TxPerMin = "50%",
                                      .TxPerMax = "60%"};
    const ConsultationOptions read =
        optionsOf(dadesAfter({{"TxNum", Value()}, {"PerMin", Value()}, {"PerMax", Value()}}), current);
    EXPECT_EQ(read.TxNum, "2");
    EXPECT_EQ(read.TxPerMin, "50%");
    EXPECT_EQ(read.TxPerMax, "60%");

    // A row without the option fields ticks every box and takes the first choices.
    const Row bare = pc.station.open(pc.path("Season.mdb")).query("SELECT 'CRIT' AS Model")[0];
    // Only N and the thresholds carry over from current. Its byApparatus and its unticked ChValor
    // do not, so both are left at their defaults here.
    EXPECT_EQ(optionsOf(bare, current), (ConsultationOptions{.TxNum = "2",
                                                             .ChExclou = true,
                                                             .ChDuplicar = true,
                                                             .ChMarcar = true,
                                                             .TxPerMin = "50%",
                                                             .TxPerMax = "60%"}));
}

TEST_F(SavedOptions, AThresholdIsWrittenOnlyWhenItsBoxStartsWithANumber) {
    const auto thresholds = [](const QString& low, const QString& high) {
        // A threshold that was not written has no entry in the map, which keeps it distinct from
        // one written as 0.
        std::map<QString, double> written;
        for (const Field& field : optionFields({.TxPerMin = low, .TxPerMax = high}))
            if (field.name == "PerMin" || field.name == "PerMax")
                written[field.name] = field.value.toDouble();
        return written;
    };
    EXPECT_EQ(thresholds("79%", "99%"), (std::map<QString, double>{{"PerMax", 99}, {"PerMin", 79}}));
    // Neither an empty box nor a lone percent sign starts with a number, so no field is produced.
    // By contrast 0% is written as 0, and 7.% as 7.
    EXPECT_EQ(thresholds("", "%"), (std::map<QString, double>{}));
    EXPECT_EQ(thresholds("0%", "7.%"), (std::map<QString, double>{{"PerMax", 7}, {"PerMin", 0}}));
}

} // namespace
} // namespace brivol::consultations
