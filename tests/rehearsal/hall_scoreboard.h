#pragma once

// The scoreboard of a rehearsal: a computer whose scoreboard follows the file by itself, as the hall sees it.

#include "computer_process.h"
#include "data/database.h"

#include <map>
#include <set>
#include <tuple>

namespace brivol::rehearsal {

/// What the score pane showed once.
struct ShownScore {
    int Num = 0;
    int Aparell = 0;
    QString LbPunts, LbExe, LbJut, LbEle; ///< The rank is left aside: a later ranking may move it.

    bool operator==(const ShownScore&) const = default;
    bool operator<(const ShownScore& other) const {
        return std::tie(Num, Aparell, LbPunts, LbExe, LbJut, LbEle) <
               std::tie(other.Num, other.Aparell, other.LbPunts, other.LbExe, other.LbJut, other.LbEle);
    }
};

/// The score pane's texts, but the rank, for the sheet `Num` on `Aparell` as `competition` holds it now.
/// Throws DatabaseError.
ShownScore scorePaneOf(Database& competition, int Num, int Aparell);

class HallScoreboard {
public:
    explicit HallScoreboard(const QString& home);

    void start(const QString& file);
    /// Once every other computer has ended: it shows what is left, then its lists, and ends.
    void finish() { process.tell("end"); }

    /// Every score that it showed is one that `held` says the file has held for that sheet, with its marks.
    void expectShownHeld(const std::function<bool(const ShownScore&)>& held) const;
    /// Each category's list is as a fresh ranking of `competition` gives: the places and totals that its
    /// entries hold, every entry with a total listed once.
    void expectListsRanked(Database& competition) const;
    /// How many scores it showed.
    int scoresShown() const { return int(m_shown.size()); }
    /// It showed, one at a time, every score validated once it followed the file, and those only: one that
    /// was validated before it built its list of those to await is not its to show. None was passed over
    /// for one later in the order of passage while it was validated already.
    void expectEveryAwaitedScoreShown() const;
    /// Its own account of that: "awaited A required R shown S missing M lost L left F opening O before B
    /// shownOpening P shownBefore X failedTicks T outOfOrder U hidden H first ...".
    const QString& account() const { return m_account; }
    /// A figure of that account.
    int figure(const QString& name) const;
    /// The lock messages that its opening of the file met, each followed by another try; any other message
    /// fails the round.
    int lockedOpening() const { return m_lockedOpening; }

    ComputerProcess process;
    /// Told of each report that it makes, beside its own account.
    std::function<void(const QString& event, const QString& detail)> overhear = [](auto&&...) {};
    /// Whether it has shown the scoreboard and follows the file.
    bool showing = false;

private:
    void hear(const QString& event, const QString& detail);

    std::vector<ShownScore> m_shown;
    std::map<QString, QStringList> m_lists; ///< By category: "Dorsal place score".
    QString m_account;
    int m_lockedOpening = 0;
};

} // namespace brivol::rehearsal
