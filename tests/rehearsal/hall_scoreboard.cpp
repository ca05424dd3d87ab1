/*
 * Runs a hall scoreboard as a process of its own, records what it reports and judges that record
 * against the competition file. Reports come in through the process's callback and are sorted by
 * event: scores shown, category lists, the account and lock messages. The expectations judge what
 * has been recorded so far, so those on the account and the lists belong after the process has
 * ended.
 */
#include "hall_scoreboard.h"

#include "scoreboard/score_pane.h"

#include <gtest/gtest.h>

namespace brivol::rehearsal {

ShownScore scorePaneOf(Database& competition, int Num, int Aparell) {
    const Transaction read(competition, Transaction::Mode::Read);
    const std::optional<Row> sheet =
        competition.queryRow("SELECT * FROM Rot WHERE Num = ? AND Aparell = ?", {Num, Aparell});
    // A missing sheet gives four empty texts. Such a value matches no recorded score, since a
    // report with an empty LbPunts is not kept.
    if (!sheet)
        return {Num, Aparell};
    const scoreboard::ScoreTexts texts = scoreboard::scoreTexts(*sheet, {});
    return {Num, Aparell, texts.LbPunts, texts.LbExe, texts.LbJut, texts.LbEle};
}

HallScoreboard::HallScoreboard(const QString& home) : process(home) {
    // Both callbacks keep this object's address, so it must not be copied or moved while the
    // process can still report.
    process.onReport = std::bind_front(&HallScoreboard::hear, this);
    process.onEnd = [this](bool sound) { EXPECT_TRUE(sound) << process.output(); };
}

void HallScoreboard::start(const QString& file) {
    process.start(file, {"scoreboard"});
}

void HallScoreboard::hear(const QString& event, const QString& detail) {
    // The listener runs first: on "showing" it still finds `showing` false.
    overhear(event, detail);
    if (event == "showing") {
        showing = true;
    } else if (event == "shown") {
        // "14|1|22.500|5.000|9.000|8.500|1" gives Num 14, Aparell 1 and the four texts; the
        // seventh field is dropped.
        const QStringList texts = detail.split(u'|');
        // Before any look-up the pane shows no sheet.
        if (texts.size() == 7 && texts[0].toInt() != 0 && !texts[2].isEmpty())
            m_shown.push_back({texts[0].toInt(), texts[1].toInt(), texts[2], texts[3], texts[4], texts[5]});
    } else if (event == "account") {
        m_account = detail;
    } else if (event == "listed") {
        // "Junior:14 1 45.700,11 2 45.000" files two rows under Junior; a later list of the same
        // category replaces them.
        m_lists[detail.section(u':', 0, 0)] = detail.section(u':', 1).split(u',', Qt::SkipEmptyParts);
    } else if (event == "locked" && !showing) {
        // The computers of a round open the file at once, and each derives the file's key under its lock: on
        // a loaded machine an opening may wait longer than the program does, and the operator opens it again.
        ++m_lockedOpening;
    } else if (event == "message" || event == "locked") {
        ADD_FAILURE() << "The scoreboard: " << qPrintable(detail);
    }
}

void HallScoreboard::expectShownHeld(const std::function<bool(const ShownScore&)>& held) const {
    int faults = 0;
    for (const ShownScore& shown : m_shown) {
        // Ten mismatches are printed; from the eleventh on they are passed over, the test having
        // failed already.
        if (held(shown) || ++faults > 10)
            continue;
        ADD_FAILURE() << "The scoreboard showed what the file never held: gymnast " << shown.Num
                      << ", apparatus " << shown.Aparell << ": " << qPrintable(shown.LbPunts) << " (D "
                      << qPrintable(shown.LbExe) << ", A " << qPrintable(shown.LbJut) << ", E "
                      << qPrintable(shown.LbEle) << ')';
    }
}

int HallScoreboard::figure(const QString& name) const {
    // In "awaited 5 required 5" the word after "required" is read, giving 5. An absent name gives
    // -1, so an expected 0 then fails.
    const QStringList words = m_account.split(u' ');
    const qsizetype at = words.indexOf(name);
    return at < 0 ? -1 : words.value(at + 1).toInt();
}

void HallScoreboard::expectEveryAwaitedScoreShown() const {
    ASSERT_FALSE(m_account.isEmpty()) << "The scoreboard gave no account";
    EXPECT_EQ(figure("missing"), 0) << "Scores that the scoreboard did not show: " << qPrintable(m_account);
    EXPECT_EQ(figure("required"), figure("awaited")) << "Awaited scores never validated";
    EXPECT_EQ(figure("shownBefore"), 0) << "Shown although validated before it followed";
    EXPECT_EQ(figure("outOfOrder"), 0) << "Shown ahead of a score validated earlier in the order of passage";
}

void HallScoreboard::expectListsRanked(Database& competition) const {
    const Transaction read(competition, Transaction::Mode::Read);
    const QStringList categories =
        competition.queryTexts("SELECT DISTINCT Categoria FROM gim WHERE Total IS NOT NULL AND Total <> ''");
    EXPECT_EQ(m_lists.size(), size_t(categories.size())) << "Not every category was listed";
    for (const QString& category : categories) {
        QStringList ranked;
        for (const Row& entry : competition.query(
                 "SELECT Dorsal, RanTot, Total FROM gim WHERE Categoria = ? AND Total <> ''", {category}))
            ranked << QString("%1 %2 %3")
                          .arg(entry["Dorsal"].toInt())
                          .arg(entry["RanTot"].toInt())
                          .arg(entry["Total"].toScore().value_or(Score()).format(1, 3));
        QStringList listed;
        for (const QString& row : m_lists.contains(category) ? m_lists.at(category) : QStringList())
            listed << QString("%1 %2 %3")
                          .arg(row.section(u' ', 0, 0), row.section(u' ', 1, 1))
                          .arg(Score::parse(row.section(u' ', 2)).value_or(Score()).format(1, 3));
        // Both sides are sorted as text, so the order of the rows is not compared, but the place
        // inside each row is. A row listed twice still makes a difference, since duplicates are
        // kept.
        ranked.sort();
        listed.sort();
        EXPECT_EQ(listed, ranked) << "The scoreboard's list of " << qPrintable(category);
    }
}

} // namespace brivol::rehearsal
