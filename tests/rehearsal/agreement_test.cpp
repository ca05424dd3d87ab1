// Every output of a judged competition shows the places, totals and team values that its file holds.

#include "rehearsal/agreement.h"

#include "app/main_window_fixture.h"
#include "app/model_copy.h"
#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "ranking/finals.h"
#include "ranking/ranks.h"
#include "samples/generated_competition.h"

namespace brivol::rehearsal {
namespace {

using namespace test;
using namespace agreement;
using enum Apparatus;

/// Two categories, each with individuals of three clubs and, in the juniors, groups too. Ties on an
/// apparatus, in the all-around and between two teams; one club has a team penalty, and an entry counts for
/// no team, and one belongs to no club, with scores above those of a club; one has no score, and another
/// performed one apparatus only.
void judgedCompetition(Database& file) {
    file.updateOnlyRow("Dades", {{"NumNt", 2}, {"RanquinCat", true}});
    samples::addCategory(file, "Junior", {Aro, Pilota});
    samples::addCategory(file, "Senior", {Corda, Cinta});
    // The club's penalty is written on each of its individual entries; the group Girona A goes
    // without it.
    const Fields penalised{{"PenEquip", "00.600"}};
    // The totals are chosen to collide. Eva and Flora both have 21.9 + 21.7 = 43.6, Helena and
    // Irene both 49.4 with their two scores swapped, and the three groups all 37.45, as 18.4 +
    // 19.05 or 19.2 + 18.25. Girona's senior team has Helena's 49.4 less 0.6, which equals Vic's
    // 48.8 only while Marta's 46.65 stays out. Changing one score can undo a tie that a test
    // depends on.
    const std::vector<samples::Entry> entries{
        {"Ana", "Junior", "Girona", {{Aro, "23.5"}, {Pilota, "23.163"}}, false, penalised},
        {"Berta", "Junior", "Girona", {{Aro, "22.7"}, {Pilota, "21.6"}}, false, penalised},
        {"Carla", "Junior", "Girona", {{Aro, "21.75"}, {Pilota, "23.5"}}, false, penalised},
        {"Dana", "Junior", "Reus", {{Aro, "24.65"}, {Pilota, "24.1"}}},
        {"Eva", "Junior", "Reus", {{Aro, "21.9"}, {Pilota, "21.7"}}},
        {"Flora", "Junior", "Vic", {{Aro, "21.9"}, {Pilota, "21.7"}}},
        {"Gala", "Junior", "Vic", {{Aro, "20.1"}}},
        {"Ona", "Junior", "", {{Aro, "45"}, {Pilota, "45"}}},
        {"Girona A", "Junior", "Girona", {{Aro, "18.4"}, {Pilota, "19.05"}}, true},
        {"Reus A", "Junior", "Reus", {{Aro, "19.2"}, {Pilota, "18.25"}}, true},
        {"Vic A", "Junior", "Vic", {{Aro, "18.4"}, {Pilota, "19.05"}}, true},
        {"Helena", "Senior", "Girona", {{Corda, "25.1"}, {Cinta, "24.3"}}, false, penalised},
        {"Irene", "Senior", "Reus", {{Corda, "24.3"}, {Cinta, "25.1"}}},
        {"Julia", "Senior", "Reus", {{Corda, "22.2"}, {Cinta, "23.05"}}},
        {"Laia", "Senior", "Vic", {{Corda, "22.2"}, {Cinta, "26.6"}}}, // Vic ties with Girona, 48.8
        {"Nora", "Senior", "Vic", {}},
        {"Marta", "Senior", "Vic", {{Corda, "23.9"}, {Cinta, "22.75"}}, false, {{"NoEquip", true}}},
    };
    for (const samples::Entry& entry : entries)
        samples::addEntry(file, entry);
    // Ranks what the file holds at this moment: an entry or option changed later needs another
    // call, as the tests below make.
    ranking::CalcularRanquins(file, ranking::storedOptions(file));
}

/// The parameter is the computer's decimal separator: a comma on a computer that speaks Catalan.
class Agreement : public MainWindowFixture, public testing::WithParamInterface<char> {
protected:
    Agreement()
        : MainWindowFixture(
              {.language = language(), .locale = QLocale(GetParam() == ',' ? "ca_ES" : "en_GB")}) {
        QLocale::setDefault(pc.station.locale());
        generateMissingFormatStores(pc.station.folder(), pc.station.access(), language(),
                                    formats::writeBuiltInFormats);
    }
    static Language language() { return GetParam() == ',' ? Language::Catalan : Language::English; }
    // The default locale belongs to the whole process; left changed, it would reach the tests that
    // run afterwards.
    ~Agreement() override { QLocale::setDefault(m_usualLocale); }

    Outputs outputs() { return {mainWindow, pc.station, pc.prompts, modals, pc.path("outputs")}; }

private:
    // Members are initialised before the constructor's body runs, so this holds the default from
    // before setDefault replaces it.
    const QLocale m_usualLocale;
};

// The count of lists guards the comparison, since two empty readings would agree as well.
// Individuals have two apparatus and the all-around in both categories, 6 lists; the junior groups
// have 3 and the teams 2, which makes the 11 that 4 + 3 + 4 adds up to.
TEST_P(Agreement, EveryOutputShowsWhatTheFileHolds) {
    openNew("Trophy.mdb", judgedCompetition);
    // Individuals on two apparatus and all-around, groups in the juniors, and teams.
    ASSERT_EQ(readDatabase(pc.station).size(), 4u + 3u + 4u);
    EXPECT_EQ(disagreements(outputs()), "");
}

TEST_P(Agreement, HoldsWhenTheFileRanksOverAllCategories) {
    openNew("Open.mdb", [](Database& file) {
        judgedCompetition(file);
        file.updateOnlyRow("Dades", {{"RanquinCat", false}});
        // judgedCompetition has stored places per category, so they are computed again. Dana's
        // 48.75 is second among the juniors after Ona's 90, but with the seniors in the same list
        // 49.4, 49.4 and 48.8 also stand ahead of it.
        ranking::CalcularRanquins(file, ranking::storedOptions(file));
    });
    ASSERT_FALSE(pc.state().RanquinPerCategoria);
    EXPECT_EQ(disagreements(outputs()), "");
}

// Without score sheets the tie-breaks find nothing to decide by, and the ties stand; the finalists of the
// individuals and of the groups are marked.
TEST_P(Agreement, HoldsWithTieBreaksThatDecideNothingAndMarkedFinalists) {
    openNew("Broken.mdb", [](Database& file) {
        judgedCompetition(file);
        file.updateOnlyRow("Dades", {{"Desempat", true},
                                     {"Qualificacio", true},
                                     {"QInd", 3},
                                     {"QIndRes", 1},
                                     {"QApa", 2},
                                     {"QApaRes", 1},
                                     {"QConjun", 2}});
        // Ranked again under the new options, and before the marking, since the finalists depend
        // on the places.
        ranking::CalcularRanquins(file, ranking::storedOptions(file));
        ranking::MarcarClassificatsFinals(file);
    });
    ASSERT_TRUE(pc.state().AmbDesempat && pc.state().AmbQualificacio);
    // The quota for groups is two, yet three are marked: all of them total 37.45 and, with no
    // tie-break to separate them, they share a place that qualifies.
    ASSERT_EQ(pc.station.competition().queryValue("SELECT count(*) FROM gim WHERE QConjun = 1").toInt(), 3);
    EXPECT_EQ(disagreements(outputs()), "");
}

// Tie-breaks decided by the score sheets, finals marks, and four apparatus in each of three categories.
TEST_P(Agreement, HoldsOnAGeneratedCompetitionWithTieBreaksAndFinalists) {
    openNew("Generated.mdb", [](Database& file) {
        samples::generateCompetition(file, 150);
        ranking::CalcularRanquins(file, ranking::storedOptions(file));
        ranking::MarcarClassificatsFinals(file);
    });
    // Guards the premise: with tie-breaks off in the generated file, the comparison could still
    // pass without trying them.
    ASSERT_TRUE(pc.state().AmbDesempat);
    EXPECT_EQ(disagreements(outputs()), "");
}

// The all-around final of that competition, with the finalists' results kept and ranked again.
TEST_P(Agreement, HoldsOnAFinal) {
    samples::createCompetition(pc.path("Qualifying.mdb"), pc.station.access(), [](Database& file) {
        samples::generateCompetition(file, 150);
        ranking::CalcularRanquins(file, ranking::storedOptions(file));
        ranking::MarcarClassificatsFinals(file);
    });
    ASSERT_TRUE(QFile::copy(pc.path("Qualifying.mdb"), pc.path("Final.mdb")));
    {
        // The scope ends this Database object before the main window opens the same file below.
        Database final = pc.station.open(pc.path("Final.mdb"));
        Transaction write(final);
        app::trimModelCopy(final, {.finalists = app::Finalists::AllAround, .results = true},
                           Language::English, u'.');
        write.commit();
        // The places came from the whole field, so the finalists are ranked among themselves once
        // the trimming is committed.
        ranking::CalcularRanquins(final, ranking::storedOptions(final));
    }
    open(pc.path("Final.mdb"));
    // With only a few finalists the agreement below would prove little.
    ASSERT_GT(pc.station.competition().queryValue("SELECT count(*) FROM gim").toInt(), 10);
    EXPECT_EQ(disagreements(outputs()), "");
}

// Checks the comparison itself on hand-made figures, without a window or a file. Were it to
// overlook a kind of difference, the tests above would pass for the wrong reason.
TEST(AgreementComparison, NamesEachFigureThatDiffers) {
    const ListKey hoop{"Junior", Kind::Individuals, Aro};
    const ListKey teams{"Junior", Kind::Teams, {}};
    const auto score = [](int thousandths) { return Score::fromThousandths(thousandths); };
    // The team's figures add up: 9.500 + 9.000 gives 18.500 on the apparatus, and less the 0.500
    // penalty 18.000. Ana's mark is set but empty, a known absence, so a shown Q differs from it;
    // Bea's is left unset.
    const Figures stored{
        {hoop, {{"1", {"Ana", 1, score(9500), {}, {}, {}, ""}}, {"2", {"Bea", 2, score(9000), {}, {}}}}},
        {teams,
         {{"GIRONA",
           {"Girona",
            1,
            score(18000),
            score(500),
            {{{"ANA", score(9500)}, {"BEA", score(9000)}}},
            {{score(18500)}}}}}},
    };
    // One change to a copy of the stored figures and the exact text it must give; an empty text
    // means that the change counts as no difference.
    struct Case {
        const char* change;
        std::function<void(Figures&)> make;
        QString found;
    };
    // A mark, a penalty or the shares reset on the shown side mean that the output does not show
    // them, and pass. A total is different: resetting it is reported. A missing list gives one
    // line for the list, not one for each of its rows.
    const std::vector<Case> cases{
        {"none", [](Figures&) {}, ""},
        {"place", [&](Figures& shown) { shown[hoop]["2"].place = 1; },
         "out, Junior, individuals, Aro, 2: place 2 in the file, 1 shown"},
        {"mark", [&](Figures& shown) { shown[hoop]["1"].mark = "Q"; },
         "out, Junior, individuals, Aro, 1: mark none in the file, Q shown"},
        {"no mark shown", [&](Figures& shown) { shown[hoop]["1"].mark.reset(); }, ""},
        {"total", [&](Figures& shown) { shown[hoop]["1"].total.reset(); },
         "out, Junior, individuals, Aro, 1: total 9.500 in the file, nothing shown"},
        {"missing row", [&](Figures& shown) { shown[hoop].erase("2"); },
         "out, Junior, individuals, Aro, 2: row listed in the file, missing shown"},
        {"extra row",
         [&](Figures& shown) {
             shown[hoop]["3"] = {"Cris", 3, score(1), {}, {}};
         },
         "out, Junior, individuals, Aro, 3: row not ranked in the file, listed shown"},
        {"missing list", [&](Figures& shown) { shown.erase(hoop); },
         "out, Junior, individuals, Aro, : list 2 rows in the file, none shown"},
        {"penalty", [&](Figures& shown) { shown[teams]["GIRONA"].penalty = Score(); },
         "out, Junior, teams, GIRONA: penalty 0.500 in the file, 0.000 shown"},
        {"no penalty shown", [&](Figures& shown) { shown[teams]["GIRONA"].penalty.reset(); }, ""},
        {"share", [&](Figures& shown) { (*shown[teams]["GIRONA"].shares)["BEA"] = score(8000); },
         "out, Junior, teams, GIRONA: share of BEA 9.000 in the file, 8.000 shown"},
        {"member left out", [&](Figures& shown) { shown[teams]["GIRONA"].shares->erase("ANA"); },
         "out, Junior, teams, GIRONA: share of ANA 9.500 in the file, missing shown"},
        {"sums", [&](Figures& shown) { shown[teams]["GIRONA"].onApparatus->push_back(score(1)); },
         "out, Junior, teams, GIRONA: apparatus 18.500 in the file, 18.500 0.001 shown"},
        {"no members shown", [&](Figures& shown) { shown[teams]["GIRONA"].shares.reset(); }, ""},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the changes from adding up.
        Figures shown = stored;
        c.make(shown);
        EXPECT_EQ(describe(compare(stored, shown, "out")), c.found) << c.change;
    }
}

// GoogleTest takes only letters, digits and underscores in these names, so the separator is
// spelled out.
INSTANTIATE_TEST_SUITE_P(Separator, Agreement, testing::Values('.', ','),
                         [](const auto& each) { return each.param == '.' ? "Point" : "Comma"; });

} // namespace
} // namespace brivol::rehearsal
