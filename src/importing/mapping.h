#pragma once

// What the import window offers for a source: which of its tables is chosen first, and for each of the ten
// fields of an entry the columns that may feed it, which one is chosen, and whether the user may change it.

#include "common/language.h"
#include "importing/import_run.h"
#include "importing/source.h"

#include <QStringList>

#include <array>
#include <optional>

namespace brivol::importing {

/// The table of another competition of this program, whose columns are fixed.
inline constexpr auto competitionTable = "gim";
/// The exchange table, read by fixed column names. Only this exact spelling keeps the table list locked.
inline constexpr auto exchangeTable = "Import";

/// One field's drop-down list.
struct FieldChoice {
    QStringList entries;     ///< As shown; the first is "(None)" where `offersNone`.
    bool offersNone = false; ///< The first entry stands for no column.
    int selected = -1;       ///< Nothing selected when negative.
    bool enabled = false;

    /// The text shown, as it is remembered; empty when nothing is selected.
    QString shown() const { return selected < 0 ? QString() : entries[selected]; }
    /// The column that feeds the field; empty when none does.
    QString column() const { return selected < 0 || (offersNone && selected == 0) ? QString() : shown(); }
    bool operator==(const FieldChoice&) const = default;
};

using FieldChoices = std::array<FieldChoice, fieldCount>;

/// The tables that the window lists, in the file's order: those of an open competition only `gim`, and of
/// any other file every table but the "MSys" ones.
QStringList listedTables(const Source& source);

/// Whether the user may choose another table than `chosen`: not in one of our files, nor when the exchange
/// table is chosen by its exact name.
bool mayChooseTable(const Source& source, const QString& chosen);

/// The position of the table chosen first: `gim` (any case) while no earlier table has been taken, and
/// otherwise the last one named as `remembered` (any case); the first table when neither is there.
/// Nothing when there are no tables.
std::optional<int> preselectedTable(const QStringList& tables, const QString& remembered);

/// The ten lists for `table`. `remembered` holds what each list last showed when an import began, and
/// `none` the "(None)" text of the language in use. A table without rows offers only "(None)" everywhere;
/// `gim` and `Import` (any case) have their fixed columns; any other table offers each field the columns of
/// its kind, choosing the remembered one, else "(None)" when that was remembered, else the first column.
FieldChoices fieldChoices(const SourceTable& table, bool hasRows,
                          const std::array<QString, fieldCount>& remembered, const QString& none);

/// The mapping that the lists show.
Mapping mappingOf(const FieldChoices& choices);

/// Field `field`'s label in `language`: its text in capitals between brackets, with its access key.
QString fieldLabel(Language language, Field field);

} // namespace brivol::importing
