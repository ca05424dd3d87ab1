/*
 * Runs whole imports from real source files into a fresh competition and checks the counts, the
 * rows written and the messages. The fixture replaces the people involved: queued answers for the
 * prompts, a scripted conflict dialog, a function for the record card and a fixed reply to the
 * surname question. Answers must be queued in the order in which the run asks, before `import` is
 * called. A field mapping, by default one column for each field, tells the run what to read. The
 * competition, the master list and the mapping live as long as the test, so loops clear what they
 * reuse.
 */
#include "importing/import_run.h"

#include "data/database_error.h"
#include "samples/sample_entries.h"
#include "support/access_writer.h"
#include "support/shown_rows.h"
#include "support/test_computer.h"

#include <gtest/gtest.h>

#include <QFile>

#include <deque>

namespace brivol::importing {
namespace {

using namespace test;

/// The conflict dialog, answered beforehand; the test fails on a dialog without an answer.
class ScriptedDialog : public ConflictDialog {
public:
    explicit ScriptedDialog(Database& competition) : m_competition(competition) {}
    // Runs when the fixture is destroyed, which is still part of the test, so answers left over
    // count as a failure.
    ~ScriptedDialog() override { EXPECT_TRUE(choices.empty()) << "a dialog that never showed"; }

    void ask(Conflict& conflict) override {
        // A person may take minutes to answer. A transaction held open meanwhile would keep other
        // computers from writing to the competition.
        EXPECT_FALSE(m_competition.inTransaction()) << "a transaction open across the dialog";
        ++shown;
        // `front` on an empty deque is undefined, so the failure is recorded and the conflict goes
        // back with the choice it came with.
        if (choices.empty()) {
            ADD_FAILURE() << "a dialog without an answer: " << conflict.label.toStdString();
            return;
        }
        conflict.choice = choices.front();
        choices.pop_front();
    }

    std::deque<Choice> choices;
    int shown = 0;

private:
    Database& m_competition;
};

/// The columns of the plain table that the tests import from, one for each field, in the fields' order.
const QStringList plainColumns{"Codi", "Nom", "Cognoms", "Equip", "Club",
                               "Fed",  "Cat", "Neix",    "Fora",  "Grup"};

/// A row of the plain table: code, name, surnames, team, club, federation, category, born, no team, group.
using SourceRow = std::vector<Value>;

class ImportRun : public ::testing::Test {
protected:
    // The tests begin with an empty master list, so the matches are just those that a test sets up
    // through `master`. The loop then maps each field to the column of the same position.
    ImportRun() {
        general.execute("DELETE FROM Gimnasta");
        for (int field = 0; field < fieldCount; ++field)
            mapping.columns[size_t(field)] = plainColumns[field];
    }

    // Adds a master record with fixed values for the rest: federation FCG, born on 3 February
    // 2010. `std::nullopt` stands for a category that the record does not have.
    void master(qint64 code, const QString& Nom, const QString& Cognom1, const QString& Club,
                std::optional<QString> first, std::optional<QString> second) {
        general.insert("Gimnasta", {{"licencia", code},
                                    {"Gimnasta", Cognom1 + ", " + Nom},
                                    {"Nom", Nom},
                                    {"Cognom1", Cognom1},
                                    {"Club", Club},
                                    {"Fed", "FCG"},
                                    {"Categoria", first},
                                    {"Categoria2", second},
                                    {"Dataneix", QDate(2010, 2, 3)},
                                    {"Rit", true}});
    }

    /// A plain file with the table "Llista" of these rows, opened as a source.
    Source plainSource(const std::vector<SourceRow>& rows) {
        // The counter gives a new file to each source, so a test can import several times.
        const QString path = pc.path(QString("source%1.db").arg(++m_sources));
        DatabaseAccess plain;
        plain.unencrypted = true;
        Database::create(path, plain, [&](Database& file) {
            file.execute("CREATE TABLE Llista (Codi INTEGER, Nom TEXT, Cognoms TEXT, Equip TEXT, Club TEXT, "
                         "Fed TEXT, Cat TEXT, Neix DATE, Fora BOOL, Grup BOOL)");
            for (const SourceRow& row : rows) {
                SourceRow full = row;
                // The statement binds ten values, so shorter rows are filled up with empty ones:
                // {7, "Berta", "Vila"} gets seven more.
                full.resize(size_t(fieldCount));
                file.execute("INSERT INTO Llista VALUES (?,?,?,?,?,?,?,?,?,?)", full);
            }
        });
        return openSource(path, reading);
    }

    ImportOutcome import(const Source& source, const QString& table = "Llista") {
        ImportContext context{
            competition,
            general,
            pc.state(),
            pc.prompts,
            Language::English,
            pc.station.locale(),
            u'.',
            dialog,
            [this](const CardGymnast& offer) -> std::optional<CardGymnast> {
                // The run has to be outside a transaction here as well, as the card waits for the
                // user and writes to the master list.
                EXPECT_FALSE(competition.inTransaction());
                // Without a function in `card` the user is taken to have left the card without
                // saving.
                if (!card)
                    return std::nullopt;
                const CardGymnast stored = card(offer);
                // Stands in for the card's own saving, so that the master list holds the record by
                // the time the run goes on.
                general.insert("Gimnasta", {{"licencia", stored.licencia},
                                            {"Gimnasta", stored.Cognom1 + ", " + stored.Nom},
                                            {"Nom", stored.Nom},
                                            {"Cognom1", stored.Cognom1},
                                            {"Club", stored.Club},
                                            {"Rit", true}});
                return stored;
            },
            [this](bool first, const QStringList& candidates) {
                EXPECT_FALSE(competition.inTransaction());
                asked.push_back(QString(first ? "first: " : "second: ") + candidates.join('|'));
                // Takes the last candidate, which in these tests is the longest: "De la" out of
                // "De|De la".
                return candidates.back();
            },
            nameFormat,
            ListOrder::Number};
        return importGymnasts(source, table, reading, mapping, context);
    }

    ImportOutcome import(const std::vector<SourceRow>& rows) { return import(plainSource(rows)); }

    /// Answers No to adding the gymnasts that are not in the master list, as they enter as they are.
    void notAdded() { pc.prompts.answer(Answer::No); }

    // Gives the rows as one text: columns parted by a bar, rows by a space, "-" for a missing
    // value and -1 for true. `RowKey` settles the order between equal numbers.
    QString entries(const QString& fields = "Dorsal, Licencia, Cognoms") {
        return shownRows(competition, "SELECT " + fields + " FROM gim ORDER BY Dorsal, RowKey");
    }

    /// The summary, the last message shown.
    QString summary() {
        // `take` also empties the record of messages, so a test that wants the earlier ones has to
        // read them itself.
        const std::vector<Message> shown = pc.prompts.take();
        return shown.empty() ? QString() : shown.back().text;
    }

    TestComputer pc;
    // The order of these members matters: the references need `pc`, and `reading` and `dialog`
    // need `competition`.
    Database& competition = pc.newCompetition();
    Database& general = pc.station.general();
    SourceReading reading{competition.access().password, BRIVOL_ACCESS_READER};
    Mapping mapping;
    ScriptedDialog dialog{competition};
    std::function<CardGymnast(const CardGymnast&)> card;
    // Empty means no format, which gives "Surnames, Name".
    QStringList nameFormat;
    QStringList asked;

private:
    int m_sources = 0;
};

TEST_F(ImportRun, ACodeAlreadyEnteredIsRefusedAndCountedAndNoTo0788StopsOnlyTheMessages) {
    notAdded();
    pc.prompts.answer(Answer::No); // No more of the duplicate-code messages.
    // The first row is written under number 10. The second has the same code 7 and brings the
    // message and the question, answered No. The third is refused in silence but still counted,
    // although its name differs: the code alone decides.
    const ImportOutcome outcome = import({{qint64(7), "Anna", "Puig", "", "Reus", "", "Junior"},
                                          {qint64(7), "Anna", "Puig", "", "Reus", "", "Junior"},
                                          {qint64(7), "Berta", "Vila"}});
    EXPECT_EQ(outcome.written, 1);
    EXPECT_EQ(outcome.refused, 2);
    EXPECT_EQ(entries(), "10|7|Puig, Anna");

    const std::vector<Message> shown = pc.prompts.take();
    // A second code message would make five, so the size proves that the No was respected.
    ASSERT_EQ(shown.size(), 4u) << "The list question, one code message, 0788 and the summary";
    EXPECT_EQ(shown[1].title, "Control Codes");
    EXPECT_EQ(shown[1].text,
              "Gymnast with code number  :\t\n\n7 PUIG, ANNA REUS JUNIOR,\t\n\nalready in the competition.");
    EXPECT_EQ(shown[2].text, "Do you want to continue to see the numbers of Code duplicated?");
    EXPECT_EQ(shown[3].title, "Control Inscribe Competition");
    EXPECT_EQ(shown[3].text, "Registered 1 gymnasts - groups.\t\nNot registered 2 gymnasts because they are "
                             "already present in this competition; or there are duplicated code numbers.");
}

TEST_F(ImportRun, ANamesakeWithoutCodeIsEnteredOnlyAfterYesTo0827) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        competition.execute("DELETE FROM gim");
        notAdded();
        pc.prompts.answer(answer);
        // Neither row has a code, and the names differ just in letter case. Club and category
        // differ too, so the name alone raises the question.
        const ImportOutcome outcome = import({{Value(), "Carla", "Roig", "", "Reus", "", "Junior"},
                                              {Value(), "CARLA", "ROIG", "", "Alfa", "", "Senior"}});
        const std::vector<Message> shown = pc.prompts.take();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[1].title, "Control of duplication");
        EXPECT_EQ(shown[1].text,
                  "ATTENTION POSSIBLE DUPLICITY\t\n\nRoig, Carla Junior Reus\t\nROIG, CARLA Senior "
                  "Alfa\t\n\nDo you want to inscribe the gymnast to the competition?");
        // Confirming in haste must not enter a possible duplicate.
        EXPECT_EQ(shown[1].defaultAnswer, Answer::No);
        // A refusal here goes into the same count as a duplicate code: No gives 1 written and 1
        // refused, Yes gives 2 and 0.
        EXPECT_EQ(outcome.written, answer == Answer::Yes ? 2 : 1);
        EXPECT_EQ(outcome.refused, answer == Answer::Yes ? 0 : 1);
    }
}

TEST_F(ImportRun, AGroupIsNeverReconciledAndIsWrittenWithoutCodeAndTheCompositionFollows) {
    // This record has the code of the row and the same words in its name, so a gymnast would be
    // matched with it. The row below is a group, and no dialog may come.
    master(7, "Alfa", "Conjunt", "Reus", "Junior", std::nullopt);
    EXPECT_NE(pc.state().Composicio, Composition::Groups);
    const ImportOutcome outcome = import(
        {{qint64(7), "Conjunt Alfa", Value(), "Reus A", "Reus", "FCG", "Junior", Value(), false, true}});
    EXPECT_EQ(outcome.written, 1);
    EXPECT_EQ(dialog.shown, 0);
    // Code 7 is dropped. The row's team "Reus A" goes into `Club`, and its club "Reus" into
    // `Institucio`.
    EXPECT_EQ(entries("Licencia, Cognoms, Club, Institucio, Fed, Categoria, Conjunt"),
              "-|Conjunt Alfa|Reus A|Reus|FCG|Junior|-1");
    EXPECT_EQ(pc.state().Composicio, Composition::Groups);
    EXPECT_EQ(summary(), "Registered 1 gymnasts - groups.\t\n");
}

TEST_F(ImportRun, ComposesEachNameByTheFormatAskingOncePerSurnameItemAndCutsItToSixty) {
    const QString first = " 5 - First Last name";
    const QString blank = "11 - Blank Space ";
    const QString name = " 2 - Name";
    const QString comma = "12 - ,";
    // An item is known by its leading number. "De la Fuente" has three words, so the first surname
    // could be "De" or "De la" and the user is asked, once for each such item; "Puig Vila" has two
    // and needs no question. Blanks and commas ahead of any text are dropped. If the format leaves
    // nothing, the name itself is used. The last case keeps 40 letters, the comma and blank, and
    // 18 of the second 40, which makes 60.
    const struct {
        const char* what;
        QStringList format;
        bool surnamesMapped;
        QString Nom, Cognoms;
        QString composed;
        QStringList asked;
    } cases[] = {
        {"surnames not mapped, format 1",
         {" 1 - x"},
         false,
         "Anna de la Vall",
         "ignored",
         "Anna de la Vall",
         {}},
        {"no format", {}, true, "Anna", "Puig", "Puig, Anna", {}},
        {"one blank", {first, blank, name}, true, "Anna", "Puig Vila", "Puig Anna", {}},
        {"three words",
         {first, blank, name},
         true,
         "Rosa",
         "De la Fuente",
         "De la Rosa",
         {"first: De|De la"}},
        {"two first-surname items",
         {first, blank, first},
         true,
         "Rosa",
         "De la Fuente",
         "De la De la",
         {"first: De|De la", "first: De|De la"}},
        {"marks only after some text", {comma, blank, name, comma}, true, "Anna", "Puig", "Anna,", {}},
        {"left empty by the format", {" 8 - Second Last name"}, true, "Anna", "", "Anna", {}},
        {"over sixty",
         {},
         true,
         QString(40, u'n'),
         QString(40, u'c'),
         QString(40, u'c') + ", " + QString(18, u'n'),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        competition.execute("DELETE FROM gim");
        asked.clear();
        nameFormat = c.format;
        // Written in both directions on each round, because the mapping outlives the round and the
        // first case clears it.
        mapping.columns[size_t(Field::Surnames)] = c.surnamesMapped ? "Cognoms" : "";
        notAdded();
        EXPECT_EQ(import({{Value(), c.Nom, c.Cognoms}}).written, 1);
        EXPECT_EQ(entries("Cognoms"), c.composed);
        EXPECT_EQ(asked, c.asked);
        // Discards this round's messages so that they do not pile up over the cases.
        pc.prompts.take();
    }
}

TEST_F(ImportRun, ARowWithoutNameIsSkippedUncountedAndAllRefusedStillRenumbers) {
    // The numbers 3 and 5 run against the order of the names, which makes the renumbering visible:
    // Abril goes from 5 to 10 and Zoe from 3 to 11.
    samples::addEntry(competition, {"Zoe", "Junior", "", {}, false, {{"Licencia", 8}, {"Dorsal", 3}}});
    samples::addEntry(competition, {"Abril", "Junior", "", {}, false, {{"Licencia", 9}, {"Dorsal", 5}}});
    pc.prompts.answer(Answer::Yes); // Keep showing the duplicate codes.
    // Codes 8 and 9 are already in the competition and are refused. The rows 20 and 21 have an
    // empty and a missing name; they count neither as written nor as refused.
    const ImportOutcome outcome =
        import({{qint64(8), "Zoe"}, {qint64(20), ""}, {qint64(21), Value()}, {qint64(9), "Abril"}});
    EXPECT_TRUE(outcome.ran);
    EXPECT_EQ(outcome.written, 0);
    EXPECT_EQ(outcome.refused, 2);
    EXPECT_EQ(entries("Dorsal, Cognoms"), "10|Abril 11|Zoe")
        << "Renumbered, by name as the order by number is";
    const std::vector<Message> shown = pc.prompts.take();
    // The first code message, the question answered Yes, the second code message and the summary:
    // after a Yes the question does not come again.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back().text,
              "Registered 0 gymnasts - groups.\t\nNot registered 2 gymnasts because they "
              "are already present in this competition; or there are duplicated code numbers.");
}

TEST_F(ImportRun, ALongerFederationIsCutToFourCapitals) {
    notAdded();
    import({{qint64(1), "Anna", "", "", "", "Catalana"}, { qint64(2), "Berta", "", "", "", "fcg" }});
    // "Catalana" is cut to four letters and capitalised as "CATA", while "fcg" is short enough to
    // stay as it was written.
    EXPECT_EQ(entries("Cognoms, Fed"), "Anna|CATA Berta|fcg");
}

TEST_F(ImportRun, WritesTheMasterValuesOfChoicesZeroFiveAndSixForUnmappedFields) {
    master(40, "Abril", "Puig", "Reus", "Junior", "Senior");
    // Leaves just the name and the surnames mapped, so any other value in the entry must have come
    // from the master record.
    for (Field field : {Field::Code, Field::Team, Field::Institution, Field::Federation, Field::Category,
                        Field::Born, Field::NoTeam, Field::Group})
        mapping.columns[size_t(field)] = "";
    const struct {
        Choice choice;
        // With the master code alone, the other columns stay missing. The two category choices
        // fill them in and differ just in the category; the master's club "Reus" serves as both
        // team and institution.
        const char* written;
    } cases[] = {
        {Choice::MasterCode, "40|Puig, Abril|-|-|-|-|-"},
        {Choice::MasterFirstCategory, "40|Puig, Abril|Reus|Reus|FCG|Junior|2010-02-03"},
        {Choice::MasterSecondCategory, "40|Puig, Abril|Reus|Reus|FCG|Senior|2010-02-03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.choice));
        competition.execute("DELETE FROM gim");
        dialog.choices.push_back(c.choice);
        EXPECT_EQ(import({{Value(), "Abril", "Puig"}}).written, 1);
        EXPECT_EQ(entries("Licencia, Cognoms, Club, Institucio, Fed, Categoria, Dataneix"), c.written);
        pc.prompts.take();
    }
}

TEST_F(ImportRun, ACodeHeldByTheTimeOfWritingIsCountedNotRegistered) {
    master(40, "Abril", "Puig", "Reus", "Junior", std::nullopt);
    samples::addEntry(competition, {"Abril P.", "Junior", "", {}, false, {{"Licencia", 40}}});
    // While a question is on the screen, another computer enters the code of the row.
    pc.prompts.answer(Answer::No, [&] {
        EXPECT_FALSE(competition.inTransaction());
        samples::addEntry(competition, {"Berta", "Junior", "", {}, false, {{"Licencia", 55}}});
    });
    const ImportOutcome outcome = import({{qint64(55), "Berta", "Vila"}, {qint64(56), "Carla", "Roig"}});
    EXPECT_EQ(outcome.written, 1);
    EXPECT_EQ(outcome.refused, 1);
    // One 55 is in the list: the entry made by the other computer, not the imported row.
    EXPECT_EQ(entries("Licencia"), "40 55 56");
    EXPECT_TRUE(summary().contains("Not registered 1"));

    // A master-list code that an entry holds already is refused too.
    mapping.columns[size_t(Field::Code)] = "";
    // The row has no code of its own; the choice gives it 40 from the master list, which "Abril
    // P." already holds. Codes obtained through the dialog must pass the same check as those read
    // from the source.
    dialog.choices = {Choice::MasterCode};
    const ImportOutcome master = import({{Value(), "Abril", "Puig"}});
    EXPECT_EQ(master.written, 0);
    EXPECT_EQ(master.refused, 1);
    EXPECT_EQ(entries("Licencia"), "40 55 56");
}

TEST_F(ImportRun, AnEntryAddedThroughTheRecordCardTakesItsNamesAndTheRowsInstitution) {
    // Plays a user who changes the offer before saving, with a new code, a longer surname and
    // another club, so that the entry shows which values were taken from the card.
    card = [](const CardGymnast& offer) {
        CardGymnast stored = offer;
        stored.licencia = 90;
        stored.Cognom1 = "Puig Soler";
        stored.Club = "Reus Club";
        return stored;
    };
    nameFormat = {" 2 - Name", "11 - Blank Space ", " 5 - First Last name"};
    pc.prompts.answer(Answer::Yes); // Add those not in the list.
    import({{ Value(), "Anna", "Puig", "", "Reus" }});
    // The code 90 and the team "Reus Club" come from the card, but the institution remains the
    // row's own "Reus".
    EXPECT_EQ(entries("Licencia, Cognoms, Club, Institucio"), "90|Anna Puig|Reus Club|Reus");
}

TEST_F(ImportRun, ReadsTheFixedColumnsOfJet3AndJet4TablesWhateverTheirTypes) {
    // Among them a memo that feeds nothing.
    AccessTable exchange{
        "Import",
        {{"Code Brivol", AccessType::Text},
         {"Name", AccessType::Text},
         {"Notes", AccessType::Memo},
         {"Born", AccessType::Text},
         {"No team", AccessType::Integer}},
        {{"1042", "Anna", "a note", "2011-02-03", 1}, {"abc", "Berta", Value(), "no date", 0}}};
    // Clears the mapping set by the fixture, so the fields not named below have no column at all.
    mapping = {};
    mapping.columns[size_t(Field::Code)] = "Code Brivol";
    // Written in lower case although the column is "Name": columns are found regardless of case.
    mapping.columns[size_t(Field::Name)] = "name";
    mapping.columns[size_t(Field::Born)] = "Born";
    mapping.columns[size_t(Field::NoTeam)] = "No team";
    // Writes the same table in both file versions; the result must not depend on the version.
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version);
        competition.execute("DELETE FROM gim");
        const QString path = pc.path(QString("exchange%1.mdb").arg(version));
        writeAccessFile(path, {version, "", {exchange}});
        notAdded();
        const ImportOutcome outcome = import(openSource(path, reading), "Import");
        EXPECT_EQ(outcome.written, 2);
        EXPECT_EQ(entries("Licencia, Cognoms, Dataneix, NoEquip"), "1042|Anna|2011-02-03|-1 -|Berta|-|0")
            << "A text that is no code or no date reads as missing";
        pc.prompts.take();
    }
}

TEST_F(ImportRun, ImportsTheEntriesOfAnotherCompetitionByTheFixedColumnsOfGim) {
    const QString other = pc.path("Other.mdb");
    samples::createCompetition(other, competition.access(), [](Database& file) {
        samples::addEntry(file, {"Puig, Anna",
                                 "Junior",
                                 "Reus A",
                                 {},
                                 false,
                                 {{"Licencia", 7},
                                  {"Institucio", "Reus"},
                                  {"Fed", "FCG"},
                                  {"Dataneix", QDate(2011, 2, 3)},
                                  {"NoEquip", true}}});
        samples::addEntry(file, {"Conjunt Reus", "Junior", "Reus", {}, true});
    });
    // In the order of the fields. The surnames have no column, since `cognoms` in `gim` already
    // holds the whole name and is mapped as the name. The mixed letter case again must not matter.
    const QStringList gim{"Licencia", "cognoms",   "",         "club",    "institucio",
                          "fed",      "categoria", "dataneix", "noequip", "Conjunt"};
    for (int field = 0; field < fieldCount; ++field)
        mapping.columns[size_t(field)] = gim[field];
    notAdded();
    const Source source = openSource(other, reading);
    // Later checks make sense just if the file was recognised as a competition, hence the
    // assertion that stops the test.
    ASSERT_EQ(source.kind, SourceKind::Ours);
    EXPECT_EQ(import(source, "gim").written, 2);
    EXPECT_EQ(entries("Licencia, Cognoms, Club, Institucio, Fed, Categoria, Dataneix, NoEquip, Conjunt"),
              "-|Conjunt Reus|Reus|-|-|Junior|-|0|-1 7|Puig, Anna|Reus A|Reus|FCG|Junior|2011-02-03|-1|0");
    // A gymnast and a group came in, so the composition has to cover both.
    EXPECT_EQ(pc.state().Composicio, Composition::Both);
}

TEST_F(ImportRun, WritesNothingWhenTheTableCannotBeReadOrTheReaderFails) {
    samples::addEntry(competition, {"Zoe", "Junior", "", {}, false, {{"Dorsal", 3}}});
    const Source plain = plainSource({{qint64(1), "Anna"}});
    // Gives the kind of the source error, or nothing if the import went through. Other exceptions
    // pass on and fail the test.
    const auto failure = [&](const Source& source, const QString& table) -> std::optional<SourceError::Kind> {
        try {
            import(source, table);
        } catch (const SourceError& error) {
            return error.kind();
        }
        return std::nullopt;
    };
    EXPECT_EQ(failure(plain, "Absent"), SourceError::Kind::UnreadableTable);
    {
        DatabaseAccess access;
        access.unencrypted = true;
        // Removes the table after the source was opened, so the error arises during the import and
        // not on opening.
        Database::open(plain.path, access).execute("DROP TABLE Llista");
    }
    EXPECT_EQ(failure(plain, "Llista"), SourceError::Kind::UnreadableTable);

    const QString path = pc.path("damaged.mdb");
    writeAccessFile(path, {1, "", {{"Import", {{"Name", AccessType::Text}}, {{"Anna"}}}}});
    // Opened with the working reader; the crashing one is set further down, so that the failure
    // hits the reading of the rows.
    const Source access = openSource(path, reading);
    const QString crashing = pc.path("reader.sh");
    QFile script(crashing);
    ASSERT_TRUE(script.open(QFile::WriteOnly));
    // The script delivers a heading and one valid row, and then kills itself. Rows already
    // received must be discarded when the reader does not end properly.
    script.write("#!/bin/sh\nprintf 'H\\tName\\nR\\tAnna\\n'; kill -SEGV $$\n");
    // Closing writes out the buffer; besides, Linux refuses to run a file that is still open for
    // writing.
    script.close();
    QFile::setPermissions(crashing, QFile::ReadOwner | QFile::ExeOwner);
    reading.reader = crashing;
    EXPECT_EQ(failure(access, "Import"), SourceError::Kind::Damaged);

    // Zoe keeps number 3. A run that refuses all its rows still renumbers, but one that fails must
    // leave the competition as it was, without even a summary.
    EXPECT_EQ(entries("Dorsal, Cognoms"), "3|Zoe") << "Nothing written, nothing renumbered";
    EXPECT_TRUE(pc.prompts.take().empty());
}

} // namespace
} // namespace brivol::importing
