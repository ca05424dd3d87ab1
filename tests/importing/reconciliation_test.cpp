/*
 * Runs imported rows through a Reconciliation against a small master list and checks what is
 * entered, what is asked and what is written back. A row is matched by code or by name; a conflict
 * goes to the scripted dialog, questions go to the queued prompts, and a gymnast to be added goes
 * to the card callback. One Reconciliation serves a whole test, so a repeated choice, an answer
 * about unlisted gymnasts and a corrected record carry over from row to row. Answers must
 * therefore be queued before the row that needs them, and in the same order.
 */
#include "importing/reconciliation.h"

#include "common/text.h"
#include "data/database_error.h"
#include "support/shown_rows.h"
#include "support/test_computer.h"
#include "support/write_counter.h"

#include <gtest/gtest.h>

#include <deque>

namespace brivol::importing {
namespace {

using namespace test;

/// A user of the conflict dialog whose answers are given beforehand; the test fails on a dialog without one.
class ScriptedDialog : public ConflictDialog {
public:
    explicit ScriptedDialog(Database& general) : m_general(general) {}
    // An answer left over means that a conflict the test counted on was settled without the
    // dialog, so it counts as a failure too.
    ~ScriptedDialog() override { EXPECT_TRUE(answers.empty()) << "a dialog that never showed"; }

    void ask(Conflict& conflict) override {
        // The dialog waits for a person, and a transaction held meanwhile would keep the database
        // busy for as long as that takes.
        EXPECT_FALSE(m_general.inTransaction()) << "a transaction open across the dialog";
        // Copied before the answer runs, so the test can look at the conflict as it was offered
        // and not as it was left.
        shown.push_back(conflict);
        if (answers.empty()) {
            ADD_FAILURE() << "a dialog without an answer: " << conflict.label.toStdString();
            return;
        }
        // Called before it is popped, because popping destroys the function.
        answers.front()(conflict);
        answers.pop_front();
    }

    std::deque<std::function<void(Conflict&)>> answers;
    std::vector<Conflict> shown;

private:
    Database& m_general;
};

// The lambda captures by value because it runs long after this call has returned.
std::function<void(Conflict&)> choose(Choice choice, bool repeat = false, int line = 0) {
    return [=](Conflict& conflict) {
        // The line comes first: selecting one decides which choices are enabled and may move the
        // current choice, which would undo a choice set earlier.
        selectLine(conflict, line);
        EXPECT_TRUE(conflict.isEnabled(choice));
        conflict.choice = choice;
        conflict.repeat = repeat;
    };
}

/// A master list of three gymnasts: Abril with both categories, Bet with only the first, and two namesakes
/// without a category.
class Reconcile : public ::testing::Test {
protected:
    Reconcile() {
        // Both tables are emptied so that matches can come only from the rows inserted here.
        general.execute("DELETE FROM Gimnasta");
        general.execute("DELETE FROM Club");
        abril = master(10, "Abril", "Puig", "Reus", "FCG", "Junior", "Senior", QDate(2010, 2, 3));
        bet = master(20, "Bet", "Soler", "Alfa", "FCG", "Infantil", std::nullopt, QDate(2012, 4, 5));
        master(30, "Carla", "Roig", "Beta", "RFEG", std::nullopt, std::nullopt, QDate());
        master(31, "Carla", "Roig", "Gamma", "RFEG", std::nullopt, std::nullopt, QDate());
        general.insert("Gimnasta", {{"licencia", 40},
                                    {"Gimnasta", "Vall, Dana"},
                                    {"Nom", "Dana"},
                                    {"Cognom1", "Vall"},
                                    {"Rit", false}});
        // Gives the club Delta its federation, FCV, which is later offered for a newcomer whose
        // source has no federation column.
        general.insert("Club", {{"licencia", 1}, {"club", "Delta"}, {"fed", "FCV"}});
    }

    // Gimnasta holds the full name as surname, comma, first name, for instance Puig, Abril. A
    // source without a surnames column is matched against that form. The returned key lets a test
    // read the record back.
    RowKey master(qint64 code, const QString& Nom, const QString& Cognom1, const QString& Club,
                  const QString& Fed, std::optional<QString> first, std::optional<QString> second,
                  QDate born) {
        return general.insert("Gimnasta", {{"licencia", code},
                                           {"Gimnasta", Cognom1 + ", " + Nom},
                                           {"Nom", Nom},
                                           {"Cognom1", Cognom1},
                                           {"Club", Club},
                                           {"Fed", Fed},
                                           {"Categoria", first},
                                           {"Categoria2", second},
                                           {"Dataneix", born},
                                           {"Rit", true}});
    }

    /// Abril's row as the source has it, every field mapped.
    static ImportedRow abrilRow() {
        // Each braced pair is a mapped flag with its value, so a column that is absent can be told
        // from one that is empty. The values agree with master record 10, which makes this an
        // exact match until a test changes something.
        return {true,
                10,
                {true, "Abril"},
                {true, "Puig"},
                "Reus A",
                {true, "Reus"},
                {true, "FCG"},
                {true, "Junior"},
                true,
                QDate(2010, 2, 3)};
    }

    // Built on the first call and kept afterwards. Tests that add master records do so before that
    // call, and those that count writes or lock the file make it early to keep construction out of
    // the measurement.
    Reconciliation& run() {
        if (!m_run)
            m_run.emplace(general, pc.prompts, Language::English, pc.station.locale(), dialog,
                          [this](const CardGymnast& offer) {
                              // Like the dialog, the card waits for a person, so no transaction
                              // may be open here.
                              EXPECT_FALSE(general.inTransaction());
                              offers.push_back(offer);
                              // With no card function set, the result is empty, which stands for a
                              // card closed without saving.
                              std::optional<CardGymnast> stored = card ? card(offer) : std::nullopt;
                              if (stored) {
                                  // Plays the part of the card itself, which saves the gymnast
                                  // before handing her back.
                                  general.insert("Gimnasta",
                                                 {{"licencia", stored->licencia},
                                                  {"Gimnasta", stored->Cognom1 + ", " + stored->Nom},
                                                  {"Nom", stored->Nom},
                                                  {"Cognom1", stored->Cognom1},
                                                  {"Club", stored->Club},
                                                  {"Rit", true}});
                              }
                              return stored;
                          });
        return *m_run;
    }

    // Reads the database and not the list held by the run, so it shows what was really written. A
    // null column appears as a dash.
    QString stored(RowKey key) {
        return shownRows(general,
                         "SELECT Club, Fed, Categoria, Categoria2, Dataneix FROM Gimnasta WHERE RowKey = " +
                             QString::number(key));
    }

    // The files go through the counting layer, which lets a test state how many writes one row
    // caused.
    TestComputer pc{{.filesBelow = WriteCounter::vfs()}};
    Database& general = pc.station.general();
    ScriptedDialog dialog{general};
    std::function<std::optional<CardGymnast>(const CardGymnast&)> card;
    std::vector<CardGymnast> offers;
    RowKey abril = 0;
    RowKey bet = 0;

private:
    // Last member, so it is destroyed first, before the dialog and the database it was given.
    std::optional<Reconciliation> m_run;
};

TEST_F(Reconcile, AnExactCodeMatchTakesTheMasterCodeUnlessAChoiceIsRepeated) {
    const Reconciled exact = run().reconcile(abrilRow());
    EXPECT_TRUE(exact.entered);
    EXPECT_EQ(exact.code, 10);
    EXPECT_EQ(exact.team, "Reus A");
    EXPECT_EQ(exact.institution, "Reus");
    EXPECT_TRUE(dialog.shown.empty());

    // "Do not enter" for one conflict leaves the next exact match alone...
    ImportedRow other = abrilRow();
    // The code is still 10 but the club is no longer Reus, which turns the exact match into a
    // conflict.
    other.institution.value = "Omega";
    dialog.answers.push_back(choose(Choice::NotEntered));
    EXPECT_FALSE(run().reconcile(other).entered);
    EXPECT_TRUE(run().reconcile(abrilRow()).entered);
    EXPECT_EQ(run().reconcile(abrilRow()).code, 10);

    // ...but, repeated, it holds for every following row, an exact match too.
    dialog.answers.push_back(choose(Choice::NotEntered, true));
    EXPECT_FALSE(run().reconcile(other).entered);
    EXPECT_FALSE(run().reconcile(abrilRow()).entered);
    EXPECT_FALSE(run().reconcile(other).entered);
    // Five rows follow the first conflict, yet the dialog shows just twice: exact matches pass
    // without it, and after the repeated answer nothing asks again.
    EXPECT_EQ(dialog.shown.size(), 2U);
}

TEST_F(Reconcile, ADifferenceByCodeOffersNeitherMasterCodeAndComparesWhatIsThere) {
    const MasterList list = MasterList::read(general);
    // The reference points into the list, so the list has to live as long as it is used.
    const MasterGymnast& master = *list.byCode(10);
    struct Case {
        const char* what;
        std::function<void(ImportedRow&)> change;
        bool differs;
    };
    // An empty value in the row is no difference, but a column that is not mapped is one, even
    // though its value still agrees. Capitals are ignored except against the second category:
    // JUNIOR equals the first one, Junior, while SENIOR differs from Senior.
    const Case cases[] = {
        {"the same", [](ImportedRow&) {}, false},
        {"other capitals",
         [](ImportedRow& r) {
             r.Nom.value = "ABRIL";
             r.institution.value = "reus";
         },
         false},
        {"another club", [](ImportedRow& r) { r.institution.value = "Alfa"; }, true},
        {"a missing club", [](ImportedRow& r) { r.institution.value = ""; }, false},
        {"no club column", [](ImportedRow& r) { r.institution.mapped = false; }, true},
        {"no date column", [](ImportedRow& r) { r.bornMapped = false; }, true},
        {"another date", [](ImportedRow& r) { r.born = QDate(2011, 2, 3); }, true},
        {"a missing date", [](ImportedRow& r) { r.born = QDate(); }, false},
        {"the second category", [](ImportedRow& r) { r.category.value = "Senior"; }, false},
        {"the second category in other capitals", [](ImportedRow& r) { r.category.value = "SENIOR"; }, true},
        {"the first in other capitals", [](ImportedRow& r) { r.category.value = "JUNIOR"; }, false},
        {"another category", [](ImportedRow& r) { r.category.value = "Infantil"; }, true},
        {"another federation", [](ImportedRow& r) { r.Fed.value = "RFEG"; }, true},
    };
    for (const Case& c : cases) {
        ImportedRow row = abrilRow();
        c.change(row);
        EXPECT_EQ(importing::differs(row, master), c.differs) << c.what;
    }

    ImportedRow moved = abrilRow();
    moved.institution.value = "Alfa";
    dialog.answers.push_back([](Conflict& conflict) {
        // The row was found by its code, so both sides have code 10 and taking the master's would
        // change nothing. What remains is to enter the row as it is, with or without correcting
        // the record.
        EXPECT_FALSE(conflict.isEnabled(Choice::MasterCode));
        EXPECT_FALSE(conflict.isEnabled(Choice::MasterCodeCorrected));
        EXPECT_TRUE(conflict.isEnabled(Choice::ImportedCorrected));
        EXPECT_EQ(conflict.choice, Choice::Imported) << "a choice of 0 falls back to 2";
        ASSERT_EQ(conflict.lines.size(), 1U);
        EXPECT_EQ(conflict.lines[0].text, "10 / ABRIL / PUIG / REUS / FCG / JUNIOR / SENIOR / 03/02/2010");
        EXPECT_EQ(conflict.label, "10 / ABRIL / PUIG / ALFA / FCG / JUNIOR / 03/02/2010");
    });
    const Reconciled entry = run().reconcile(moved);
    EXPECT_EQ(entry.code, 10);
    EXPECT_EQ(entry.institution, "Alfa");
}

TEST_F(Reconcile, OptionsOfTheMasterDataFollowTheRecordsCategories) {
    // The text has a slash inside one of its parts, so counting slashes would mislead. The two
    // flags alone say which categories the record has.
    const auto line = [](bool first, bool second) { return ConflictLine{"A / B/C / D", first, second}; };
    struct Case {
        ConflictLine line;
        Choice before;
        Choice after;
    };
    // A category choice that the record cannot meet moves to the other category if there is one,
    // and otherwise to Imported. A choice that needs no category, such as AddToList, is left
    // alone.
    const Case cases[] = {
        {line(false, false), Choice::MasterFirstCategory, Choice::Imported},
        {line(false, false), Choice::MasterSecondCategory, Choice::Imported},
        {line(false, true), Choice::MasterFirstCategory, Choice::MasterSecondCategory},
        {line(true, false), Choice::MasterSecondCategory, Choice::MasterFirstCategory},
        {line(true, true), Choice::MasterSecondCategory, Choice::MasterSecondCategory},
        {line(false, false), Choice::AddToList, Choice::AddToList},
    };
    for (const Case& c : cases) {
        Conflict conflict;
        conflict.lines = {c.line};
        conflict.choice = c.before;
        selectLine(conflict, 0);
        EXPECT_EQ(conflict.isEnabled(Choice::MasterFirstCategory), c.line.firstCategory);
        EXPECT_EQ(conflict.isEnabled(Choice::MasterSecondCategory), c.line.secondCategory);
        EXPECT_EQ(conflict.choice, c.after) << int(c.before);
    }

    // A slash in the club counts for nothing: the record's own categories decide.
    master(50, "Eva", "Mas", "A/B", "X/Y", std::nullopt, "Senior", QDate());
    // The code finds the new record and the club Omega conflicts with A/B. The category is mapped
    // but empty, so Senior in the result can come only from the master.
    ImportedRow eva = {
        true, 50, {true, "Eva"}, {true, "Mas"}, "", {true, "Omega"}, {true, "X/Y"}, {true, ""}, false, {}};
    dialog.answers.push_back([](Conflict& conflict) {
        EXPECT_FALSE(conflict.isEnabled(Choice::MasterFirstCategory));
        EXPECT_TRUE(conflict.isEnabled(Choice::MasterSecondCategory));
        conflict.choice = Choice::MasterSecondCategory;
    });
    const Reconciled entry = run().reconcile(eva);
    EXPECT_EQ(entry.code, 50);
    EXPECT_EQ(entry.team, "A/B");
    EXPECT_EQ(entry.institution, "A/B");
    EXPECT_EQ(entry.Fed, "X/Y");
    EXPECT_EQ(entry.category, "Senior");

    // Repeated, the second category moves to the first for an exact match whose record has no second one.
    const_cast<Conflict&>(run().conflict()).repeat = true;
    const ImportedRow betRow = {true,
                                20,
                                {true, "Bet"},
                                {true, "Soler"},
                                "",
                                {true, "Alfa"},
                                {true, "FCG"},
                                {true, "Infantil"},
                                true,
                                QDate(2012, 4, 5)};
    const Reconciled bet = run().reconcile(betRow);
    // Bet has no second category, so her first, Infantil, is used for this row only. Her row has
    // no team, and the master's club fills it.
    EXPECT_EQ(bet.category, "Infantil");
    EXPECT_EQ(bet.team, "Alfa");
    EXPECT_EQ(run().conflict().choice, Choice::MasterSecondCategory) << "the run's choice stays";
}

TEST_F(Reconcile, ANameMatchListsEveryNamesakeAndTheChoiceTakesTheOneSelected) {
    // No code is mapped, so the match goes by name and ignores capitals. It finds both 30 and 31.
    ImportedRow carla = {
        false, 0, {true, "carla"}, {true, "ROIG"}, "T", {true, "Omega"}, {true, "RFEG"}, {true, "Junior"},
        true,  {}};
    dialog.answers.push_back([](Conflict& conflict) {
        ASSERT_EQ(conflict.lines.size(), 2U);
        EXPECT_TRUE(conflict.lines[1].text.startsWith("31 / CARLA / ROIG / GAMMA"));
        EXPECT_TRUE(conflict.isEnabled(Choice::MasterCode));
        EXPECT_TRUE(conflict.isEnabled(Choice::ImportedCorrected)) << "the club differs";
        // The empty code and birth date keep their places in the label, which is why it begins and
        // ends with a separator.
        EXPECT_EQ(conflict.label, " / CARLA / ROIG / OMEGA / RFEG / JUNIOR / ");
        selectLine(conflict, 1);
        conflict.choice = Choice::MasterCode;
    });
    // The code is that of the second line; taking the first namesake regardless of the selection
    // would give 30.
    EXPECT_EQ(run().reconcile(carla).code, 31);

    // Without a difference, neither correction is offered; a choice of 3 falls back to 2 and the dialog
    // shows.
    carla.institution.value = "Beta";
    dialog.answers.push_back(choose(Choice::ImportedCorrected, true));
    ImportedRow bet = {
        true, 20, {true, "Bet"}, {true, "Soler"}, "", {true, "Zeta"}, {true, "FCG"}, {true, "Infantil"},
        true, {}};
    run().reconcile(bet);
    dialog.answers.push_back([](Conflict& conflict) {
        EXPECT_FALSE(conflict.isEnabled(Choice::MasterCodeCorrected));
        EXPECT_FALSE(conflict.isEnabled(Choice::ImportedCorrected));
        EXPECT_EQ(conflict.choice, Choice::Imported);
        EXPECT_FALSE(conflict.repeat);
    });
    // The answer left the choice at Imported, so the row keeps its own code, which is 0 because
    // the source has none.
    EXPECT_EQ(run().reconcile(carla).code, 0);

    // A source without a surnames column searches the full name.
    ImportedRow full = {
        false, 0, {true, "roig, carla"}, {false, ""}, "", {true, "Beta"}, {true, "RFEG"}, {true, ""},
        true,  {}};
    dialog.answers.push_back(choose(Choice::MasterCode));
    EXPECT_EQ(run().reconcile(full).code, 30);
}

TEST_F(Reconcile, CorrectionsAskTheirCategoryQuestionAndAreWrittenOnceEach) {
    // Choice 3 for Bet, who has no second category, changes her first one without asking.
    ImportedRow betRow = {true,
                          20,
                          {true, "Bet"},
                          {true, "Soler"},
                          "",
                          {true, "Omega"},
                          {true, "RFEG"},
                          {true, "Junior"},
                          true,
                          QDate(2012, 4, 6)};
    dialog.answers.push_back(choose(Choice::ImportedCorrected));
    run();
    // Reset after the run is built, so the count covers the reconciliation alone.
    WriteCounter::reset();
    EXPECT_EQ(run().reconcile(betRow).code, 20);
    EXPECT_EQ(WriteCounter::writes(), 1);
    // Every field that differed was corrected in a single write: club, federation, first category
    // and birth date. The second category stays null.
    EXPECT_EQ(stored(bet), "Omega|RFEG|Junior|-|2012-04-06");

    // The corrected record is what the run compares with now: the same row is an exact match.
    WriteCounter::reset();
    EXPECT_EQ(run().reconcile(betRow).code, 20);
    EXPECT_EQ(WriteCounter::writes(), 0);

    // Choice 1 for her, found by name, asks rule A; No puts the category second.
    ImportedRow betByName = betRow;
    // Without a code the search goes by name, which is what makes MasterCodeCorrected available.
    // Senior differs from the Junior just written, so there is a category to place.
    betByName.codeMapped = false;
    betByName.category.value = "Senior";
    dialog.answers.push_back(choose(Choice::MasterCodeCorrected));
    // The callback runs while the question is open, and checks that no transaction is held
    // meanwhile.
    pc.prompts.answer(Answer::No, [&] { EXPECT_FALSE(general.inTransaction()); });
    EXPECT_EQ(run().reconcile(betByName).code, 20);
    std::vector<Message> asked = pc.prompts.take();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].title, "Control Category");
    EXPECT_EQ(asked[0].text, firstRuleQuestion().text);
    EXPECT_EQ(stored(bet), "Omega|RFEG|Junior|Senior|2012-04-06");

    // Choice 1 for Abril, who has both categories, changes her first one without asking; a row without a
    // club leaves hers, and is entered without one but with its team.
    ImportedRow abrilByName = abrilRow();
    abrilByName.codeMapped = false;
    abrilByName.code = 0;
    abrilByName.institution.value = "";
    abrilByName.category.value = "Cadet";
    dialog.answers.push_back(choose(Choice::MasterCodeCorrected));
    const Reconciled entry = run().reconcile(abrilByName);
    EXPECT_EQ(entry.code, 10);
    EXPECT_EQ(entry.institution, "");
    EXPECT_EQ(entry.team, "Reus A");
    // Cadet took the place of Junior, while the empty club in the row did not erase Reus.
    EXPECT_EQ(stored(abril), "Reus|FCG|Cadet|Senior|2010-02-03");
    EXPECT_TRUE(pc.prompts.take().empty());

    // Choice 3 for her asks rule B; Cancel changes neither category, and the club is still corrected.
    ImportedRow abrilMoved = abrilRow();
    abrilMoved.institution.value = "Alfa";
    dialog.answers.push_back(choose(Choice::ImportedCorrected));
    pc.prompts.answer(Answer::Cancel);
    run().reconcile(abrilMoved);
    asked = pc.prompts.take();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].title, "Control Categoria");
    EXPECT_EQ(stored(abril), "Alfa|FCG|Cadet|Senior|2010-02-03");
}

TEST_F(Reconcile, ACorrectionThatCannotBeWrittenLeavesTheRecordAsItWas) {
    ImportedRow moved = abrilRow();
    moved.institution.value = "Alfa";
    // Left empty so that the club is the only thing to correct and no category question comes up.
    moved.category.value = "";
    dialog.answers.push_back(choose(Choice::ImportedCorrected));
    run();
    {
        // The lock lasts for this block only, as the checks after it must be able to read the file
        // again.
        const FileLock lock(general, FileLock::Blocks::Everyone);
        EXPECT_THROW(run().reconcile(moved), DatabaseError);
    }
    // The list in memory and the database must agree after the failure. A list already changed to
    // Alfa would make the next row with that club look like an exact match to a record that still
    // says Reus.
    EXPECT_EQ(run().masterList().byCode(10)->Club, "Reus");
    EXPECT_EQ(stored(abril), "Reus|FCG|Junior|Senior|2010-02-03");
}

TEST_F(Reconcile, GymnastsNotListedAreAskedAboutOnceAndGoThroughTheCard) {
    ImportedRow newcomer = {true,
                            70,
                            {true, "Nora Vila Pons"},
                            {false, ""},
                            "Delta B",
                            {true, "Delta"},
                            {false, ""},
                            {true, "Junior"},
                            true,
                            QDate(2011, 1, 1)};
    // One answer is queued for the whole run, since the question about unlisted gymnasts is put a
    // single time.
    pc.prompts.answer(Answer::Yes);
    card = [](const CardGymnast& offer) {
        CardGymnast stored = offer;
        stored.Club = "Delta Club";
        return std::optional(stored);
    };
    const Reconciled added = run().reconcile(newcomer);
    ASSERT_EQ(offers.size(), 1U);
    // The full name is split at its first space into Nora and Vila Pons. The source has no
    // federation column, so FCV is looked up from the club Delta.
    EXPECT_EQ(offers[0], (CardGymnast{70, "Nora", "Vila Pons", "Junior", "Delta", "FCV", QDate(2011, 1, 1)}));
    EXPECT_EQ(added.code, 70);
    // The club was changed in the card, and the team follows what was saved, replacing the row's
    // Delta B.
    EXPECT_EQ(added.team, "Delta Club");
    EXPECT_EQ(added.institution, "Delta") << "the row's institution";
    EXPECT_EQ(added.stored, std::pair(QString("Nora"), QString("Vila Pons")));
    EXPECT_EQ(pc.prompts.take().size(), 1U);

    // She is in the list now; another not listed is not asked about again, and a card closed without
    // saving enters her as she is.
    EXPECT_TRUE(run().masterList().byCode(70));
    card = nullptr;
    newcomer.code = 71;
    // Here a separator puts the surname first, so the parts come out as Vila and Ona, the reverse
    // of the split at a space.
    newcomer.Nom.value = "Vila; Ona";
    const Reconciled closed = run().reconcile(newcomer);
    EXPECT_EQ(offers.back().Nom, "Ona");
    EXPECT_EQ(offers.back().Cognom1, "Vila");
    EXPECT_TRUE(closed.entered);
    EXPECT_EQ(closed.code, 71);
    // Nothing was saved this time, so the row keeps its own team and there is no stored name to
    // use.
    EXPECT_EQ(closed.team, "Delta B");
    EXPECT_FALSE(closed.stored);
}

TEST_F(Reconcile, AddingAConflictToTheListOffersTheRowToTheCard) {
    ImportedRow carla = {
        false, 0, {true, "Carla"}, {true, "Roig"}, "", {true, "Omega"}, {true, "RFEG-X"}, {true, "Junior"},
        true,  {}};
    dialog.answers.push_back(choose(Choice::AddToList));
    card = [](const CardGymnast& offer) {
        CardGymnast stored = offer;
        stored.licencia = 32;
        return std::optional(stored);
    };
    const Reconciled entry = run().reconcile(carla);
    ASSERT_EQ(offers.size(), 1U);
    // The six characters of RFEG-X become the four of RFEG. The code is 0 because the source has
    // none, and the card supplies 32.
    EXPECT_EQ(offers[0], (CardGymnast{0, "Carla", "Roig", "Junior", "Omega", "RFEG", {}}))
        << "no code to offer, and the federation cut to its field";
    EXPECT_EQ(entry.code, 32);
    EXPECT_EQ(run().masterList().byName(carla).size(), 3U) << "later rows find her";
    EXPECT_TRUE(pc.prompts.take().empty()) << "a conflict asks nothing of gymnasts not listed";
}

TEST_F(Reconcile, AfterNoAChoiceThatNeedsAMasterRecordEntersTheRowAsItIs) {
    // Neither code 80 nor this name is in the master list, so none of the four choices in the loop
    // has a record to take data from.
    ImportedRow stranger = {true,          80,
                            {true, "Zoe"}, {true, "Riba"},
                            "Team",        {true, "Omega"},
                            {true, "FCG"}, {true, "Junior"},
                            true,          QDate(2012, 1, 1)};
    pc.prompts.answer(Answer::No);
    ImportedRow moved = abrilRow();
    moved.institution.value = "Alfa";
    for (const Choice choice : {Choice::MasterCode, Choice::MasterCodeCorrected, Choice::MasterFirstCategory,
                                Choice::MasterSecondCategory}) {
        Conflict& conflict = const_cast<Conflict&>(run().conflict());
        conflict.choice = choice;
        // Marked as repeated so that the choice is in force for a row that would not open the
        // dialog itself.
        conflict.repeat = true;
        const Reconciled entry = run().reconcile(stranger);
        EXPECT_TRUE(entry.entered) << int(choice);
        EXPECT_EQ(entry.code, 80);
        EXPECT_EQ(entry.institution, "Omega");
        EXPECT_EQ(entry.category, "Junior");
    }
    Conflict& conflict = const_cast<Conflict&>(run().conflict());
    conflict.choice = Choice::NotEntered;
    EXPECT_FALSE(run().reconcile(stranger).entered) << "a repeated 7";
    // The choice is still NotEntered and just the repeat flag is dropped, which shows that the
    // flag decides whether it reaches another row.
    conflict.repeat = false;
    EXPECT_TRUE(run().reconcile(stranger).entered) << "an unrepeated 7 was made for another gymnast";
    // Six rows went through, and the single No given for the first one held for them all.
    EXPECT_EQ(pc.prompts.take().size(), 1U);
}

} // namespace
} // namespace brivol::importing
