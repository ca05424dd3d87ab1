/*
 * Covers the seating of judges on panels, by hand, by draw and through the judges window. seat()
 * fills the table from a short text and remembers the row keys, the functions under test return a
 * message when they refuse, and seats() reads the result back in the same notation. A refusal must
 * leave the seats as they were.
 */
#include "../competition_window_test.h"
#include "entries/staff/judge_draw.h"
#include "entries/staff/judges.h"
#include "entries/windows/staff/judges_window.h"

namespace brivol::entries {
namespace {

using namespace test;
using testing::HasSubstr;

// The refusal texts are compared in English, whatever language the names in the table were written
// in.
constexpr Language english = Language::English;

class Judges : public CompetitionWindowTest {
protected:
    /// Replaces the judges by one for each word: "1D-2" sits on rope as D-2, and "-" has no seat.
    void seat(const QString& seats) {
        file.execute("DELETE FROM Jutges");
        keys.clear();
        for (const QString& word : seats.split(' ', Qt::SkipEmptyParts)) {
            Fields fields{{"Nom", "Judge"}};
            // digitValue() is -1 for "-", so such a judge gets neither apparatus nor seat. A bare
            // "1" has an apparatus but a null seat.
            if (const int number = word.front().digitValue(); number >= 0) {
                fields.push_back({"NumAparell", number});
                fields.push_back({"Aparell", judgedApparatusName(english, number)});
                fields.push_back({"NumJut", Value(word.mid(1)).orNull()});
            }
            keys.push_back(file.insert("Jutges", fields));
        }
    }

    // Rows normally come in the order they were seated, matching the keys. After a draw the test
    // passes "1", which in SQL sorts by the first result column, because who got which seat is
    // random.
    QString seats(const QString& order = "RowKey") {
        return shown("SELECT NumAparell || ifnull(NumJut, '') FROM Jutges ORDER BY " + order);
    }

    std::vector<RowKey> keys;
};

TEST_F(Judges, PanelsStayNumberedWithoutGapsAndHoldFour) {
    using Change = std::variant<std::optional<Jury>, std::optional<int>>;
    const auto to = [](std::optional<int> apparatus) { return Change(apparatus); };
    const struct {
        const char* before;
        Change ofTheFirst;
        const char* after;
        // When the first judge leaves a panel, those behind her move up, so D-3 on rope becomes
        // D-2. Without a jury she keeps the apparatus but loses the number. Her apparatus can be
        // taken away only once she has no seat, and she needs an apparatus before she can get one.
        // A D panel with four judges refuses a fifth.
        const char* refusal = "";
    } cases[] = {
        {"1D-2 1D-1 1D-3 2D-1", to(2), "2D-2 1D-1 1D-2 2D-1"},
        {"1D-1 1D-2 1A-1", std::optional(Jury::A), "1A-2 1D-1 1A-1"},
        {"1D-1 1D-2", std::optional(Jury::D), "1D-1 1D-2"},
        {"1D-1 1D-2", to(1), "1D-1 1D-2"},
        {"1D-1 1D-2", std::optional<Jury>(), "1 1D-1"},
        {"1D-1", to({}), "1D-1"},
        {"1", to({}), "-"},
        {"-", std::optional(Jury::E), "-"},
        {"1J-1 1J-2", to(0), "0J-1 1J-1"},
        {"1J-1 2J-1", to(2), "1J-1 2J-1", "The apparatus of Hoop already has Judge assigned  ( J-1)."},
        {"1D-1 0D-1 0D-2 0D-3 0D-4", to(0), "1D-1 0D-1 0D-2 0D-3 0D-4",
         "The apparatus of (All) already has all the assigned judges."},
    };
    for (const auto& [before, change, after, refusal] : cases) {
        seat(before);
        const std::optional<Message> refused = change.index() == 0
                                                   ? ControlSdTipus(file, english, keys[0], get<0>(change))
                                                   : CdSDAparell(file, english, keys[0], get<1>(change));
        EXPECT_EQ(seats(), after) << before;
        // An accepted change returns no message, which compares as an empty text.
        EXPECT_EQ(refused.value_or(Message()).text, refusal) << before;
    }
}

TEST_F(Judges, ThoseWhoHaveGivenMarksKeepTheirSeats) {
    seat("0E-1 1E-1 2E-1 2D-1 2D-2 2J-1 2D-5 2D]1");
    const int ana = samples::addEntry(file, {"Ana"});
    // This is a mark from the first E judge on hoop. It counts only once the entry has a total,
    // which is set further down.
    samples::addSheet(file, ana, Apparatus::Aro, {{"E1", "08.000"}});
    prepareJudges(file, english);
    EXPECT_EQ(shown("SELECT count(*) FROM Jutges WHERE SiNoRes <> 0"), "0") << "nobody has a total yet";

    file.execute("UPDATE gim SET Total = ' 08.000'");
    prepareJudges(file, Language::Catalan);
    // The seat E-1 for all apparatus is marked together with E-1 on hoop, since either could have
    // given the mark; E-1 on rope is not. The names are rewritten in the language passed.
    EXPECT_EQ(shown("SELECT Aparell, NumJut FROM Jutges WHERE SiNoRes <> 0"),
              "(Tots)|E-1 " + judgedApparatusName(Language::Catalan, 2) + "|E-1");
    EXPECT_TRUE(ControlSdTipus(file, english, keys[2], Jury::A));
    EXPECT_TRUE(CdSDAparell(file, english, keys[2], 3));
    EXPECT_TRUE(SortejarJutgesses(file, english, {true, true, true}, pc.station.random()));
    // Four are asked for and three go: the judge with marks stays. D-2 then moves up to D-1.
    EXPECT_THAT(deleteJudges(file, {keys[2], keys[3], keys[6], keys[7]}), testing::SizeIs(3));
    EXPECT_EQ(seats(), "0E-1 1E-1 2E-1 2D-1 2J-1");
}

TEST_F(Judges, TheDrawFillsTheSeatsOrChangesNothing) {
    const auto unseated = [](int count) { return QString("- ").repeated(count); };
    const struct {
        QString before;
        JudgeDrawOptions options;
        const char* after;
        const char* refusal = nullptr;
    } cases[] = {
        {unseated(7), {}, "1J-1 1J-2 2J-1 3J-1 4J-1 5J-1 6J-1"},
        {"1J-1 1J-2 1J-3 - - -", {}, "1J-1 1J-2 1J-3 2J-1 3J-1 4J-1"},
        {"1E-1 1E-2 2E-1 3E-1 4E-1 5E-1 5E-2 6E-2 - - -",
         {true, true},
         "1E-1 1E-2 2E-1 2E-2 3E-1 3E-2 4E-1 4E-2 5E-1 5E-2 6E-2"},
        {"1L-1 2T-1 3E-2 1D-1 1J-1 2E-1 - - -",
         {true, false, true},
         "1E-1 1L-1 2E-1 2T-1 3E-1 3E-2 4E-1 5E-1 6E-1"},
        {"1D-1", {}, "", "already designated"},
        {unseated(37), {false, false, true}, "", "more than enough 1 judges"},
        {unseated(50), {}, "", "more than enough 2 judges"},
        {unseated(8), {false, false, true}, "", "Missing 4 judges"},
        {unseated(6), {true, true, true}, "", "Missing 6 judges"},
        {unseated(4), {true}, "", "Missing 2 judges"},
    };
    for (const auto& [before, options, after, refusal] : cases) {
        seat(before);
        // Taken before the draw, so that a refused draw can be compared with it.
        const QString untouched = seats("1");
        const std::optional<Message> refused = SortejarJutgesses(file, english, options, pc.station.random());
        EXPECT_EQ(seats("1"), refusal ? untouched : after) << qPrintable(before);
        EXPECT_THAT(refused.value_or(Message()).text.toStdString(), HasSubstr(refusal ? refusal : ""));
    }
}

TEST_F(Judges, AreTypedSeatedAndCountedOnClosing) {
    // Licence 7 can be called up by number. Licence 8 has Rit set to false and is reported as
    // unknown, although the row exists.
    general.insert(
        "Jutges",
        {{"Licencia", 7}, {"Jutges", "Rosa"}, {"Fed", "CAT"}, {"Federacio", "Catalunya"}, {"Rit", true}});
    general.insert("Jutges", {{"Licencia", 8}, {"Jutges", "Pere"}, {"Rit", false}});
    play(Form14(desktop), [&](QWidget& window) {
        type(window, "7\n1");
        press(window, Qt::Key_Right);
        type(window, "d");
        press(window, Qt::CTRL | Qt::Key_A);
        type(window, "8\n");
        EXPECT_EQ(pc.prompts.takeText(), "There is no Judge with this code number.");
        press(window, Qt::Key_Escape);
        // The apostrophe is not accepted, so the name is stored as OHara.
        type(window, "O'Hara\t\t");
        press(window, Qt::Key_F4);
        press(window, Qt::Key_Down);
        type(window, "\n");
        type(window, "1\tD");
        EXPECT_EQ(shown("SELECT Nom, Fed, Club, Aparell, NumJut, TipusCom FROM Jutges"),
                  "Rosa|CAT|Catalunya|Rope|D-1|1 OHara|-|-|Rope|D-2|1");

        press(window, Qt::Key_Up);
        pc.prompts.answer(Answer::Yes);
        press(window, Qt::CTRL | Qt::Key_E);
        EXPECT_EQ(pc.prompts.takeText(), "Are you sure you want to delete the judge ROSA ?.");
        // With Rosa gone, the judge behind her moves up from D-2 to D-1, and the window shows it
        // at once.
        EXPECT_EQ(find<ui::Grid>(window, "SgJut").text(0, 3), "D-1");
        press(window, Qt::CTRL | Qt::Key_S);
    });
    // Rope has a judge, so it is the one apparatus that the warning on closing does not name.
    EXPECT_EQ(
        pc.prompts.takeText(),
        "Expert judges of the apparatuses of CLUBS, RIBBON, HANDSFREE, HOOP, BALL have not been assigned.");
    EXPECT_EQ(pc.state().NumJutges[Apparatus::Corda][Jury::D], 1);
    EXPECT_EQ(pc.state().PeticioOrganitzador, OrganizerRequest::ShowScores);
}

TEST_F(Judges, SecondExpertsAreDrawnOnlyWithTheFirst) {
    seat("- - - - - -");
    play(Form14(desktop), [&](QWidget& window) {
        modals.expect("Form24", [&](QWidget& draw) {
            // The second expert cannot be ticked while the first is off; the click brings only a
            // message.
            click(draw, "ChCtc");
            EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("expert nº 2"));
            click(draw, "ChExe");
            click(draw, "ChCtc");
            click(draw, "BtSorteig");
            // Two experts on six apparatus need 12 judges, and there are 6.
            EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("Missing 6"));
            // Switching off the first expert clears the second too, so switching it on again
            // leaves one per apparatus, which six judges can fill.
            click(draw, "ChExe");
            EXPECT_FALSE(find<QCheckBox>(draw, "ChCtc").isChecked());
            click(draw, "ChExe");
            click(draw, "BtSorteig");
        });
        trigger(window, "StJutges(4)");
        EXPECT_EQ(find<ui::Grid>(window, "SgJut").text(5, 3), "E-1");
        trigger(window, "StJutges(5)");
    });
    EXPECT_TRUE(pc.state().HiHaJutges);
}

} // namespace
} // namespace brivol::entries
