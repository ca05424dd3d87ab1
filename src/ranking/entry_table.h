#pragma once

// The engine's working copy of table `gim`. For use inside this folder.

#include "common/apparatus.h"
#include "data/entry_filter.h"

#include <functional>
#include <utility>
#include <vector>

namespace brivol::ranking {

/// What a score field of `gim` holds: the apparatus scores and what they add to a team have the form of an
/// apparatus score, every other score the room of a total.
ScoreKind scoreKindOf(QAnyStringView field);

/// Where a score field is in a row, and what it holds.
struct ScoreColumn {
    int index;
    ScoreKind kind;
};

/// A row of `gim` that is changed in memory, any number of times, and then stored once.
class Entry {
public:
    /// Where an entry finds `Conjunt`, `NoEquip`, `Club` and `Dorsal`, -1 for one not read: the same for
    /// every row of one query.
    struct FlagColumns {
        int group;
        int noTeam;
        int club;
        int number = -1;
    };
    static FlagColumns flagColumnsOf(const Row& any);
    Entry(Row stored, const FlagColumns& columns);

    const Value& operator[](QAnyStringView field) const { return m_current[field]; }
    const Value& operator[](int column) const { return m_current[column]; }
    /// A stored score, or nothing when there is none or when it is unreadable (readableScore()): a damaged
    /// file must not give tie-break values and totals that no field can hold.
    std::optional<Score> score(QAnyStringView field) const { return score(scoreColumn(field)); }
    std::optional<Score> score(ScoreColumn column) const;
    /// Whether it holds a score that score() gives as none, being unreadable.
    bool holdsUnreadable(ScoreColumn column) const { return storedScore(column.index) && !score(column); }
    /// Where `field` is in this entry and in every other read with it, so that a walk through many entries
    /// looks it up once. Throws DatabaseError (NoSuchField) when there is none.
    int column(QAnyStringView field) const;
    ScoreColumn scoreColumn(QAnyStringView field) const { return {column(field), scoreKindOf(field)}; }
    bool isGroup() const { return m_isGroup; }
    /// Its `Dorsal`, found where the query put it: tie-breaks ask it of every tied entry on every pass.
    /// Throws DatabaseError (NoSuchField) when it was not read.
    const Value& number() const {
        return m_numberColumn >= 0 ? m_current[m_numberColumn] : m_current[u"Dorsal"];
    }
    bool countsForTeam() const { return m_countsForTeam; }
    /// Whether it was read with a `Club` that is not Null.
    bool hasClub() const { return m_hasClub; }

    void set(QAnyStringView field, Value value) { set(column(field), std::move(value)); }
    void set(int column, Value value);
    /// Empties the field with `empty`, unless it is empty already in either way.
    void clear(int column, Value empty = {});
    void clear(QAnyStringView field, Value empty = {}) { clear(column(field), std::move(empty)); }
    /// Stores a rank as its text, or clears it.
    void setRank(int column, std::optional<int> place);
    void setRank(QAnyStringView field, std::optional<int> place) { setRank(column(field), place); }

    /// Whether any field differs from what was read.
    bool differs() const;
    /// Takes what it holds now for what the file holds, once it has been stored.
    void settle() { m_stored.clear(); }
    /// The row as it is now.
    const Row& row() const { return m_current; }
    /// The row as it is now. The entry is left without one.
    Row takeRow() && { return std::move(m_current); }
    RowKey key() const { return m_current.key(); }
    const QStringList& names() const { return m_current.names(); }
    /// Adds those that differ from what was read to `fields`, which are sorted.
    void addChanged(std::vector<int>& fields) const;
    /// The columns that differ from what was read, in order.
    std::vector<int> changedColumns() const;

private:
    std::optional<Score> storedScore(int column) const;

    Row m_current;
    /// What each field that has been changed held when it was read, in the order of the first changes: most
    /// runs leave most entries as they are, and change few fields of the others.
    std::vector<std::pair<int, Value>> m_stored;
    /// The stored score of each column that has been asked for, so that a ranking's many passes over the same
    /// entries parse each once: `unparsed`, `noScore` or the thousandths. Empty until a score is asked for.
    mutable std::vector<std::int64_t> m_scores;
    int m_numberColumn;
    bool m_isGroup;
    bool m_countsForTeam;
    bool m_hasClub;
};

/// Writes the entries that differ from what was read: each by one statement of the same shape, all the fields
/// that differ in any of them, so that the statement is prepared once; or, when they are many and the fields
/// few, all by one statement. A field written to an entry in which it did not change gets the value that it
/// holds. `stored` is told of each entry once it is stored.
void storeEntries(Database& file, const std::vector<Entry>& entries,
                  const std::function<void(std::size_t)>& stored = {});

/// Some entries of a table that outlives the list, in their stored order.
using EntryList = std::vector<Entry*>;

/// A consultation has no score sheets, numbers, groups, team exclusions or finals marks.
bool isConsultation(Database& file);

/// The given field of each apparatus, in the order of their numbers.
QStringList apparatusFields(QString ApparatusNames::*field);

/// Reads the entries that meet `where`: their `fields`, `Categoria` and, in a competition, `Dorsal`,
/// `Conjunt` and `NoEquip`.
std::vector<Entry> readEntries(Database& file, QStringList fields, const Condition& where = {"1", {}});
/// The same, read again beside `earlier`, entries that the same reading gave before, in stored order, each
/// holding what the file held then: an entry that the file still holds unchanged is moved out of `earlier`
/// rather than read into memory again.
struct EntriesAgain {
    std::vector<Entry> entries;
    std::vector<bool> reused;       ///< For each of `earlier`, whether it was moved.
    std::vector<std::size_t> fresh; ///< The places of the entries read into memory.
};
/// With `images`, the images of `earlier` (one for each, an empty one where it is not known, or none at all),
/// which compare faster than the entries do (Database::queryAgain()): they are replaced by those of the
/// entries read, in their order.
EntriesAgain readEntriesAgain(Database& file, QStringList fields, const Condition& where,
                              std::vector<Entry>& earlier, std::vector<RowImage>* images = nullptr);

/// Splits `entries` by a name field, as the database compares names. Null and "" are one name.
std::vector<EntryList> groupedBy(const EntryList& entries, QAnyStringView field);
/// Splits `entries` by the rank, below `ranks`, that `rankOf` gives the entry at each position: a group comes
/// where its first entry does.
std::vector<EntryList> groupedByRank(const EntryList& entries, std::size_t ranks,
                                     const std::function<std::size_t(std::size_t position)>& rankOf);

/// One list for each category, or a single one.
std::vector<EntryList> listsOf(std::vector<Entry>& entries, bool perCategory);

/// The groups among `entries`, or the individuals.
EntryList ofKind(EntryList entries, bool groups);

} // namespace brivol::ranking
