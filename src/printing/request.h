#pragma once

#include "classification/places.h"
#include "common/apparatus.h"
#include "data/document_kind.h"
#include "data/row.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace brivol {
class Database;
}

namespace brivol::printing {

/// A section of the order of passage (a subdivision) or of the scoring sheets (an apparatus in one).
struct Rotation {
    int Subdivisio = 0; ///< 0 in an order without subdivisions.
    std::optional<Apparatus> apparatus;
    QString caption; ///< As the picker lists it and the page header prints it.
};

/// The organizer's list of entries, from which the listings are printed.
struct OrganizerList {
    struct Entry {
        QString Cognoms;
        QString Licencia;
    };

    int rowCount = 0;
    std::vector<Entry> selected;
};

/// A list of the general database as its window shows it: the same rows in the same order, and the texts
/// and counts of its labels, which a page header prints.
struct GeneralListing {
    DocumentKind kind = DocumentKind::GeneralGim; ///< Of the family GeneralListing.
    QString caption;                              ///< The window's title.
    QString orderCaption;                         ///< "" for a lookup list, which has no choice of order.
    QString selectionCaption;
    int count = 0;                    ///< The rows of the whole list.
    std::optional<int> selectedCount; ///< The rows of the list as its selection narrows it.
    int chosen = 0;                   ///< The rows chosen in the window's grid.
    bool territory = false;           ///< The federations of one territory, from their own window.
    QString photoTable;               ///< Where each row's photo is, by the row's key; "" for none.
    /// The rows, every field but the pictures, with their keys; only those chosen, or all of them.
    /// Throws DatabaseError.
    std::function<Rows(Database& general, bool onlyChosen)> rows;

    /// What the print dialog's total shows: the rows chosen, or those of the list as narrowed, even none.
    int listedCount(bool onlyChosen) const;
    /// What "$LlistatGeneralSelecNum" prints: the rows that are printed.
    int printedCount(bool onlyChosen) const;
};

/// All that the print dialog asks for. The classifications also follow the shared state's gymnast filter,
/// place limit and switches.
struct PrintRequest {
    DocumentKind kind = DocumentKind::Individual;
    int formatId = 1;
    int copies = 1;
    bool centred = true;
    int order = 0;           ///< A position in orderCaptions().
    bool EsConjunts = false; ///< Groups, not individuals.

    /// The categories of a classification, or the clubs, categories or groups by which a listing is ordered,
    /// to print one after another, each from a new page. Nothing prints the document in one piece.
    std::optional<QStringList> sections;

    // Classifications.
    classification::ShownValue value = classification::ShownValue::Results;
    QString reference; ///< The entry or club that differences are measured from; "" for the leader.
    std::vector<Apparatus> apparatus; ///< Those of the classification by apparatus.
    /// Whose scores count for the teams: 0 is the final, and nothing means that there are no subdivisions.
    std::optional<int> subdivision;

    // Listings.
    OrganizerList entries; ///< When any is selected, the list of gymnasts holds only those.
    std::vector<Rotation> rotations;

    // The general listings, which read the general database and need no open file.
    std::optional<GeneralListing> general;
    bool onlyChosen = false; ///< Only the rows chosen in the general list's window.
};

} // namespace brivol::printing
