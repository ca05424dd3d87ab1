/*
 * Checks how people from the general database become entries of a competition. Names are composed
 * from a format, with a question only where the split of the surnames is in doubt; then enrol
 * writes the entry, its category's apparatus and its passage sheets. The fixture's run joins the
 * three steps in their fixed order: read the persons, compose their names, enrol them. The last
 * tests cover the change of composition and the renumbering of sheets.
 */
#include "entries/renumbering.h"
#include "masterdata/competition_names.h"
#include "masterdata/enrolment.h"

#include "support/shown_rows.h"
#include "support/test_computer.h"

namespace brivol::masterdata {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

struct NameCase {
    QStringList format;
    QString Cognom1;
    QString expected;
};

TEST(CompetitionNames, FollowTheFormatItemByItem) {
    // The number opening an item decides the part, so "11 - Blank" and "11 - Espai" both give a
    // space. Items 0 and 99 are the exception: they print the text after the dash. An empty format
    // gives the full name, and a surname of one word serves as first and second alike, hence "Aa
    // Aa".
    const NameCase cases[] = {
        {{}, "Aa Bb", "Aa Bb, Nn"},
        {{" 2 - Name", "11 - ", " 5 - First"}, "Aa Bb", "Nn Aa"},
        {{" 5 - First", "11 - Blank", " 8 - Second"}, "Aa", "Aa Aa"},
        {{" 1 - Full", "11 - Blank", " 2 - Name"}, "Aa Bb", "Aa Bb, Nn"},
        {{" 2 - Name", "11 - Espai", " 1 - Full"}, "Aa Bb", "Nn Aa Bb, Nn"},
        {{" 7 - A", "11 - ", "10 - B", "12 - ,", "11 - ", " 2 - "}, "Aa Bb", "AA BB, Nn"},
        {{" 3 - ", " 4 - ", " 6 - ", " 9 - "}, "Aa Bb", "nnNNaabb"},
        {{"12 - ,", "13 - ;", "14 - -", "15 - _", "16 - (", "17 - )", "18 - :", " 0 - x", "99 - y!"},
         "Aa",
         ",;-_():xy!"},
    };
    for (const NameCase& test : cases) {
        PersonName person{"Aa Bb, Nn", "Nn", test.Cognom1, {}, {}};
        // Surnames of one or two words split in only one way, so composing must not ask about
        // them.
        const auto never = [](bool, const QStringList&) -> QString {
            ADD_FAILURE() << "asked";
            return {};
        };
        EXPECT_EQ(composeName(test.format, person, never), test.expected)
            << test.format.join('|').toStdString();
    }
}

TEST(CompetitionNames, AskEachSurnameOnceAndKeepTheAnswer) {
    PersonName person{"Aa de Bb, Nn", "Nn", "Aa de Bb", {}, {}};
    std::vector<std::pair<bool, QStringList>> asked;
    const auto ask = [&](bool first, const QStringList& candidates) {
        asked.emplace_back(first, candidates);
        // Taking the last candidate shows that the answer is used and not merely the first word:
        // "Aa de" in capitals, then "Bb".
        return candidates.back();
    };
    const QStringList format{" 7 - ", "11 - ", " 8 - "};
    EXPECT_EQ(composeName(format, person, ask), "AA DE Bb");
    // The answers are kept in the person, which is why the second call gives the same name while
    // the count of questions stays at two.
    EXPECT_EQ(composeName(format, person, ask), "AA DE Bb");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::pair(true, QStringList{"Aa", "Aa de"}));
    EXPECT_EQ(asked[1], std::pair(false, QStringList{"de Bb", "Bb"}));
    // Surnames edited since: the stored choice is no candidate any more.
    person.Cognom1 = "Cc de Dd";
    // "Aa de" and "Bb" no longer occur among the splits of "Cc de Dd", so both questions are put
    // again and the count reaches four.
    EXPECT_EQ(composeName(format, person, ask), "CC DE Dd");
    EXPECT_EQ(asked.size(), 4u);
}

TEST(CompetitionNames, OfferAtMostAHundredAndOneCandidates) {
    // Two words leave no doubt, so there are no candidates and nothing to ask. With 150 words the
    // list stops at 101.
    EXPECT_THAT(surnameCandidates("Aa Bb", true), IsEmpty());
    EXPECT_EQ(surnameCandidates(QString("a ").repeated(150).trimmed(), false).size(), 101);
    // A composed name may have 60 characters. One of 61 is replaced by the full name, not cut; the
    // full name itself is cut to 60 when it has to stand in.
    EXPECT_EQ(fittedName(QString(61, u'x'), "Full, Name"), "Full, Name");
    EXPECT_EQ(fittedName({}, QString(70, u'y')), QString(60, u'y'));
    EXPECT_EQ(fittedName(QString(60, u'x'), "Full"), QString(60, u'x'));
}

class Enrolling : public testing::Test {
protected:
    Enrolling() {
        // An individual of this category gets two sheets, Corda and Cinta. A group gets Aro and
        // Pil: "0" is a composition like "3", and only a null means that the apparatus is not
        // performed.
        general.insert("Categoria", {{"Categoria", "Junior"},
                                     {"Rit", true},
                                     {"Grup", false},
                                     {"DesCorI", "1"},
                                     {"DesCinI", "1"},
                                     {"DesAro", "0"},
                                     {"DesPil", "3"}});
    }

    // A code of 0 means no licence; such a person reaches the competition with a null Licencia and
    // is recognised by name instead.
    RowKey gymnast(const QString& Cognom1, const QString& Nom, qint64 code, Fields more = {}) {
        more.push_back({"licencia", code});
        more.push_back({"Nom", Nom});
        more.push_back({"Cognom1", Cognom1});
        more.push_back({"Gimnasta", Cognom1 + ", " + Nom});
        more.push_back({"Rit", true});
        return general.insert("Gimnasta", more);
    }

    EnrolmentResult run(const Enrolment& request, Database& target) {
        std::vector<Person> persons = readPersons(general, request.list, request.persons);
        // The first candidate is taken each time, so "Vila de Mar" gives "Vila". The counter shows
        // whether a stored split spares the question.
        composeNames(general, request.list, persons, [&](bool, const QStringList& candidates) {
            ++questions;
            return candidates.front();
        });
        return enrol(target, general, request, persons);
    }
    EnrolmentResult run(const Enrolment& request) { return run(request, competition); }

    QString shown(const QString& sql) { return shownRows(competition, sql); }

    TestComputer pc;
    Database& general = pc.station.general();
    Database& competition = pc.newCompetition();
    int questions = 0;
};

TEST_F(Enrolling, NumbersEntriesAndSheetsAfterTheHighestAndGivesTheCategoryItsApparatus) {
    const RowKey ana =
        gymnast("Vila de Mar", "Ana", 0, {{"Categoria", "Junior"}, {"Club", "O'Neill"}, {"Fed", "FCG"}});
    const RowKey bet = gymnast("Puig", "Bet", 123, {{"Categoria", "Junior"}, {"Club", "O'Neill"}});
    general.insert("FormatCognoms", {{"Format", " 7 - "}});
    general.insert("FormatCognoms", {{"Format", "11 - "}});
    general.insert("FormatCognoms", {{"Format", " 2 - "}});
    // The numbers follow the order of the keys passed, not that of the table, so Bet gets 10, the
    // first number in an empty list, and Ana 11.
    const EnrolmentResult first = run({.persons = {bet, ana}, .team = "O'Neill B"});
    EXPECT_EQ(first.added, 2);
    EXPECT_TRUE(first.wroteSheets);
    // Only Ana's surname is in doubt, and the format uses no second surname, so there is one
    // question. Its answer is saved in the general database.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(general.queryValue("SELECT BuscarCognom FROM Gimnasta WHERE RowKey = ?", {ana}).toText(),
              "Vila");
    // The team's name takes the place of the club, and the gymnast's own club moves to Institucio.
    EXPECT_EQ(
        shown("SELECT Dorsal, Cognoms, Licencia, Categoria, Club, Institucio, Fed FROM gim ORDER BY Dorsal"),
        "10|PUIG Bet|123|Junior|O'Neill B|O'Neill|- 11|VILA Ana|-|Junior|O'Neill B|O'Neill|FCG");
    // OrdrePas runs on through the whole list, while Rotacio starts again at 1 for each entry.
    EXPECT_EQ(shown("SELECT OrdrePas, Num, Aparell, Rotacio, Subdivisio, Conjunt FROM Rot ORDER BY OrdrePas"),
              "1|10|1|1|0|0 2|10|5|2|0|0 3|11|1|1|0|0 4|11|5|2|0|0");
    EXPECT_EQ(shown("SELECT DesCorI, DesCinI, DesAro FROM AparellsConjunts WHERE Categoria = 'Junior'"),
              "1|1|0");

    // Present by her code whatever her name, and by her name without one; the split is not asked again.
    general.execute("UPDATE Gimnasta SET Nom = 'Berta' WHERE RowKey = ?", {bet});
    const EnrolmentResult again = run({.persons = {ana, bet}});
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.present, 2);
    EXPECT_FALSE(again.wroteSheets);
    EXPECT_EQ(questions, 1);
}

TEST_F(Enrolling, GoesOnFromTheHighestNumberAndPositionWithTheChosenApparatus) {
    // The entries go on from 57 and the sheets from 120, each from its own highest value, so the
    // first new ones are 58 and 121.
    competition.insert("gim", {{"Cognoms", "Old"}, {"Dorsal", 57}});
    competition.insert("Rot", {{"Nom", "Old"}, {"Num", 57}, {"OrdrePas", 120}, {"Aparell", 2}});
    const RowKey keys[] = {gymnast("A", "x", 1), gymnast("B", "y", 2), gymnast("C", "z", 3)};
    PerApparatus<bool> chosen;
    // With byCategory false the chosen apparatus decide: Aro and Mans give sheets 2 and 6 for each
    // of the three, six in all.
    chosen[Apparatus::Aro] = chosen[Apparatus::Mans] = true;
    const EnrolmentResult result =
        run({.persons = {keys[2], keys[0], keys[1]}, .byCategory = false, .apparatus = chosen});
    EXPECT_EQ(result.added, 3);
    EXPECT_EQ(shown("SELECT Dorsal, Cognoms FROM gim WHERE Dorsal > 57 ORDER BY Dorsal"),
              "58|C, z 59|A, x 60|B, y");
    EXPECT_EQ(shown("SELECT OrdrePas, Num, Aparell, Rotacio FROM Rot WHERE Num > 57 ORDER BY OrdrePas"),
              "121|58|2|1 122|58|6|2 123|59|2|1 124|59|6|2 125|60|2|1 126|60|6|2");
}

TEST_F(Enrolling, WritesOnlyWhatItIsAskedFor) {
    const RowKey ana = gymnast("Roca", "Ana", 0, {{"Categoria", "Junior"}, {"Dataneix", QDate(2010, 5, 1)}});
    const RowKey gone = gymnast("Gone", "G", 9);
    general.remove("Gimnasta", gone);
    std::vector<Person> persons = readPersons(general, PersonList::Gymnasts, {gone, ana});
    // A key whose row has been deleted meanwhile is left out, so the other persons can still be
    // enrolled.
    ASSERT_EQ(persons.size(), 1u);
    // No callback is needed: there is no format and the surname has one word, so no question can
    // arise.
    composeNames(general, PersonList::Gymnasts, persons, {});
    const EnrolmentResult result =
        enrol(competition, general,
              {.persons = {ana}, .secondCategory = true, .outsideTeam = true, .withPassage = false}, persons);
    EXPECT_FALSE(result.wroteSheets);
    // Her second category is asked for and she has none, so Categoria is null; her first one is
    // not used in its place.
    EXPECT_EQ(shown("SELECT Cognoms, Categoria, NoEquip, Dataneix IS NOT NULL FROM gim"), "Roca, Ana|-|-1|1");
    EXPECT_EQ(shown("SELECT count(*) FROM Rot"), "0");
}

TEST_F(Enrolling, WritesNothingWhenAnyRowFails) {
    const RowKey ana = gymnast("Roca", "Ana", 0, {{"Categoria", "Junior"}});
    const QString before = shown("SELECT count(*) FROM gim");
    // The sheets come after the entry and its apparatus, so a failure there shows whether the
    // earlier rows are undone as well.
    failWrites(competition, "Rot");
    EXPECT_TRUE(failureOf([&] { run({.persons = {ana}}); }));
    allowWrites(competition, "Rot");
    EXPECT_EQ(shown("SELECT count(*) FROM gim"), before);
    EXPECT_EQ(shown("SELECT count(*) FROM AparellsConjunts WHERE Categoria = 'Junior'"), "0");
    // So that the next attempt writes her whole.
    EXPECT_EQ(run({.persons = {ana}}).added, 1);
    // An entry left over from the failed attempt would count as present and get no sheets; two
    // show that she was written anew.
    EXPECT_EQ(shown("SELECT count(*) FROM Rot"), "2");
}

TEST_F(Enrolling, MakesOneGroupOfTheChosenAndAddsUpTheApparatusOfItsMembers) {
    const RowKey ana = gymnast("Roca", "Ana", 5, {{"Club", "Alfa"}});
    const RowKey bet = gymnast("Puig", "Bet", 0, {{"Club", "Alfa"}, {"Fed", "FCG"}, {"Categoria", "Cadet"}});
    // Ana is already a member by her code 5, under another name and with Cor. Her row must be
    // found by the code and gain Aro and Pil without losing Cor or the old name.
    competition.insert("Conjunts",
                       {{"Conjunt", "Alfa B"}, {"Nom", "Other"}, {"Licencia", 5}, {"ApaCor", true}});
    const Enrolment request{
        .persons = {ana, bet}, .group = true, .team = "Alfa B", .groupCategory = "Junior"};
    const EnrolmentResult result = run(request);
    EXPECT_TRUE(result.addedGroup);
    // The group is a single entry under the team's name. Fed comes from Bet, since Ana has none,
    // and the category is the one requested, not Bet's Cadet.
    EXPECT_EQ(shown("SELECT Dorsal, Cognoms, Categoria, Club, Institucio, Fed, Conjunt FROM gim"),
              "10|Alfa B|Junior|Alfa B|Alfa|FCG|-1");
    EXPECT_EQ(shown("SELECT OrdrePas, Aparell, Rotacio, Conjunt FROM Rot ORDER BY OrdrePas"),
              "1|2|1|-1 2|3|2|-1");
    EXPECT_EQ(
        shown(
            "SELECT Nom, Licencia, Categoria, ApaCor, ApaAro, ApaPil, ApaMas FROM Conjunts ORDER BY RowKey"),
        "Other|5|-|-1|-1|-1|0 Puig, Bet|-|Cadet|0|-1|-1|0");
    const EnrolmentResult again = run(request);
    EXPECT_EQ(again.present, 1);
    EXPECT_FALSE(again.addedGroup);
    // The second run finds the group and its members, so no member is added twice.
    EXPECT_EQ(shown("SELECT count(*) FROM Conjunts"), "2");
}

TEST_F(Enrolling, CountsJudgesAndCoachesThatComposeAlikeOnce) {
    general.insert("Federacio", {{"Federacio", "Catalana"}, {"abre", "FCG"}});
    const RowKey j1 = general.insert("Jutges", {{"licencia", 1},
                                                {"Jutges", "Soler, Pau"},
                                                {"Nom", "Pau"},
                                                {"Cognom1", "Soler"},
                                                {"Federacio", "Catalana"},
                                                {"Fed", "FCG"}});
    const RowKey j2 = general.insert(
        "Jutges", {{"licencia", 2}, {"Jutges", "Soler, Pau"}, {"Nom", "Pau"}, {"Cognom1", "Soler"}});
    // The licences differ, but both names compose to "Soler, Pau", so the second judge counts as
    // present.
    const EnrolmentResult judges = run({.list = PersonList::Judges, .persons = {j1, j2}});
    EXPECT_EQ(std::pair(judges.added, judges.present), std::pair(1, 1));
    // A judge's federation is written to Club.
    EXPECT_EQ(shown("SELECT Nom, Club, Fed FROM Jutges"), "Soler, Pau|Catalana|FCG");

    const RowKey c1 = general.insert(
        "Entrenador", {{"licencia", 7}, {"Entrenador", "Mas, Eva"}, {"Club", "Alfa"}, {"Fed", "FCG"}});
    const RowKey c2 =
        general.insert("Entrenador", {{"licencia", 0}, {"Entrenador", "Gil, Rut"}, {"Fed", "XX"}});
    run({.list = PersonList::Coaches, .persons = {c1, c2}});
    // Federacio is looked up from the abbreviation: FCG gives Catalana, while XX has no row and
    // gives an empty text.
    EXPECT_EQ(shown("SELECT Licencia, Entrenador, Equip, Fed, Federacio FROM Entrenador ORDER BY RowKey"),
              "7|Mas, Eva|Alfa|FCG|Catalana -|Gil, Rut|-|XX|");
}

TEST(Composition, TurnsMixedOnlyByANewEntryOfTheOtherKind) {
    EXPECT_EQ(compositionAfter(Composition::Groups, {.addedIndividuals = true}), Composition::Both);
    // Entries that were already present leave the composition as it is, however many there are.
    EXPECT_EQ(compositionAfter(Composition::Groups, {.present = 2}), Composition::Groups);
    EXPECT_EQ(compositionAfter(Composition::Individuals, {.addedGroup = true}), Composition::Both);
    EXPECT_EQ(compositionAfter(Composition::Individuals, {.addedIndividuals = true}),
              Composition::Individuals);
}

TEST_F(Enrolling, RenumberingPutsNewSheetsInTheirRotation) {
    // Num repeats the old position. Rotation 1 holds 1 and 3, rotation 2 holds 2 and 4, so sheet 3
    // moves up to position 2 and sheet 2 down to 3, while the order inside each rotation is kept.
    for (const auto& [Rotacio, OrdrePas] : {std::pair{1, 1}, {2, 2}, {1, 3}, {2, 4}})
        competition.insert(
            "Rot", {{"Subdivisio", 0}, {"Rotacio", Rotacio}, {"OrdrePas", OrdrePas}, {"Num", OrdrePas}});
    entries::RecalcularOrdredePas(competition, entries::PassageOrder::RotationByPosition);
    EXPECT_EQ(shown("SELECT Num, OrdrePas FROM Rot ORDER BY OrdrePas"), "1|1 3|2 2|3 4|4");
}

} // namespace
} // namespace brivol::masterdata
