#include "consultation_fixture.h"

namespace brivol::test {
namespace {

using consultations::ConsultationOptions;

/// Under a system whose decimal separator is a comma, which no D text may take.
class DScoresTest : public ConsultationFixture {
protected:
    DScoresTest() : ConsultationFixture({.locale = QLocale(QLocale::Spanish, QLocale::Spain)}) {}

    void SetUp() override {
        pc.station.general().insert(
            "Categoria",
            {{"Categoria", "JUNIOR"}, {"DCorda", "10"}, {"DAro", "8"}, {"DMasses", ""}, {"DMans", "0"}});
    }

    static ConsultationOptions percentages() {
        ConsultationOptions options;
        options.ChPunts = false;
        options.TxNum = "2";
        return options;
    }
};

TEST_F(DScoresTest, TakesTheDeskDifficultyAndItsShareOfTheReference) {
    const auto fill = [](int contest) {
        return [contest](Database& file) {
            file.updateOnlyRow("Dades", {{"Concurs", contest}});
            const std::map<Apparatus, QString> scores{
                {Apparatus::Corda, "9"}, {Apparatus::Aro, "9"}, {Apparatus::Masses, "9"}};
            const int ana = samples::addEntry(file, gymnast("Ana", 1, scores));
            samples::addSheet(file, ana, Apparatus::Corda, {{"TOTALD", "8.450"}});
            samples::addSheet(file, ana, Apparatus::Aro, {{"TOTALD", "6.000"}, {"EXPEXE", ""}});
            samples::addSheet(file, ana, Apparatus::Masses,
                              {{"EXPEXE", "9.0"}, {"EXPEXE2", "9.4"}, {"TOTALD", "1.000"}});
            // Without a category that the general database holds, no D is written.
            const int bea = samples::addEntry(file, gymnast("Bea", 2, scores, "Cadet"));
            samples::addSheet(file, bea, Apparatus::Corda, {{"TOTALD", "8.000"}});
            // Without sheets neither.
            samples::addEntry(file, gymnast("Cris", 3, scores));
            // Free hands have a reference of 0: a D without a percentage.
            const int dana = samples::addEntry(file, gymnast("Dana", 4, {{Apparatus::Mans, "9"}}));
            samples::addSheet(file, dana, Apparatus::Mans, {{"EXPEXE", "7,25"}});
        };
    };
    build({.listing = {source("Individual", fill(1)), source("Groups", fill(5))}, .options = percentages()});

    EXPECT_EQ(column("Notes", "DCorda"), "8.5|-|-|-|8.5|-|-|-");
    EXPECT_EQ(column("Notes", "PerCorda"), "85|-|-|-|85|-|-|-");
    EXPECT_EQ(column("Notes", "DAro"), "6.0|-|-|-|6.0|-|-|-");
    EXPECT_EQ(column("Notes", "PerAro"), "75|-|-|-|75|-|-|-");
    // The clubs' two values: their mean, and the greater in contest "C- M"; no reference, no percentage.
    EXPECT_EQ(column("Notes", "DMasses"), "9.2|-|-|-|9.4|-|-|-");
    EXPECT_EQ(column("Notes", "PerMasses"), "-|-|-|-|-|-|-|-");
    EXPECT_EQ(column("Notes", "DMans"), "-|-|-|7.3|-|-|-|7.3");
    EXPECT_EQ(column("Notes", "PerMans"), "-|-|-|-|-|-|-|-");
    // The D total holds every apparatus; its percentage only those with a reference: 14.5 of 18.
    EXPECT_EQ(column("Notes", "DTotal"), "23.7|-|-|7.3|23.9|-|-|7.3");
    EXPECT_EQ(column("Notes", "PerTotal"), "81|-|-|-|81|-|-|-");
}

} // namespace
} // namespace brivol::test
