#pragma once

#include "data/workstation.h"
#include "entries/renumbering.h"

namespace brivol::entries {

/// The rules, questions and messages that apply when a user types an entry, in the organizer's list or in
/// the entry dialog. It works on a copy of the entry; the competition is not written until store(). It
/// reports its own failures, and throws nothing.
///
///     const Row before = readEntry(competition, key); // or makeEntry()
///     Row entry = before;
///     if (editor.change(entry, "Club", "Girona") && editor.change(entry, "Fed", "CAT"))
///         editor.store(before.key(), changedFields(before, entry));
class EntryEditor {
public:
    explicit EntryEditor(Workstation& station) : m_station(station) {}

    /// Makes the next new number follow the highest in use, and gives that number: none when no entry has
    /// one. Throws DatabaseError.
    std::optional<int> resumeNumbering();

    /// Puts a typed value into `entry`, in its stored form and with what follows from it: her total, and a
    /// number once she has a name. A new category, date of birth or club may also go into her record in the
    /// general database. False, with `entry` as it was, when the value is refused or the user cancels.
    bool change(Row& entry, const QString& field, const Value& typed);

    /// Gives `entry` the first free number from the last one given, unless she has one. Throws DatabaseError.
    void AssignarDorsalLliure(Row& entry);

    /// Fills `entry` from the gymnast whom the general database has under `code`. False, after saying why,
    /// when there is none or she has been entered already.
    bool fillFromCode(Row& entry, int code);

    /// Stores the `changes` to the entry `key`, or as a new entry when that is 0, and marks the results as
    /// changed. Gives her key; nothing when nothing could be stored. `alongside` gets her key, and writes
    /// what belongs with her in the same transaction.
    std::optional<RowKey> store(RowKey key, const Fields& changes,
                                const std::function<void(RowKey)>& alongside = {});

    /// Whether no entry but `except` has this name, or this code. The user is told when one has.
    /// Throw DatabaseError.
    bool checkNameIsFree(const QString& name, RowKey except);
    bool checkCodeIsFree(int code, RowKey except);

private:
    bool acceptField(Row& entry, const QString& field, const Value& old);
    bool acceptName(const Row& entry, const Value& old);
    bool checkNumberIsFree(const Value& number, RowKey except);
    bool confirmChange(Text what, const QString& name);
    bool offerToGeneralFile(const Row& entry, const QString& field);
    Value storedScore(const Value& typed);
    void refuse(Text title, const QString& message, Severity severity = Severity::Critical);

    Workstation& m_station;
    int m_SeguentDorsal = firstNumber;
};

/// The rhythmic gymnast whom the general database has under `code`. Throws DatabaseError.
std::optional<Row> gymnastWithCode(Database& general, int code);

} // namespace brivol::entries
