/*
 * Runs verifyResults over a small competition built afresh for each test and compares the database
 * and the returned Verification with exact texts. Entries live in the table gim and sheets in Rot,
 * so a test stores both, runs the check through the fixture and then reads columns of gim back.
 * The run writes team penalties first, lets the scores follow the sheets and rebuilds the totals,
 * and the cases pin what is stored as well as what is counted as rewritten. Other tests cover the
 * switches read from the settings, the wording of the lines and the running sums.
 */
#include "importing/verification.h"
#include "samples/sample_entries.h"
#include "support/test_computer.h"

#include <gtest/gtest.h>

namespace brivol::importing {
namespace {

using enum Apparatus;

class Verify : public testing::Test {
protected:
    // Overwrites just these two flags, so an apparatus that a test turns off in switches.served
    // stays off for this run and later ones.
    Verification run(bool HiHaRotacions = true, bool HiHaJutges = true) {
        switches.HiHaRotacions = HiHaRotacions;
        switches.HiHaJutges = HiHaJutges;
        return verifyResults(file, switches);
    }
    /// A field of every entry, in number order, with "-" for Null.
    QString column(const QString& field) {
        QStringList texts;
        // The brackets make stored spaces and an empty text visible: " 12.000" reads "[ 12.000]",
        // and an empty text would read "[]", apart from the "-" of Null. SQL cannot bind a column
        // name as a parameter, so it is joined into the statement.
        for (const Row& row : file.query("SELECT " + field + " FROM gim ORDER BY Dorsal"))
            texts << (row[0].isNull() ? QString("-") : '[' + row[0].toText() + ']');
        return texts.join(' ');
    }
    // Keeps the order in which the check listed them, so comparing this text pins the order too;
    // nothing missing gives an empty text.
    static QString numbers(const ApparatusCheck& check) {
        QStringList listed;
        for (const MissingResult& missing : check.missing)
            listed << QString::number(missing.Num);
        return listed.join(' ');
    }

    // Declared before file, which is initialised from it and refers to the competition it made.
    test::TestComputer pc;
    Database& file = pc.newCompetition();
    VerificationSwitches switches;
};

// A readable sheet replaces the score, an empty one clears it, and one without a valid score
// leaves it alone. The last two both list the gymnast, so being listed does not tell whether the
// score was cleared.
TEST_F(Verify, ScoresFollowTheSheetsTextAsStored) {
    struct Case {
        const char* stored; // Null when empty
        Value sheet;
        const char* expected;
        // Rewrites of Aro alone; the one for the total is added after the run.
        int counted;
        bool listed;
    };
    const Case cases[] = {
        {"09.500", "9.500", "[9.500]", 1, false},   // exact texts: a different form is copied
        {"09.500", "09.500", "[09.500]", 0, false}, // nothing to write
        {"09.500", Value(), "-", 0, true},          // a sheet without total clears, uncounted
        {"09.500", "", "-", 0, true},
        {"", "08.000", "[08.000]", 1, false},
        {"09.500", "abc", "[09.500]", 0, true}, // no score: listed, and the score stays
        {"09.500", "250.000", "[09.500]", 0, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.stored) + " against " + each.sheet.toText().toStdString());
        // Sheets must go with the entries: a leftover row of the previous case would add a second
        // field to column() or a second sheet to the check.
        file.execute("DELETE FROM gim");
        file.execute("DELETE FROM Rot");
        const int ana =
            samples::addEntry(file, {"Ana",
                                     "Junior",
                                     "Reus",
                                     {},
                                     false,
                                     {{"Aro", Value(QString(each.stored)).orNull()}, {"Pilota", "05.000"}}});
        // Pilota gets no sheet, so its 05.000 stays and leaves something to add up even when Aro
        // is cleared.
        samples::addSheet(file, ana, Aro, {{"TOTAL", each.sheet}});
        const Verification done = run();
        EXPECT_EQ(column("Aro"), each.expected);
        EXPECT_EQ(numbers(done.apparatus[Aro]), each.listed ? QString::number(ana) : "");
        const QString total = file.queryValue("SELECT Total FROM gim").toText();
        // The entry was stored without a total, so a text found now was written by this run and
        // adds one rewrite. In the first case that makes 1 for Aro plus 1 for the total.
        const bool totalChanged = total != QString();
        EXPECT_EQ(done.rewritten, each.counted + int(totalChanged));
    }
}

// Totals have three places before the point, filled with spaces: Ana's 05.250 and 50.000 give "
// 55.250". Her Aro score has no sheet behind it, yet it is neither cleared nor listed.
TEST_F(Verify, TotalsAreRebuiltForEveryGymnastMetTheLastOneToo) {
    samples::addEntry(file, {"Ana", "Junior", "Reus", {}, false, {{"Aro", "05.250"}, {"Total", " 99.000"}}});
    samples::addEntry(file, {"Bea", "Junior", "Reus", {}, false, {{"Aro", "47.125"}}});
    samples::addEntry(file, {"Cris", "Junior", "Reus", {}, false, {{"Aro", "0"}, {"Total", "5"}}});
    samples::addEntry(file, {"Dora", "Junior", "Reus", {}, false, {{"Total", " 12.000"}}});
    samples::addEntry(file, {"Eva", "Junior", "Reus", {}, false, {{"Total", " 12.000"}}}); // no sheet
    // Eva, the fifth entry, gets no sheet, so her 12.000 must stay although no score supports it.
    // Dora has the same stale total but a sheet, and ends at 50.000.
    for (const int Num : {1, 2, 3, 4})
        samples::addSheet(file, Num, Pilota, {{"TOTAL", "50.000"}});
    samples::addSheet(file, 9, Aro, {{"TOTAL", "09.000"}}); // nobody's number

    const Verification done = run();
    EXPECT_EQ(column("Total"), "[ 55.250] [ 97.125] [ 50.000] [ 50.000] [ 12.000]");
    // Four Pilota scores and four totals; the sheet of number 9 matches no entry and adds nothing.
    EXPECT_EQ(done.rewritten, 4 + 4);
    EXPECT_EQ(numbers(done.apparatus[Aro]), "");

    // Nothing is left to put right.
    EXPECT_EQ(run().rewritten, 0);
}

TEST_F(Verify, OfEntriesThatShareANumberTheFirstStoredFollowsTheSheets) {
    const int ana = samples::addEntry(file, {"Ana", "Junior", "Reus", {}, false, {{"Aro", "05.000"}}});
    const int bea = samples::addEntry(file, {"Bea", "Junior", "Reus", {}, false, {{"Aro", "05.000"}}});
    samples::addEntry(file, {"Cris", "Junior", "Reus", {}, false, {{"Aro", "05.000"}}});
    // Cris is stored last and then takes Ana's number, so two rows answer to one sheet. Ana's row
    // gets the 08.000 and Cris keeps her 05.000.
    file.execute("UPDATE gim SET Dorsal = ? WHERE Cognoms = 'Cris'", {ana});
    // The sheets are stored against the order of the entries, so the match has to go by number and
    // not by position.
    samples::addSheet(file, bea, Aro, {{"TOTAL", "07.000"}});
    samples::addSheet(file, ana, Aro, {{"TOTAL", "08.000"}});

    run();
    QStringList scores;
    // Dorsal is no longer unique here and would leave the order of Ana and Cris open; RowKey gives
    // the order of storing.
    for (const Row& row : file.query("SELECT Aro FROM gim ORDER BY RowKey"))
        scores << row[0].toText();
    EXPECT_EQ(scores.join(' '), "08.000 07.000 05.000");
}

// One Masses sheet carries two scores: TOTAL goes to Masses, Total2 to Salt2, and TotalSalt
// becomes their mean, (8 + 9) / 2 = 8.5. A sheet with neither clears the three columns and lists
// the gymnast.
TEST_F(Verify, ClubsFollowBothAttemptsAndRebuildTheirResult) {
    const int ana = samples::addEntry(file, {"Ana", "Junior", "Reus", {}, false, {{"Salt1", "08.000"}}});
    const int bea =
        samples::addEntry(file, {"Bea",
                                 "Junior",
                                 "Reus",
                                 {},
                                 false,
                                 {{"Masses", "07.000"}, {"Salt2", "07.000"}, {"TotalSalt", "07.000"}}});
    samples::addSheet(file, ana, Masses, {{"TOTAL", "08.000"}, {"Total2", "09.000"}});
    samples::addSheet(file, bea, Masses);

    const Verification done = run();
    EXPECT_EQ(column("Masses"), "[08.000] -");
    EXPECT_EQ(column("Salt2"), "[09.000] -");
    EXPECT_EQ(column("TotalSalt"), "[08.500] -");
    EXPECT_EQ(numbers(done.apparatus[Masses]), QString::number(bea));
    EXPECT_EQ(done.rewritten, 2 + 1); // both attempts of Ana and her total; clearing Bea is not counted
    EXPECT_EQ(done.rewrittenAttempts, 1);
}

// Two scores give their mean, and a single one stands alone whether the other is Null or empty. A
// decimal comma is accepted and the result padded, so "9,25" gives "09.250". Two zeros give "0",
// which is a score, unlike the Null of two absent attempts.
TEST_F(Verify, TwoAttemptResults) {
    EXPECT_EQ(twoAttemptResult("08.000", "09.000"), Value("08.500"));
    EXPECT_EQ(twoAttemptResult("08.000", Value()), Value("08.000"));
    EXPECT_EQ(twoAttemptResult("", "9,25"), Value("09.250"));
    EXPECT_EQ(twoAttemptResult("0", "0"), Value("0"));
    EXPECT_EQ(twoAttemptResult(Value(), ""), Value());
}

TEST_F(Verify, AnUnservedApparatusIsLeftAlone) {
    // Being unserved outweighs the sheet: its 09.000 is neither copied nor listed as missing.
    switches.served[Aro] = false;
    const int ana = samples::addEntry(file, {"Ana", "Junior", "Reus", {}, false, {{"Aro", "05.000"}}});
    samples::addSheet(file, ana, Aro, {{"TOTAL", "09.000"}});

    const Verification done = run();
    EXPECT_EQ(column("Aro"), "[05.000]");
    EXPECT_TRUE(done.apparatus[Aro].unserved);
    EXPECT_TRUE(done.apparatus[Aro].missing.empty());
    EXPECT_FALSE(done.apparatus[Pilota].unserved); // no row of it was met
}

// A plain conversion to a number would turn the empty text and "no" into 0 and hide those
// apparatuses as well. They stay served, as do the value 1 and the apparatuses without a setting.
TEST_F(Verify, OnlyTheNumberZeroLeavesAnApparatusOutOfTheCheck) {
    pc.settings.set("LlistatCompe/OcultarAro", "0");
    pc.settings.set("LlistatCompe/OcultarPilota", "");
    pc.settings.set("LlistatCompe/OcultarMaces", "no");
    pc.settings.set("LlistatCompe/OcultarCinta", 1);
    const VerificationSwitches read = verificationSwitches(pc.station);
    for (const Apparatus apparatus : allApparatus)
        EXPECT_EQ(read.served[apparatus], apparatus != Aro) << int(apparatus);
}

// The details listed are those of the sheet: the category expected is Senior, although the entry
// says Junior.
TEST_F(Verify, ASheetListedBearsItsOwnNamesWhetherFewOrManyAreListed) {
    for (const int listed : {1, 10}) {
        SCOPED_TRACE(listed);
        file.execute("DELETE FROM gim");
        file.execute("DELETE FROM Rot");
        std::vector<MissingResult> expected;
        for (int gymnast = 0; gymnast < 10; ++gymnast) {
            const QString name = "Gymnast " + QString::number(gymnast);
            const int number =
                samples::addEntry(file, {name, "Junior", "Reus", {}, false, {{"Aro", "05.000"}}});
            // The last ones are unreadable: with listed = 1 just gymnast 9, with 10 all of them.
            // The other sheets agree with the stored 05.000 and list nobody.
            const bool unread = gymnast >= 10 - listed;
            samples::addSheet(file, number, Aro,
                              {{"TOTAL", unread ? "abc" : "05.000"},
                               {"Nom", "Sheet " + name},
                               {"Club", "Club " + QString::number(gymnast)},
                               {"Categoria", "Senior"}});
            if (unread)
                expected.push_back({number, QString::number(number), "Sheet " + name,
                                    "Club " + QString::number(gymnast), "Senior"});
        }
        EXPECT_EQ(run().apparatus[Aro].missing, expected);
    }
}

// With either switch off the sheets' scores are not copied. In the first pass Bea is listed for
// having no stored Aro score, even though her sheet bears 09.000.
TEST_F(Verify, WithoutJudgesOrOrderNoScoreChanges) {
    const int ana = samples::addEntry(file, {"Ana", "Junior", "Reus", {}, false, {{"Aro", "05.000"}}});
    const int bea = samples::addEntry(file, {"Bea", "Junior", "Reus", {}, false, {{"Total", " 01.000"}}});
    samples::addSheet(file, ana, Aro, {{"TOTAL", "09.000"}});
    samples::addSheet(file, bea, Aro, {{"TOTAL", "09.000"}});

    Verification done = run(true, false);
    EXPECT_EQ(done.pass, VerificationPass::SheetListing);
    EXPECT_EQ(column("Aro"), "[05.000] -");
    EXPECT_EQ(numbers(done.apparatus[Aro]), QString::number(bea));
    // Totals are still rebuilt in this pass: Ana's follows her one score, and Bea, who has none,
    // loses the stale 01.000.
    EXPECT_EQ(column("Total"), "[ 05.000] -");

    // From the entries, each is listed under every served apparatus she has no score for.
    switches.served[Mans] = false;
    done = run(false, true);
    EXPECT_EQ(done.pass, VerificationPass::EntryListing);
    EXPECT_EQ(numbers(done.apparatus[Aro]), QString::number(bea));
    EXPECT_EQ(numbers(done.apparatus[Corda]), QString::number(ana) + ' ' + QString::number(bea));
    EXPECT_TRUE(done.apparatus[Mans].unserved);
    EXPECT_EQ(done.rewritten, 0);
}

// Both switches are off, so the penalties depend on neither. Girona's 0.5 is stored as 00.500, and
// Ana loses her 09.000 because Reus has no row in PenEquip.
TEST_F(Verify, TeamPenaltiesAreWrittenFirst) {
    samples::addEntry(file, {"Ana", "Junior", "Reus", {}, false, {{"PenEquip", "09.000"}}});
    samples::addEntry(file, {"Bea", "Junior", "Girona"});
    file.insert("PenEquip", {{"Club", "Girona"}, {"VarPen", "0.5"}});
    run(false, false);
    EXPECT_EQ(column("PenEquip"), "- [00.500]");
}

TEST_F(Verify, AFailureLeavesTheFileAsItWas) {
    const int ana = samples::addEntry(file, {"Ana", "Junior", "Reus", {}, false, {{"PenEquip", "09.000"}}});
    samples::addSheet(file, ana, Aro, {{"TOTAL", "09.000"}});
    // RAISE(ABORT) undoes just the failing statement, so the penalty cleared earlier in the run
    // comes back only if the whole check is one transaction. A temporary trigger belongs to the
    // connection that made it, so the check must write through file for it to fire.
    file.execute("CREATE TEMP TRIGGER late BEFORE UPDATE OF Aro ON gim BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_THROW(run(), DatabaseError);
    EXPECT_EQ(column("PenEquip"), "[09.000]");
    EXPECT_EQ(column("Aro"), "-");
}

TEST_F(Verify, LinesNameTheApparatusFirstOnlyInEnglish) {
    const MissingResult bea{2, "2", "Bea Puig", "Reus", "Junior"};
    EXPECT_EQ(missingLine(Language::English, Aro, bea), "HOOP APPARATUS MISSING : 2  BEA PUIG  REUS  JUNIOR");
    EXPECT_EQ(missingLine(Language::Catalan, Aro, bea),
              "FALTA L'APARELL DE CÈRCOL : 2  BEA PUIG  REUS  JUNIOR");
    EXPECT_EQ(summaryLine(Language::English, Mans, false), "HANDSFREE : NO GYMNAST MISSING");
    EXPECT_EQ(summaryLine(Language::English, Mans, true), "HANDSFREE : WITHOUT ACCESS");
}

// Each call adds to the sum already kept: 5 + 2 + 2 = 9. The second sum had no setting before and
// is written as 0.
TEST_F(Verify, CountsAddUpOnThisComputer) {
    pc.settings.set("LlistatCompe/VerificarErrorsTotal", "5");
    Verification done;
    done.rewritten = 2;
    addToRunningSums(pc.settings, done);
    addToRunningSums(pc.settings, done);
    EXPECT_EQ(pc.settings.text("LlistatCompe/VerificarErrorsTotal"), "9");
    EXPECT_EQ(pc.settings.text("LlistatCompe/VerificarErrorsTotalSalt"), "0");
}

} // namespace
} // namespace brivol::importing
