#pragma once

// The list on screen as a value, which the window, the record cards and printing share.

#include "data/database.h"
#include "lists/list_kind.h"
#include "printing/request.h"

namespace brivol::lists {

/// What the general lists window shows: which list, in which order and narrowed to which value, the rows
/// chosen in it, and the texts and counts that its labels and a printout's header show.
struct GeneralList {
    ListKind kind = ListKind::Gimnastes;
    int order = 0;                    ///< A position in ordersOf(kind).
    std::optional<QString> selection; ///< A value of selectionFieldOf(kind); nothing for "(All)".
    std::vector<RowKey> selectedKeys; ///< In the order chosen.

    QString caption;                  ///< The window's title.
    QString orderCaption;             ///< The order choice's text; "" for a lookup list.
    QString selectionCaption;         ///< The selection choice's text; "" for a lookup list.
    int count = 0;                    ///< The rows of the whole list of this discipline.
    std::optional<int> selectedCount; ///< The rows of the narrowed list; nothing while none is chosen.

    bool operator==(const GeneralList&) const = default;
};

/// A new value for `kind`, with its captions in `language`, no order, no selection and no counts.
GeneralList startList(ListKind kind, Language language);

/// The rows of the list, in its order: every field of its table but the pictures, and in a person's or a
/// club's list the other disciplines' flags, with `RowKey`.
/// The placeholder row named `TextCap` is left out; territorial federations are not federations here.
/// Throws DatabaseError.
Rows readList(Database& general, const GeneralList& list, const QString& TextCap);

/// The keys of those rows, in the same order. Throws DatabaseError.
std::vector<RowKey> readKeys(Database& general, const GeneralList& list, const QString& TextCap);

/// Only the rows whose keys are chosen, in the list's order; all of them when none is chosen.
Rows readChosenRows(Database& general, const GeneralList& list, const QString& TextCap, bool onlyChosen);

/// The list as printing takes it. Its rows are read again when it prints, in the list's order.
printing::GeneralListing printable(const GeneralList& list, const QString& TextCap);

/// The values that a record list can be narrowed by, in name order; none for a lookup list.
QStringList selectionValues(Database& general, ListKind kind);

/// The whole list of this discipline: how many rows, and the highest code (0 when none has one).
struct ListCount {
    int rows = 0;
    qint64 lastCode = 0;
};
ListCount countList(Database& general, ListKind kind, const QString& TextCap);
/// The same, and the values of selectionValues(), from the whole list as readList() gives it, unnarrowed:
/// a table with photos is slow to read past them.
ListCount countOf(const Rows& whole, ListKind kind);
QStringList selectionValuesOf(const Rows& whole, ListKind kind);

/// The federations of a territory: those whose `Ter` is `abre`, by name. Throws DatabaseError.
Rows readTerritorials(Database& general, const QString& abre);
/// Them as printing takes them: titled `caption`, all of them or those of `chosen`.
printing::GeneralListing printableTerritorials(const QString& abre, const QString& caption,
                                               std::vector<RowKey> chosen, int count);

/// What the search box looks in: the names and codes of the whole list, without order or selection.
class Finder {
public:
    Finder() = default;
    /// `rows` as readList() gives them for the list without selection.
    Finder(const Rows& rows, ListKind kind);

    /// The first row, in name order, whose name begins with `typed` in any case; for a record list and a
    /// typed number, the first in code order whose code begins with those digits. Only that first hit is
    /// tried: the caller moves nothing when its row is not on screen. An empty text finds the first name.
    std::optional<RowKey> find(const QString& typed) const;

private:
    struct Entry {
        QString text;
        RowKey key;
    };
    std::vector<Entry> m_names; ///< Lower-cased, in name order.
    std::vector<Entry> m_codes; ///< In code order.
};

} // namespace brivol::lists
