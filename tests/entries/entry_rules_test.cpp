/*
 * Checks the rules for entries without any window: typed values, numbering, links to the sheets in
 * Rot, withdrawals, team penalties and the organizer's options. Most changes go through the
 * fixture's type, which reads the entry, lets EntryEditor change it and stores only the fields
 * that differ. The results are read back with SQL, so it is the stored state that counts and not
 * the row in memory. Entries added to the new competition get the keys 1, 2, 3 in turn, and the
 * same numbers unless a test gives another, which is why the tests address them by plain figures.
 */
#include "data/organizer_options.h"
#include "entries/entry.h"
#include "entries/entry_changes.h"
#include "entries/entry_editor.h"
#include "entries/team_penalties.h"
#include "samples/generated_competition.h"
#include "support/shown_rows.h"
#include "support/test_computer.h"

namespace brivol::entries {
namespace {

using enum Apparatus;
using testing::HasSubstr;

class EntryRules : public testing::Test {
protected:
    QString shown(const QString& sql) { return test::shownRows(file, sql); }

    /// Types a value for the entry `key` and stores it; false when it is refused.
    bool type(RowKey key, const QString& field, const Value& value) {
        // Key 0 stands for an entry that is not stored yet: the comparison starts from an empty
        // one, and storing inserts a row.
        const Row before = key ? readEntry(file, key) : makeEntry();
        Row entry = before;
        // A refused change is never stored. Only the differing fields are handed on, so a field
        // that another computer has changed meanwhile is not written back with its old value.
        return editor.change(entry, field, value) && editor.store(key, changedFields(before, entry));
    }

    // With Rit false the gymnast is in the general database but not in this discipline, so her
    // code must not be found for this competition.
    void addToGeneralFile(int code, const QString& name, bool Rit = true) {
        pc.station.general().insert("Gimnasta", {{"Licencia", code},
                                                 {"Gimnasta", name},
                                                 {"Categoria", "Junior"},
                                                 {"Club", "Girona"},
                                                 {"Fed", "CAT"},
                                                 {"Rit", Rit}});
    }

    test::TestComputer pc;
    Database& file = pc.newCompetition();
    EntryEditor editor{pc.station};
};

TEST_F(EntryRules, TypedScoresAreStoredInTheirFormWithTheTotal) {
    const int ana = samples::addEntry(file, {"Ana"});
    // Digits after the third are cut, not rounded: 12.3456 becomes 12.345. A value without a
    // stored form here, such as 100 or .5, leaves the field Null. A total below 100 begins with a
    // space, where 100.000 has its first digit.
    const struct {
        Value typed, stored, total;
    } cases[] = {
        {"9.5", "09.500", " 09.500"}, {"12.3456", "12.345", " 12.345"}, {"100", {}, {}}, {"0", "0", " 0"},
        {"99.9999", {}, {}},          {"7", "07.000", " 07.000"},       {".5", {}, {}}};
    for (const auto& [typed, stored, total] : cases) {
        // The flag is cleared each time, so each case has to set it by itself. No two neighbouring
        // cases store the same value, so emptying the field is a change as well.
        pc.state().HiHaCanviResultats = false;
        ASSERT_TRUE(type(ana, "Aro", typed));
        EXPECT_EQ(readEntry(file, ana)["Aro"], stored);
        EXPECT_EQ(readEntry(file, ana)["Total"], total);
        EXPECT_TRUE(pc.state().HiHaCanviResultats);
    }
    EXPECT_EQ(pc.prompts.takeText(), "The format of this data is incorrect");
}

TEST_F(EntryRules, TheTotalCountsAScoreThatAnotherComputerStoredMeanwhile) {
    const int ana = samples::addEntry(file, {"Ana"});
    const Row before = readEntry(file, ana);
    Row entry = before;
    editor.change(entry, "Aro", "50");
    // The ribbon score arrives after the row was read and before it is stored. The total therefore
    // has to be worked out from the file: 50 and 50 give 100.000, while the row in memory would
    // give 50.
    file.update("gim", ana, {{"Cinta", "50.000"}});
    editor.store(ana, changedFields(before, entry));
    EXPECT_EQ(shown("SELECT Total FROM gim"), "100.000");
}

TEST_F(EntryRules, AStoredScoreThatNoFieldCanHoldCountsAsNoneInTheTotalOfAnyChange) {
    // Neither score fits its field, the one being far too long and the other 100. Both are left
    // out of the sum, even when the change concerns only the club.
    const int ana = samples::addEntry(
        file, {"Ana", "Junior", "", {}, false, {{"Corda", "99999999999999999999.999"}, {"Mans", "100"}}});
    EXPECT_TRUE(type(ana, "Club", "Reus"));
    EXPECT_EQ(shown("SELECT Club, Total FROM gim"), "Reus|-");
    EXPECT_TRUE(type(ana, "Aro", "9.5"));
    EXPECT_EQ(shown("SELECT Aro, Total FROM gim"), "09.500| 09.500");
    // The stored 09.500 and the new 01.000 give 10.500. The unreadable rope score still counts as
    // none.
    changeEntry(file, ana, {{"Pilota", "01.000"}}, u'.');
    EXPECT_EQ(shown("SELECT Pilota, Total FROM gim"), "01.000| 10.500");
}

TEST_F(EntryRules, NewEntriesTakeFreeNumbersAndDuplicatesAreRefused) {
    samples::addEntry(file, {.Cognoms = "Núria d'Alòs", .more = {{"Dorsal", 11}}});
    EXPECT_TRUE(type(0, "Cognoms", "Bea"));
    EXPECT_TRUE(type(0, "Cognoms", "Cris"));
    // Names are compared without regard to case, accented letters included, so this is the same
    // gymnast.
    EXPECT_FALSE(type(0, "Cognoms", "NÚRIA D'ALÒS"));
    EXPECT_FALSE(type(2, "Dorsal", 11));
    // An empty name is refused without a message, which is why only two texts are expected for the
    // three refusals.
    EXPECT_FALSE(type(2, "Cognoms", ""));
    EXPECT_EQ(pc.prompts.takeText(), "The gymnast NÚRIA D'ALÒS already in the competition.\n"
                                     "The number 11 already in the competition.");
    // An emptied number is filled with the next free one. Bea had 10, number 11 was taken and Cris
    // got 12, so Bea now gets 13, and the 10 she gave up is not handed out again.
    EXPECT_TRUE(type(2, "Dorsal", {}));
    EXPECT_EQ(shown("SELECT Dorsal FROM gim ORDER BY RowKey"), "11 13 12");
}

TEST_F(EntryRules, ASaveThatFailedTakesNoNumber) {
    EXPECT_TRUE(type(0, "Cognoms", "Ana"));
    test::failWrites(file, "gim");
    EXPECT_FALSE(type(0, "Cognoms", "Bea"));
    EXPECT_EQ(pc.prompts.take().size(), 1);
    test::allowWrites(file, "gim");
    EXPECT_TRUE(type(0, "Cognoms", "Bea"));
    // The distance from the lowest number is shown, so the test does not depend on where numbering
    // begins. The result 0 1 means that the failed save left no gap.
    EXPECT_EQ(shown("SELECT Dorsal - (SELECT min(Dorsal) FROM gim) FROM gim ORDER BY RowKey"), "0 1");
}

TEST_F(EntryRules, NumberingGoesOnFromTheFirstNumberAfterTheHighestThereCanBe) {
    // No number can follow the highest int, so numbering has to go back to firstNumber. Bea holds
    // that one, and Cris gets the next.
    samples::addEntry(file, {.Cognoms = "Ana", .more = {{"Dorsal", std::numeric_limits<int>::max()}}});
    samples::addEntry(file, {.Cognoms = "Bea", .more = {{"Dorsal", firstNumber}}});
    editor.resumeNumbering();
    EXPECT_TRUE(type(0, "Cognoms", "Cris"));
    EXPECT_EQ(shown("SELECT Dorsal FROM gim WHERE Cognoms = 'Cris'"), QString::number(firstNumber + 1));
}

TEST_F(EntryRules, ChangesReachHerOwnSheetsAndNotANamesakes) {
    // The two entries agree in name, category and club, so only the number tells whose sheet is
    // whose.
    for (int count = 0; count < 2; ++count)
        samples::addSheet(file, samples::addEntry(file, {"Ana", "Junior", "Girona"}), Aro);
    file.insert("PenEquip", {{"Club", "Vic"}, {"VarPen", "00.500"}});
    // The entry is made a group with one member. Members are linked by the group's name, so
    // renaming the entry has to rename them too.
    file.insert("Conjunts", {{"Conjunt", "Ana"}, {"Nom", "Member"}});
    file.update("gim", 1, {{"Conjunt", true}, {"Grup", "A"}});
    for (int question = 0; question < 3; ++question)
        pc.prompts.answer(Answer::Ok);

    // The number changes first, so the later changes have to find the sheet under 7. Moving to Vic
    // also brings that club's penalty of 00.500, and the group "(None)" is stored as Null.
    for (const Field& change : Fields{{"Dorsal", 7},
                                      {"Cognoms", "Anna"},
                                      {"Categoria", "Senior"},
                                      {"Club", "Vic"},
                                      {"Grup", "(None)"}})
        EXPECT_TRUE(type(1, change.name, change.value));

    EXPECT_EQ(shown("SELECT Num, Nom, Categoria, Club, Grup FROM Rot ORDER BY RowKey"),
              "7|Anna|Senior|Vic|- 2|Ana|Junior|Girona|-");
    EXPECT_EQ(shown("SELECT PenEquip, Grup FROM gim ORDER BY RowKey"), "00.500|- -|-");
    EXPECT_EQ(shown("SELECT Conjunt FROM Conjunts"), "Anna");
}

TEST_F(EntryRules, AnEntryWithoutANumberTakesOnlyUnclaimedSheetsOfHerName) {
    samples::addSheet(file, samples::addEntry(file, {"Ana"}), Aro);
    samples::addEntry(file, {.Cognoms = "Ana", .more = {{"Dorsal", {}}}});
    // No entry has number 99, so this sheet is free to be claimed by name. The sheet with number 1
    // bears the same name but belongs to the other Ana and has to stay with her.
    samples::addSheet(file, 99, Cinta, {{"Nom", "Ana"}});
    type(2, "Dorsal", 5);
    EXPECT_EQ(shown("SELECT Num FROM Rot ORDER BY RowKey"), "1 5");
}

TEST_F(EntryRules, ANewCategoryBringsItsTwelveApparatusFields) {
    pc.station.general().insert("Categoria",
                                {{"Categoria", "Base"}, {"Rit", true}, {"DesAro", "3"}, {"DesCinI", "1"}});
    // Both gymnasts bring in the same category, yet it may be copied into the competition only
    // once. An apparatus that it does not set stays Null.
    for (const char* name : {"Ana", "Bea"})
        type(samples::addEntry(file, {name, ""}), "Categoria", "Base");
    EXPECT_EQ(shown("SELECT Categoria, DesAro, DesCinI, DesCor FROM AparellsConjunts"), "Base|3|1|-");
}

TEST_F(EntryRules, TheGeneralFileFollowsOnlyOnYesAndCancelWritesNothing) {
    addToGeneralFile(77, "Ana");
    samples::addSheet(
        file, samples::addEntry(file, {"Ana", "Junior", "Girona", {}, false, {{"Licencia", 77}}}), Aro);
    // The cases build on each other: after No the competition already has Vic, so the last one
    // needs another club to be a change at all. The general database keeps Girona until the answer
    // is Yes.
    const std::tuple<Answer, const char*, const char*, const char*> cases[] = {
        {Answer::Cancel, "Vic", "Girona|Girona", "Girona"},
        {Answer::No, "Vic", "Vic|Vic", "Girona"},
        {Answer::Yes, "Olot", "Olot|Olot", "Olot"}};
    for (const auto& [answer, club, stored, general] : cases) {
        // Two questions are asked for each change, and the second is the one about the general
        // database. Cancel there also undoes the Ok given before, so nothing may be written until
        // both are answered.
        pc.prompts.answer(Answer::Ok);
        pc.prompts.answer(answer);
        type(1, "Club", club);
        EXPECT_EQ(shown("SELECT gim.Club AS a, Rot.Club AS b FROM gim, Rot"), stored);
        EXPECT_EQ(pc.station.general().queryValue("SELECT Club FROM Gimnasta"), general);
    }
}

TEST_F(EntryRules, ACodeFillsTheEntryOnce) {
    addToGeneralFile(77, "Ana");
    addToGeneralFile(78, "Joan", false);
    Row entry = makeEntry();
    ASSERT_TRUE(editor.fillFromCode(entry, 77));
    editor.store(0, changedFields(makeEntry(), entry));
    EXPECT_EQ(shown("SELECT Cognoms, Dorsal, Categoria, Club, Fed, Licencia FROM gim"),
              "Ana|10|Junior|Girona|CAT|77");

    // Starting again from an empty entry shows that a refused code leaves no trace in it, whether
    // the code is unknown in this discipline or already in use.
    entry = makeEntry();
    EXPECT_FALSE(editor.fillFromCode(entry, 78));
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("no Gymnast with this code"));
    EXPECT_FALSE(editor.fillFromCode(entry, 77));
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("already exists"));
    EXPECT_EQ(entry, makeEntry());
}

// The list is sorted in memory: each order must be the one that the engine gives, names collated as it
// collates them, Null and empty texts first, unreadable totals last, equal rows by their keys.
TEST_F(EntryRules, TheEntryListIsInTheEnginesOrder) {
    // The generated entries supply the bulk, and the rows below the awkward cases: names that
    // differ only in case or accent, Null beside empty text, totals in several spellings, and
    // equal or missing numbers.
    samples::generateCompetition(file, 60);
    const struct {
        const char *Cognoms, *Categoria, *Club, *Grup, *Total;
        Value Dorsal;
    } odd[] = {
        {"ana", "junior", "girona", "", " 09.500", 5},  {"Ana", "Junior", "Girona", nullptr, "9,5", 5},
        {"Àna", "JUNIOR", "", "g1", "x", {}},           {"anna", nullptr, nullptr, "G1", "", 700},
        {"Zoë", "Àlevi", "Öst", nullptr, nullptr, "a"}, {"zoe", "alevi", "ost", "", " 12.000", {}},
        {"b", "", "Girona", "g2", " 09.500", 5},        {"ANA", "junior", "girona", nullptr, "09.5", 5},
    };
    for (const auto& entry : odd) {
        const auto text = [](const char* value) { return value ? Value(value) : Value(); };
        file.insert("gim", {{"Cognoms", entry.Cognoms},
                            {"Categoria", text(entry.Categoria)},
                            {"Club", text(entry.Club)},
                            {"Grup", text(entry.Grup)},
                            {"Total", text(entry.Total)},
                            {"Dorsal", entry.Dorsal}});
    }
    // An entry with an empty name does not appear in the list, so the comparing query leaves it
    // out as well.
    samples::addEntry(file, {.Cognoms = "", .more = {{"Dorsal", 1}}});
    // Walks through the orders by their numeric value, so Name has to stay the first and Total the
    // last of ListOrder for each one to be tried.
    for (int order = int(ListOrder::Name); order <= int(ListOrder::Total); ++order) {
        QStringList listed;
        for (const Row& entry : listEntries(file, ListOrder(order)))
            listed << QString::number(entry.key());
        // The same sort keys are given to SQLite, with RowKey added to settle ties, so the
        // expected order comes from the engine and not from a list kept by hand.
        EXPECT_EQ(listed.join(' '), shown("SELECT RowKey FROM gim WHERE length(Cognoms) > 0 ORDER BY " +
                                          sortKeys(ListOrder(order)) + ", RowKey"))
            << "order " << order;
    }
}

TEST_F(EntryRules, RenumberingBeginsATenForEachBlock) {
    for (const auto& [category, count] : {std::pair{"C", 2}, {"B", 12}, {"A", 3}, {"", 1}}) {
        for (int index = 0; index < count; ++index)
            samples::addEntry(file, {QString(QChar('a' + index)), category});
    }
    file.execute("UPDATE gim SET Categoria = '' WHERE Categoria IS NULL");
    // Each category starts at the next full ten after the last number used. The empty one gets 10,
    // A 20 to 22 and B 30 to 41, so C begins at 50.
    renumberEntries(file, ListOrder::Category);
    EXPECT_EQ(shown("SELECT min(Dorsal), max(Dorsal) FROM gim GROUP BY Categoria ORDER BY 1"),
              "10|10 20|22 30|41 50|51");
}

TEST_F(EntryRules, RenumberingByTotalLeavesEqualTotalsInTheirStoredOrder) {
    samples::addEntry(file, {"Abril"});
    // Zoe is stored before Ana with the same score, so an order by name within equal totals would
    // show up. The highest total comes first, and Abril without one comes last.
    for (const auto& [name, score] : {std::pair{"Zoe", "9"}, {"Ana", "9"}, {"Bea", "12"}})
        samples::addEntry(file, {name, "Junior", "", {{Aro, score}}});
    renumberEntries(file, ListOrder::Total);
    EXPECT_EQ(shown("SELECT Cognoms FROM gim ORDER BY Dorsal"), "Bea Zoe Ana Abril");
}

TEST_F(EntryRules, RenumberingKeepsEachSheetWithItsEntryOrChangesNothing) {
    // The old and new numbers overlap: Zoe goes from 10 to 13 while the first Ana goes from 11 to
    // 10. Sheets moved one after another by number alone could end up with the wrong entry.
    for (const auto& [name, number] : {std::pair{"Zoe", 10}, {"Ana", 11}, {"Ana", 30}}) {
        samples::addEntry(file, {.Cognoms = name, .more = {{"Dorsal", number}}});
        samples::addSheet(file, number, Aro);
    }
    samples::addEntry(file, {.Cognoms = "Bea", .more = {{"Dorsal", {}}}});
    // Bea has no number, so her sheet can be matched only by name. It has to receive the number
    // that she gets now.
    samples::addSheet(file, 50, Aro, {{"Nom", "Bea"}});
    // This sheet belongs to no entry, but its number 12 is about to become Bea's. It has to move
    // out of the way, here to 25, or it would pass for hers.
    samples::addSheet(file, 12, Aro, {{"Nom", "Gone"}});

    test::failWrites(file, "Rot");
    // The sheets cannot be written, so the entries must keep their old numbers as well. Otherwise
    // the two tables would no longer fit together.
    EXPECT_THROW(renumberEntries(file, ListOrder::Number), DatabaseError);
    EXPECT_EQ(shown("SELECT Dorsal FROM gim ORDER BY RowKey"), "10 11 30 -");

    test::allowWrites(file, "Rot");
    renumberEntries(file, ListOrder::Number);
    EXPECT_EQ(shown("SELECT Dorsal FROM gim ORDER BY RowKey"), "13 10 11 12");
    EXPECT_EQ(shown("SELECT Num FROM Rot ORDER BY RowKey"), "13 10 11 12 25");
}

TEST_F(EntryRules, RenumberingAWholeCompetitionLosesNoSheet) {
    samples::generateCompetition(file, 70);
    // A sheet counts as linked only if both number and name agree, so one that was handed to
    // another gymnast is missed in the count. The 70 entries have 280 sheets in all.
    const QString linked = "SELECT count(*) FROM Rot JOIN gim ON Num = Dorsal AND Nom = Cognoms";
    renumberEntries(file, ListOrder::Total);
    EXPECT_EQ(shown(linked), "280");
    EXPECT_EQ(shown("SELECT min(Dorsal), max(Dorsal), count(DISTINCT Dorsal) FROM gim"), "10|79|70");
}

TEST_F(EntryRules, WithdrawingCopiesOnceDeletesTheSheetsAndSparesResults) {
    samples::addEntry(file, {"D'Ana", "Junior", "Girona"});
    // A score of 0 is a result too, so Bea must not be withdrawn.
    samples::addEntry(file, {"Bea", "Junior", "", {{Aro, "0"}}});
    samples::addEntry(file, {.Cognoms = "Cris", .more = {{"Licencia", 5}}});
    samples::addEntry(file, {"Dora"});
    for (const int number : {1, 2, 3, 2})
        samples::addSheet(file, number, Aro);
    // The three rows try the test for an earlier withdrawal. D'Ana's row lacks her club and does
    // not match, so she is copied again. Cris is recognized by code 5 despite the other name, and
    // Dora because an empty club equals a missing one.
    file.insert("Baixes", {{"Cognoms", "D'Ana"}, {"Categoria", "Junior"}});
    file.insert("Baixes", {{"Cognoms", "Cristina"}, {"Licencia", "5"}});
    file.insert("Baixes", {{"Cognoms", "Dora"}, {"Categoria", "Junior"}, {"Club", ""}});

    test::failWrites(file, "Baixes");
    // Entry 3 needs no copy, so only entry 1 runs into the failure. All four entries must still be
    // there, including the one that came first.
    EXPECT_THROW(DonardeBaixaCompeticio(file, {3, 1}), DatabaseError);
    EXPECT_EQ(shown("SELECT count(*) FROM gim"), "4");

    test::allowWrites(file, "Baixes");
    const Withdrawal done = DonardeBaixaCompeticio(file, {1, 2, 3, 4});
    EXPECT_THAT(done.withdrawn, testing::ElementsAre(1, 3, 4));
    EXPECT_TRUE(done.sheetsDeleted);
    // The first three rows were put in by the test, so the higher keys show what the withdrawal
    // itself has copied.
    EXPECT_EQ(shown("SELECT Cognoms, Dorsal, Club FROM Baixes WHERE RowKey > 3"), "D'Ana|1|Girona");
    // Closes the gaps left by the deleted sheets, so that the two of Bea, who stayed, are numbered
    // 1 and 2.
    RecalcularOrdredePas(file);
    EXPECT_EQ(shown("SELECT Num, OrdrePas FROM Rot ORDER BY RowKey"), "2|1 2|2");
}

TEST_F(EntryRules, PenaltiesAreSummedByClub) {
    // Each entry starts with an old penalty, so a club without one has to be cleared and not
    // merely passed over.
    for (const char* club : {"L'Escala", "Vic", "Olot", ""})
        samples::addEntry(file, {"Ana", "Junior", club, {}, false, {{"PenEquip", "09,000"}}});
    // The two spellings of L'Escala count as one club: 1.500 and 0.250 give 01,750. A sum of 0 is
    // stored as Null, and the row with the empty club gives nothing to entries without a club.
    for (const auto& [club, value] :
         {std::pair{"L'Escala", "01.500"}, {"Vic", "0"}, {"", "03.000"}, {"l'escala", "00.250"}})
        file.insert("PenEquip", {{"Club", club}, {"VarPen", value}});
    GravarPenalEquip(file, u',');
    EXPECT_EQ(shown("SELECT PenEquip FROM gim ORDER BY RowKey"), "01,750 - - -");

    // A second run finds the penalties already right and must not write, so the file stays the
    // same to the byte.
    const QByteArray written = test::contentsOf(file.path());
    GravarPenalEquip(file, u',');
    EXPECT_EQ(test::contentsOf(file.path()), written);
}

TEST_F(EntryRules, OptionsSurviveTheSettingsAndAWordDenies) {
    EXPECT_EQ(OrganizerOptions::read(pc.settings), OrganizerOptions());

    OrganizerOptions terminal{.Terminal = TerminalRole::Apparatus,
                              .ConvertDeduccio = false,
                              .Solicitar = true,
                              .denied = {Permission::Judges}};
    terminal.SenseAcces[Masses] = true;
    terminal.write(pc.settings);
    // The stored value is reversed: an apparatus that is hidden has 0.
    EXPECT_EQ(pc.settings.text("LlistatCompe/OcultarMaces"), "0");
    // The word is neither a yes nor a no, so Solicitar has to come from the options passed as the
    // second argument, where it is true.
    pc.settings.set("LlistatCompe/Solicitar", "perhaps");
    EXPECT_EQ(OrganizerOptions::read(pc.settings, terminal), terminal);

    // An apparatus is left out by a number 0 or a word, not by an empty value.
    for (const auto& [value, hidden] :
         {std::pair{"", false}, {" ", true}, {"00", true}, {"no", true}, {"2", false}}) {
        pc.settings.set("LlistatCompe/OcultarMaces", value);
        EXPECT_EQ(OrganizerOptions::read(pc.settings).SenseAcces[Masses], hidden) << '"' << value << '"';
    }

    // The word False denies leaving the program. With Actualitzar at 0 the terminal reads as
    // StandAlone, although Apparatus was written above.
    pc.settings.set("LlistatCompe/OcultarSortir", "False");
    pc.settings.set("LlistatCompe/Actualitzar", 0);
    EXPECT_FALSE(OrganizerOptions::read(pc.settings).allows(Permission::Exit));
    EXPECT_EQ(OrganizerOptions::read(pc.settings).Terminal, TerminalRole::StandAlone);
}

} // namespace
} // namespace brivol::entries
