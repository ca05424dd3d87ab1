#pragma once

// The import of gymnasts from a source table into the open competition: each row's name composed by the
// user's name format, rows already present refused or confirmed one by one, individuals reconciled with the
// master list, and the entries written together after the last question, then renumbered.

#include "common/language.h"
#include "common/prompts.h"
#include "data/database.h"
#include "data/gim11.h"
#include "importing/reconciliation.h"
#include "importing/source.h"
#include "masterdata/competition_names.h"

#include <QLocale>

#include <array>

namespace brivol::importing {

/// The ten fields that an entry takes from a source row, in the import window's order.
enum class Field { Code, Name, Surnames, Team, Institution, Federation, Category, Born, NoTeam, Group };
inline constexpr int fieldCount = 10;

/// Which column of the table feeds each field: its name as the table has it, or "" where the field is not
/// mapped, whose value then reads as missing.
struct Mapping {
    std::array<QString, fieldCount> columns;

    const QString& column(Field field) const { return columns[size_t(field)]; }
    bool mapped(Field field) const { return !column(field).isEmpty(); }
    bool operator==(const Mapping&) const = default;
};

/// What a run works with; the window layer fills it.
struct ImportContext {
    Database& competition;
    Database& general;
    GIM11& state;     ///< `Composicio` is set again at the end.
    Prompts& prompts; ///< The duplicate questions and messages, the category questions, the summary.
    Language language;
    QLocale locale;  ///< Upper-casing the texts shown.
    QChar separator; ///< The system's decimal separator, as entries are written with it.
    ConflictDialog& dialog;
    RecordCardFlow card;
    masterdata::SurnameQuestion surname;
    QStringList nameFormat; ///< The name format's items, in their stored order.
    ListOrder order;        ///< The organizer list's order, in which the entries are renumbered.
};

/// How a run ended.
struct ImportOutcome {
    bool ran = false; ///< False for a table without rows: nothing written, renumbered or summed up.
    int written = 0;
    int refused = 0; ///< Already in the competition, by code or by name, or a code taken when written.
};

/// Imports every row of `table` through `mapping`, and shows the summary. Reads the table whole first;
/// asks every question, and writes the master list's corrections and the record card's saves as they are
/// made; then writes all the entries in one transaction, checking each code again there, renumbers them in
/// the list's order and sets `Composicio`. Throws SourceError when the table cannot be read (nothing is
/// then written), DatabaseError when the entries cannot be written (none of them is).
ImportOutcome importGymnasts(const Source& source, const QString& table, const SourceReading& reading,
                             const Mapping& mapping, ImportContext& context);

} // namespace brivol::importing
