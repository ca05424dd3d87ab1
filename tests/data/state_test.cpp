/*
 * Checks what is worked out from a competition file: judge counts, first passage, kinds of entry,
 * entry filters and the wording of a group's apparatus. Tests of the loaded state write rows or
 * settings first, then call the computing function or reload, and read the result from the state
 * that pc holds. The filter tests query the file directly.
 */
#include "data/category_apparatus.h"
#include "data/competition_state.h"
#include "support/test_computer.h"

namespace brivol::test {
namespace {

using enum Apparatus;

class StateTest : public testing::Test {
protected:
    TestComputer pc;
    // Initialised from pc, so it must stay declared after it.
    Database& file = pc.newCompetition();
};

TEST_F(StateTest, SharedJudgesServeOnlyApparatusWithoutTheirOwn) {
    // Seats at 0 are shared. The single D seat at 3 gives Pilota {1, 0, 0}: one judge of its own
    // shuts out all the shared ones, E-1 included. J-1 at 2 and the empty seat at 1 displace
    // nobody, and the A seats at 9 and null count nowhere.
    const std::pair<Value, Value> seats[] = {{"D-1", 0}, {"D-2", 0}, {"E-1", 0},  {"D-1", 3},
                                             {"J-1", 2}, {"A-1", 9}, {"A-1", {}}, {"", 1}};
    for (const auto& [seat, apparatus] : seats)
        file.insert("Jutges", {{"NumJut", seat}, {"NumAparell", apparatus}});
    ComptarJutges(file, pc.state());
    EXPECT_TRUE(pc.state().HiHaJutges);
    for (const Apparatus apparatus : allApparatus) {
        const std::array<int, 3> expected = apparatus == Pilota ? std::array{1, 0, 0} : std::array{2, 0, 1};
        EXPECT_EQ(pc.state().NumJutges[apparatus].values, expected);
    }
}

TEST_F(StateTest, TheFirstPassageIsOneThatThisComputerServes) {
    samples::addSheet(file, samples::addEntry(file, {"Ana"}), Corda);
    samples::addSheet(file, samples::addEntry(file, {"Berta"}), Masses);
    // A value of 0 takes the apparatus out, so Ana's passage is skipped and Berta's, the second,
    // comes first.
    pc.settings.set("LlistatCompe/OcultarCorda", 0);
    pc.reload();
    EXPECT_TRUE(pc.state().HiHaRotacions);
    EXPECT_EQ(pc.state().OrdrePasActual, 2);
    EXPECT_EQ(pc.state().NumActual, 2);

    // With no passage left to serve, only the flag is cleared; the order keeps its last value, 2.
    pc.settings.set("LlistatCompe/OcultarMaces", 0);
    BuscarPrimerOrdrePas(file, pc.settings, pc.state());
    EXPECT_FALSE(pc.state().HiHaRotacions);
    EXPECT_EQ(pc.state().OrdrePasActual, 2);
}

TEST_F(StateTest, CompositionTellsTheKindsOfEntry) {
    EXPECT_EQ(pc.state().Composicio, Composition::Both);
    samples::addEntry(file, {.Cognoms = "Girona A", .Conjunt = true});
    pc.reload();
    EXPECT_EQ(pc.state().Composicio, Composition::Groups);
    samples::addEntry(file, {"Ana"});
    pc.reload();
    EXPECT_EQ(pc.state().Composicio, Composition::Both);
}

TEST_F(StateTest, AFileThatFailsToLoadLeavesTheOpenOne) {
    samples::createCompetition(pc.path("Broken.mdb"), pc.station.access(),
                               [](Database& broken) { broken.execute("DROP TABLE Jutges"); });
    // The missing table surfaces as NoSuchField.
    EXPECT_EQ(failureOf([&] { pc.open(pc.path("Broken.mdb")); }), DatabaseError::Kind::NoSuchField);
    EXPECT_EQ(pc.state().TitolCompeticio, "TROPHY");
    EXPECT_EQ(pc.station.competition().path(), pc.path("Trophy.mdb"));
}

TEST_F(StateTest, AFurtherConditionAppliesToTheWholeFilter) {
    samples::addEntry(file, {.Cognoms = "Group", .Categoria = "A", .Club = "Now or Never", .Conjunt = true});
    samples::addEntry(file, {"Ana", "A", "Now or Never"});
    samples::addEntry(file, {"Berta", "b", "now or never"});
    samples::addEntry(file, {"Carla", "B", "Girona"});
    samples::addEntry(file, {"", "C", "Girona"});
    const auto individuals = [&](const EntryFilter& filter) {
        // The added term must bind to the whole filter: joined to just one alternative, it would
        // let the group in category A through.
        const Condition condition = filter.condition() && Condition{"Conjunt = ?", {false}};
        return file.queryTexts("SELECT Cognoms FROM gim WHERE " + condition.sql, condition.params).join(u',');
    };
    EXPECT_EQ(individuals({{"A", "B"}, "Now or Never"}), "Ana,Berta");
    EXPECT_EQ(individuals({}), "Ana,Berta,Carla");
}

TEST_F(StateTest, ACategoryIsFoundInEverySpellingPastEntriesWithoutOne) {
    for (const char* category : {"", "", "Aleví", "Benjamí", "ALEVÍ", "Alevi", "aleví", "Cadet"})
        samples::addEntry(file, {"Ana", category, "Girona"});
    // Aleví, ALEVÍ and aleví match, though SQLite's own NOCASE folds only ASCII letters; Alevi,
    // without the accent, does not.
    EXPECT_EQ(countEntries(file, {{"aLEVÍ"}, {}}), 3);
    EXPECT_EQ(countEntries(file, {{"cadet", "benjamí"}, {}}), 2);
    EXPECT_EQ(countEntries(file, {{"Infantil"}, {}}), 0);
}

TEST(CategoryApparatus, TheSecondApparatusIsCountedAmongTheOtherFive) {
    // Counting from one with Ball left out, 2 is still Hoop but 4 is Ribbon; 6 is past the five
    // and gives an empty text.
    EXPECT_EQ(compositionText(Language::English, Pilota, 4), "3 Ball 2 Ribbon");
    EXPECT_EQ(compositionText(Language::English, Pilota, 2), "3 Ball 2 Hoop");
    EXPECT_EQ(compositionText(Language::English, Mans, 0), "5 Handsfree");
    EXPECT_EQ(compositionText(Language::English, Corda, 6), "");
}

} // namespace
} // namespace brivol::test
