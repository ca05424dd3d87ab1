/*
 * Runs whole builds through buildConsultation and checks what lands in the work file. A test
 * creates competitions with source(), lists them, builds, and reads the tables back: Competicio
 * for the sources used, Notes for the copied results with their ranks and points, Gim for the
 * ranked gymnasts. Answers to questions are queued with pc.prompts.answer, which has to come
 * before the build, and the messages shown are collected afterwards with take or takeText. The
 * BuildOutcome tells whether the build ended early, whether anyone was ranked and which sources
 * were left out.
 */
#include "consultation_fixture.h"

#include "consultations/criteria.h"
#include "ranking/ranks.h"

#include <QFile>

namespace brivol::test {
namespace {

using consultations::BuildOutcome;
using consultations::BuildRequest;
using consultations::ConsultationOptions;
using consultations::Listing;

// The common starting point: points, percentages and ranking by category are off, and the best two
// results count. Every test below builds on it, so a change here reaches them all.
ConsultationOptions plain() {
    ConsultationOptions options;
    options.ChPunts = false;
    options.ChPercent = false;
    options.ChPuntsCate = false;
    options.TxNum = "2";
    return options;
}

class BuildTest : public ConsultationFixture {};

// Cris has no scores and Dana an empty Total, so neither is copied. Scores get three decimals and
// are padded with blanks, to six characters for an apparatus (" 9.500") and seven for a total ("
// 9.500"). A zero is " 0", and a missing score is Null.
TEST_F(BuildTest, CopiesEachScoredEntryInTheTextFormsOfNotes) {
    const Listing listing{
        source("Spring",
               [](Database& file) {
                   samples::addEntry(file,
                                     gymnast("Ana", 1, {{Apparatus::Corda, "9.5"}, {Apparatus::Aro, "0"}}));
                   samples::addEntry(file, gymnast("Bea", 2, {{Apparatus::Masses, "12.345"}}));
                   samples::addEntry(file, gymnast("Cris", 3, {}));
                   samples::addEntry(file, gymnast("Dana", 4, {}, "Junior", "Girona", {{"Total", ""}}));
               }),
        source("Empty"), source("Autumn", [](Database& file) {
            samples::addEntry(file, gymnast("Eva", 5, {{Apparatus::Mans, "100"}}));
        })};
    std::vector<Text> stages;
    const consultations::BuildSteps steps{
        .identityCheck =
            [&](Database& work) {
                // The check is handed the work file with the rows already written and no
                // transaction left open.
                EXPECT_FALSE(work.inTransaction());
                EXPECT_EQ(work.queryValue("SELECT count(*) FROM Notes").toInt(), 3);
                // The build does not announce this stage. The check adds it here, so that the
                // order compared below also shows that it runs after the compacting and before the
                // calculation.
                stages.push_back(Text::Control);
            },
        .stage = [&](Text stage) { stages.push_back(stage); }};
    const BuildOutcome outcome =
        consultations::buildConsultation(pc.station, {.listing = listing, .options = plain()}, steps);

    EXPECT_EQ(stages, std::vector<Text>({Text::CompactingFiles, Text::Control, Text::Calculation,
                                         Text::CalculatingRanking}));
    EXPECT_FALSE(outcome.ended);
    EXPECT_TRUE(outcome.ranked);
    EXPECT_TRUE(outcome.leftOut.isEmpty());
    EXPECT_EQ(column("Competicio", "Competicio"), "SPRING|AUTUMN");
    // The source without entries gets no row, but its place in the listing still counts, so the
    // third one keeps number 3.
    EXPECT_EQ(column("Competicio", "Id_Compe"), "1|3");
    EXPECT_EQ(column("Competicio", "Path"), listing[0].path + '|' + listing[2].path);
    EXPECT_EQ(column("Notes", "Cognoms"), "Ana|Bea|Eva");
    EXPECT_EQ(column("Notes", "Id_Compe"), "1|1|3");
    EXPECT_EQ(column("Notes", "Corda"), " 9.500|-|-");
    EXPECT_EQ(column("Notes", "Aro"), " 0|-|-");
    EXPECT_EQ(column("Notes", "Salt"), "-|12.345|-");
    EXPECT_EQ(column("Notes", "Mans"), "-|-|100.000");
    EXPECT_EQ(column("Notes", "Total"), "  9.500| 12.345|100.000");
    EXPECT_EQ(column("Notes", "Exclou"), "0|0|0");
    // Without points or percentages, no point or D column is written.
    EXPECT_EQ(column("Notes", "PuntTot"), "-|-|-");
    EXPECT_EQ(column("Notes", "DTotal"), "-|-|-");
    EXPECT_EQ(column("Dades", "Criteri"), "(Brivol)");
    EXPECT_EQ(column("Dades", "RanquinCat"), "0");
    // Gim fills up with a zero where Notes use a blank: 9.5 is " 09.500" here and "  9.500" there.
    EXPECT_EQ(column("Gim", "Total"), " 09.500| 12.345|100.000");
}

// 1 gives "C- I", 4 gives "C- IV" and 5 gives "C- M". With 6 the category is looked up in the
// source's Concurs table, ignoring case: SENIOR finds 3, so "C- III". Junior, which has no row
// there, and Infantil, whose 9 is not a contest, fall back to "C- I". 0 and 7 leave the field
// Null.
TEST_F(BuildTest, NamesTheContestOfEachResult) {
    struct Case {
        int Concurs;
        QString Categoria;
        QString contest;
    };
    const std::vector<Case> cases{{1, "Junior", "C- I"},   {4, "Junior", "C- IV"}, {5, "Junior", "C- M"},
                                  {6, "SENIOR", "C- III"}, {6, "Junior", "C- I"},  {6, "Infantil", "C- I"},
                                  {0, "Junior", "-"},      {7, "Junior", "-"}};
    Listing listing;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& given = cases[index];
        // Concurs belongs to the whole competition, so a case needs a source of its own. The
        // listing order then makes the rows of Notes follow the cases.
        listing.push_back(source(QString("Contest%1").arg(index), [&](Database& file) {
            file.updateOnlyRow("Dades", {{"Concurs", given.Concurs}});
            file.insert("Concurs", {{"Categoria", "Senior"}, {"Concurs", 3}});
            file.insert("Concurs", {{"Categoria", "Infantil"}, {"Concurs", 9}});
            samples::addEntry(file, gymnast("Ana", 1, {{Apparatus::Corda, "9"}}, given.Categoria));
        }));
    }
    build({.listing = listing, .options = plain()});

    QStringList expected;
    for (const Case& given : cases)
        expected << given.contest;
    EXPECT_EQ(column("Notes", "Concurs"), expected.join(u'|'));
}

// The source ranks by category, while the first build wants one ranking across both. The scores 9,
// 8 and 10 then rank 2, 3 and 1 and earn 45, 40 and 50 points. By category Cris is alone in
// Senior, which gives 1, 2 and 1.
TEST_F(BuildTest, RanksASourceOfTheOtherModeInMemoryAndLeavesItUntouched) {
    const consultations::ListedCompetition listed = source("Cup", [](Database& file) {
        file.updateOnlyRow("Dades", {{"RanquinCat", true}});
        samples::addEntry(file, gymnast("Ana", 1, {{Apparatus::Corda, "9"}}, "Junior"));
        samples::addEntry(file, gymnast("Bea", 2, {{Apparatus::Corda, "8"}}, "Junior"));
        samples::addEntry(file, gymnast("Cris", 3, {{Apparatus::Corda, "10"}}, "Senior"));
    });
    {
        // With these ranks stored in the file, a first build that just copied them would give
        // 1|2|1 and fail. The block ends the connection before the bytes are taken for comparison.
        Database file = pc.station.open(listed.path);
        ranking::CalcularRanquins(file, ranking::storedOptions(file));
    }
    const QByteArray before = contentsOf(listed.path);

    ConsultationOptions options = plain();
    options.ChPunts = true;
    options.ChPuntsApa = false;
    options.ChPuntsCate = false;
    build({.listing = {listed}, .options = options});
    EXPECT_EQ(column("Notes", "RanTot"), "2|3|1");
    EXPECT_EQ(column("Notes", "RanCor"), "2|3|1");
    EXPECT_EQ(column("Notes", "PuntTot"), "45|40|50");
    EXPECT_EQ(contentsOf(listed.path), before);

    options.ChPuntsCate = true;
    build({.listing = {listed}, .options = options});
    EXPECT_EQ(column("Notes", "RanTot"), "1|2|1");
    EXPECT_EQ(column("Dades", "RanquinCat"), "-1");
    EXPECT_EQ(contentsOf(listed.path), before);
}

// Both gymnasts have 14 for Aro and the same TOTALD, but Bea has the higher TOTALE. With Desempat
// that puts her first; without it they share first place. The source ranks by category and the
// build does not, so the build has to work out the ranks itself.
TEST_F(BuildTest, BreaksTiesInMemoryByTheSourcesOwnSwitch) {
    for (const auto& [Desempat, ranks] : {std::pair{true, "2|1"}, std::pair{false, "1|1"}}) {
        const consultations::ListedCompetition listed =
            source(QString("Tied%1").arg(Desempat), [Desempat](Database& file) {
                file.updateOnlyRow("Dades", {{"RanquinCat", true}, {"Desempat", Desempat}});
                for (const auto& [name, execution] : {std::pair{"Ana", "7.500"}, std::pair{"Bea", "8.000"}}) {
                    // The first letter's character code serves as the licence, 65 and 66, which
                    // keeps the two gymnasts apart.
                    const int number =
                        samples::addEntry(file, gymnast(name, qint64(name[0]), {{Apparatus::Aro, "14"}}));
                    samples::addSheet(file, number, Apparatus::Aro,
                                      {{"TOTALE", execution}, {"TOTALD", "6.000"}});
                }
            });
        build({.listing = {listed}, .options = plain()});
        EXPECT_EQ(column("Notes", "RanAro"), ranks) << Desempat;
    }
}

// The criterion gives 10 for first place, 6 for second and nothing beyond. Per apparatus Ana is
// first and second, 10 + 6 = 16, and Bea the reverse. In the all-around both have 17 and share
// first place, and each gets the full 10. Cris is third, past the criterion's last place, and gets
// 0 rather than Null.
TEST_F(BuildTest, GivesTheCriterionsPointsPerApparatusOrForTheAllAround) {
    const consultations::ListedCompetition listed = source("Cup", [](Database& file) {
        samples::addEntry(file, gymnast("Ana", 1, {{Apparatus::Corda, "9"}, {Apparatus::Aro, "8"}}));
        samples::addEntry(file, gymnast("Bea", 2, {{Apparatus::Corda, "8"}, {Apparatus::Aro, "9"}}));
        samples::addEntry(file, gymnast("Cris", 3, {{Apparatus::Pilota, "5"}}));
        ranking::CalcularRanquins(file, ranking::storedOptions(file));
    });
    pc.station.general().insert("Puntuacio", {{"Nom", "Two"}, {"NumPunt", 1}, {"NumVal", 10}});
    pc.station.general().insert("Puntuacio", {{"Nom", "Two"}, {"NumPunt", 2}, {"NumVal", 6}});

    ConsultationOptions options = plain();
    options.ChPunts = true;
    options.ChPuntsApa = true;
    // The name is found whatever its case: it is stored as "Two".
    build({.listing = {listed}, .NomCriteri = "two", .options = options});
    EXPECT_EQ(column("Notes", "PuntCor"), "10|6|-");
    EXPECT_EQ(column("Notes", "PuntAro"), "6|10|-");
    EXPECT_EQ(column("Notes", "PuntPil"), "-|-|10");
    EXPECT_EQ(column("Notes", "PuntTot"), "16|16|10");

    options.ChPuntsApa = false;
    build({.listing = {listed}, .NomCriteri = "Two", .options = options});
    EXPECT_EQ(column("Notes", "RanTot"), "1|1|3");
    EXPECT_EQ(column("Notes", "PuntTot"), "10|10|0");
    EXPECT_EQ(column("Notes", "PuntCor"), "-|-|-");
}

// A criterion exists by its rows in Puntuacio, and "Nope" has none. On No the build ends before
// there is a work file. On Yes it goes on with the default from the settings, and the outcome
// carries the name that was really used.
TEST_F(BuildTest, AsksForTheDefaultCriterionWhenTheChosenOneHasNoPlaces) {
    const Listing listing{source("Cup", [](Database& file) {
        samples::addEntry(file, gymnast("Ana", 1, {{Apparatus::Corda, "9"}}));
    })};
    pc.station.general().insert("Puntuacio", {{"Nom", "League"}, {"NumPunt", 1}, {"NumVal", 7}});
    consultations::setDefaultCriterion(pc.settings, "League");
    ConsultationOptions options = plain();
    options.ChPunts = true;
    options.ChPuntsApa = false;

    pc.prompts.answer(Answer::No);
    BuildOutcome outcome = build({.listing = listing, .NomCriteri = "Nope", .options = options});
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(pc.prompts.takeText(),
              "The punctuation criterium NOPE Does not exist.\t\n\nDo you want to substitute it for the "
              "predetermined criterium ?");
    EXPECT_FALSE(QFileInfo::exists(consultations::workFile(pc.station)));

    pc.prompts.answer(Answer::Yes);
    outcome = build({.listing = listing, .NomCriteri = "Nope", .options = options});
    // Clears the question from the list, so that the count of messages further down covers the
    // last build alone.
    pc.prompts.take();
    EXPECT_FALSE(outcome.ended);
    EXPECT_EQ(outcome.NomCriteri, "League");
    EXPECT_EQ(column("Dades", "Criteri"), "League");
    EXPECT_EQ(column("Notes", "PuntTot"), "7");

    // A default that has no places either ends the build with nothing written.
    QFile::remove(consultations::workFile(pc.station));
    // The work file of the build before has just been removed, so the check at the end can tell
    // whether this build made one.
    consultations::setDefaultCriterion(pc.settings, "Gone");
    pc.prompts.answer(Answer::Yes);
    outcome = build({.listing = listing, .NomCriteri = "Nope", .options = options});
    EXPECT_TRUE(outcome.ended);
    const std::vector<Message> shown = pc.prompts.take();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "There is no predetermined criterium.");
    EXPECT_FALSE(QFileInfo::exists(consultations::workFile(pc.station)));
}

// Yes carries over the exclusions of the former consultation and disregards NoEquip. No drops
// them, and then ChMarcar decides: with it the entries that have NoEquip set are excluded, without
// it nobody is.
TEST_F(BuildTest, CarriesTheFormerExclusionsOnlyWhenTheUserSaysSo) {
    const QString former = pc.path("Former.mdb");
    pc.station.open(pc.station.folder().consultationTemplate()).copyTo(former, [](Database& file) {
        file.insert("Notes", {{"Licencia", 1}, {"Id_Compe", 7}, {"Exclou", true}});
        file.insert("Notes", {{"Licencia", 2}, {"Id_Compe", 7}, {"Exclou", false}});
        // This row belongs to another competition of the former file. Its number, 1, is also the
        // one that the competition gets in the new build, so a look-up by the new number instead
        // of the former 7 would exclude Cris.
        file.insert("Notes", {{"Licencia", 3}, {"Id_Compe", 1}, {"Exclou", true}});
    });
    consultations::ListedCompetition listed = source("Cup", [](Database& file) {
        samples::addEntry(file,
                          gymnast("Ana", 1, {{Apparatus::Corda, "9"}}, "Junior", "A", {{"NoEquip", false}}));
        samples::addEntry(file,
                          gymnast("Bea", 2, {{Apparatus::Corda, "8"}}, "Junior", "A", {{"NoEquip", true}}));
        samples::addEntry(file,
                          gymnast("Cris", 3, {{Apparatus::Corda, "7"}}, "Junior", "A", {{"NoEquip", true}}));
    });
    listed.hasExclusions = true;
    listed.id = 7;

    struct Case {
        Answer answer;
        bool ChMarcar;
        QString Exclou;
    };
    for (const Case& given : {Case{Answer::Yes, true, "-1|0|0"}, Case{Answer::No, true, "0|-1|-1"},
                              Case{Answer::No, false, "0|0|0"}}) {
        ConsultationOptions options = plain();
        options.ChMarcar = given.ChMarcar;
        // While the question is on the screen, the build holds neither the source nor the work file.
        pc.prompts.answer(given.answer, [&] {
            EXPECT_TRUE(pc.station.attempt([&] {
                pc.station.open(listed.path)
                    .updateOnlyRow("Dades", {{"Lloc", QString::number(int(given.answer))}});
                Database file = work();
                Transaction write(file);
                write.commit();
            }));
        });
        build({.listing = {listed}, .FitxerConsulta = former, .options = options});
        EXPECT_EQ(pc.prompts.takeText(),
                  "In this QUERY there are excluded gymnasts in the Competition CUP\t\n\nDo you want them to "
                  "continue to be excluded ?");
        EXPECT_EQ(column("Notes", "Exclou"), given.Exclou);
    }
    // A competition without the mark is not asked about.
    listed.hasExclusions = false;
    build({.listing = {listed}, .FitxerConsulta = former, .options = plain()});
    EXPECT_EQ(column("Notes", "Exclou"), "0|0|0");
}

// With subTeams the club is taken as it is. Without it Institucio replaces the club, except where
// it is empty, as for Bea, or missing, as for Cris: a blank must not wipe out the club.
TEST_F(BuildTest, TakesTheInstitutionForTeamsByInstitutionWhereThereIsOne) {
    const Listing listing{source("Cup", [](Database& file) {
        samples::addEntry(file, gymnast("Ana", 1, {{Apparatus::Corda, "9"}}, "Junior", "Girona",
                                        {{"Institucio", "Escola Pia"}}));
        samples::addEntry(
            file, gymnast("Bea", 2, {{Apparatus::Corda, "8"}}, "Junior", "Reus", {{"Institucio", ""}}));
        samples::addEntry(file, gymnast("Cris", 3, {{Apparatus::Corda, "7"}}, "Junior", "Vic"));
    })};
    for (const bool subTeams : {true, false}) {
        ConsultationOptions options = plain();
        options.subTeams = subTeams;
        build({.listing = listing, .options = options});
        EXPECT_EQ(column("Notes", "Club"), subTeams ? "Girona|Reus|Vic" : "Escola Pia|Reus|Vic") << subTeams;
    }
}

// Four failures, one to a source: bytes that are no database, a competition of another model, a
// different password and a file that does not exist. Each gives one message, in the order of the
// listing, and the build goes on to the good source. That one gets Id_Compe 5, since the sources
// left out keep their places.
TEST_F(BuildTest, LeavesOutAndNamesTheSourcesThatCannotBeRead) {
    const consultations::ListedCompetition good = source("Good", [](Database& file) {
        samples::addEntry(file, gymnast("Ana", 1, {{Apparatus::Corda, "9"}}));
    });
    const consultations::ListedCompetition artistic = source("Artistic", [](Database& file) {
        file.updateOnlyRow("Dades", {{"Model", "AFEM"}});
        samples::addEntry(file, gymnast("Bea", 2, {{Apparatus::Corda, "9"}}));
    });
    const QString damaged = pc.path("Damaged.mdb");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const QString locked = pc.path("Locked.mdb");
    DatabaseAccess other = pc.station.access();
    other.password = "another";
    samples::createCompetition(locked, other, [](Database& file) {
        samples::addEntry(file, gymnast("Cris", 3, {{Apparatus::Corda, "9"}}));
    });
    const Listing listing{
        {"DAMAGED", damaged}, artistic, {"LOCKED", locked}, {"GONE", pc.path("Gone.mdb")}, good};

    const BuildOutcome outcome = build({.listing = listing, .options = plain()});
    EXPECT_EQ(outcome.leftOut, QStringList({"DAMAGED", "ARTISTIC", "LOCKED", "GONE"}));
    const std::vector<Message> shown = pc.prompts.take();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].text, "The file " + QDir::toNativeSeparators(artistic.path).toUpper() +
                                 " it is a Competition of Women's artistic gymnastics.");
    EXPECT_TRUE(shown[2].text.contains(QDir::toNativeSeparators(locked))) << shown[2].text.toStdString();
    EXPECT_TRUE(outcome.ranked);
    EXPECT_EQ(column("Competicio", "Id_Compe"), "5");
    EXPECT_EQ(column("Notes", "Cognoms"), "Ana");
}

TEST_F(BuildTest, StartsFromAFreshWorkFileOrNotAtAll) {
    const Listing listing{source("Cup", [](Database& file) {
        samples::addEntry(file, gymnast("Ana", 1, {{Apparatus::Corda, "9"}}));
    })};
    build({.listing = listing, .options = plain()});
    // This row would survive if the second build wrote into the file of the first.
    work().insert("Notes", {{"Cognoms", "Left over"}});
    build({.listing = listing, .options = plain()});
    EXPECT_EQ(column("Notes", "Cognoms"), "Ana");

    // A work file that cannot be replaced is reported, and the build ends there.
    const QString path = consultations::workFile(pc.station);
    ASSERT_TRUE(QFile::remove(path));
    // A directory with something in it now stands at the work file's path. It cannot be removed
    // the way a file can, so the replacement fails.
    ASSERT_TRUE(QDir().mkpath(path + "/held"));
    const BuildOutcome outcome = build({.listing = listing, .options = plain()});
    EXPECT_TRUE(outcome.ended);
    EXPECT_FALSE(outcome.ranked);
    EXPECT_EQ(pc.prompts.take().size(), 1u);
}

// The entry has no Licencia, so it is copied to Notes but nobody reaches Gim. That is not an early
// end: ended stays false, and ranked alone tells that there is no ranking to show.
TEST_F(BuildTest, RanksNobodyWhenNoResultHasALicence) {
    const Listing listing{source("Cup", [](Database& file) {
        samples::addEntry(file, {"Ana", "Junior", "Girona", {{Apparatus::Corda, "9"}}});
    })};
    const BuildOutcome outcome = build({.listing = listing, .options = plain()});
    EXPECT_FALSE(outcome.ended);
    EXPECT_FALSE(outcome.ranked);
    EXPECT_EQ(column("Notes", "Cognoms"), "Ana");
    EXPECT_EQ(column("Gim", "Cognoms"), "");
}

// For a consultation the rows of Gim serve as the results. Their text is brought to the form of
// Notes on the way: " 08.250" becomes "  8.250".
TEST_F(BuildTest, TakesAListedConsultationAsASource) {
    const QString season = pc.path("Season.mdb");
    pc.station.open(pc.station.folder().consultationTemplate()).copyTo(season, [](Database& file) {
        file.updateOnlyRow("Dades", {{"Titol", "SEASON"}});
        file.insert("Gim", {{"Licencia", 9},
                            {"Cognoms", "Ana"},
                            {"Corda", "08.250"},
                            {"Total", " 08.250"},
                            {"RanTot", "1"}});
    });
    const BuildOutcome outcome = build({.listing = {{"SEASON", season}}, .options = plain()});
    EXPECT_TRUE(outcome.leftOut.isEmpty());
    EXPECT_EQ(column("Notes", "Competicio"), "SEASON");
    EXPECT_EQ(column("Notes", "Licencia"), "9");
    EXPECT_EQ(column("Notes", "Total"), "  8.250");
    EXPECT_EQ(column("Notes", "RanTot"), "1");
    // It was upgraded as a consultation: it stays one, at its own version.
    Database file = pc.station.open(season);
    EXPECT_FALSE(file.hasField("Dades", "CombiApa"));
    EXPECT_EQ(file.onlyRow("Dades")["Versio"].toInt(), 1);
}

} // namespace
} // namespace brivol::test
