#pragma once

// The stages of each kind of tie, and the figures that they compare. For use inside this folder.

#include "ranking/entry_table.h"
#include "ranking/places.h"

#include <unordered_map>
#include <unordered_set>

namespace brivol::ranking {

/// The panel totals of the score sheets of some entries. Of two sheets for one exercise, the first counts.
class ScoreSheets {
public:
    struct Totals {
        Score execution;
        Score difficulty;
        bool operator==(const Totals&) const = default;
    };

    ScoreSheets() = default;
    ScoreSheets(Database& competition, const EntryList& entries) { read(competition, entries); }

    /// Reads every sheet of the file, in one pass over them.
    static ScoreSheets all(Database& competition);
    /// The same, or nothing when the file's sheets give all() exactly what they gave `earlier`, which all()
    /// read: ranking again with them would find what it found then.
    static std::optional<ScoreSheets> allUnlessAsBefore(Database& competition, const ScoreSheets& earlier);

    /// Adds the sheets of those `entries` whose numbers have not been read yet, in one pass. Not for sheets
    /// read by all().
    void read(Database& competition, const EntryList& entries);
    /// Zeros for an exercise without a sheet, or of an entry whose number has not been read.
    Totals of(const Entry& entry, Apparatus apparatus) const;
    /// The same for each of `apparatus`, her sheets found once.
    std::array<Totals, allApparatus.size()>
    of(const Entry& entry, const std::array<Apparatus, allApparatus.size()>& apparatus) const;
    /// Whether a sheet of hers has been read.
    bool hasAny(const Entry& entry) const { return find(entry) != nullptr; }
    /// The numbers of the sheets read, of any apparatus, that hold a result of no form of ours.
    const std::unordered_set<int>& unreadable() const { return m_unreadable; }
    /// Whether the two give the same totals and the same unreadable numbers.
    bool operator==(const ScoreSheets& other) const {
        return m_byKindAndNumber == other.m_byKindAndNumber && m_numbersRead == other.m_numbersRead &&
               m_unreadable == other.m_unreadable;
    }

private:
    using Sheets = PerApparatus<std::optional<Totals>>;
    /// What the totals take from one sheet, as its row gives them.
    struct Cells {
        qint64 execution = 0;
        qint64 difficulty = 0;
        int number = 0;
        int apparatus = 0;
        bool group = false;
        bool numbered = false;
        bool withExecution = false;
        bool withDifficulty = false;
        bool operator==(const Cells&) const = default;
    };

    /// Those of a row of the sheets' query, a Row or the values of a walk's row.
    template <typename Sheet>
    static Cells cellsOf(const Sheet& sheet);
    const Sheets* find(const Entry& entry) const;
    /// Takes in one sheet: the first read of an exercise is the one that counts.
    void add(const Row& sheet);
    void add(const Cells& sheet);
    /// Reads every sheet of the file as all() does; with `earlier`, nothing when they are those it read.
    static std::optional<ScoreSheets> walkAll(Database& competition, const ScoreSheets* earlier);

    std::array<std::unordered_map<int, Sheets>, 2> m_byKindAndNumber;
    std::unordered_set<int> m_numbersRead;
    std::unordered_set<int> m_unreadable;
    /// Those read by all(), in order; whether they are all that made these totals.
    std::vector<Cells> m_walked;
    bool m_walkedAll = false;
};

// Each tie-break refers to its arguments, which must outlive it.

/// On one apparatus: execution, then difficulty.
TieBreak DesempatarAparell(const EntryList& list, const ScoreSheets& sheets, Apparatus apparatus);

/// All-around: the two best scores, then execution and difficulty on the three and the two best apparatus.
/// A list without any score sheet compares scores only.
TieBreak DesempatarTotal(const EntryList& list, const ScoreSheets& sheets);

/// Between teams, each given by its members: the sums per apparatus of the counted scores, of their execution
/// and of their difficulty, each on ever fewer apparatus, and last the best share of one member.
/// Score sheets are read only for the few teams that their scores leave tied.
TieBreak DesempatarEquips(const std::vector<EntryList>& teams, Database& competition);

} // namespace brivol::ranking
