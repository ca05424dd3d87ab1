#pragma once

// The competitions that a consultation gathers, as its window lists them.

#include "data/database.h"

#include <QString>

#include <optional>
#include <vector>

namespace brivol {
enum class Text : int;
}

namespace brivol::consultations {

struct ListedCompetition {
    QString title; ///< As listed: upper-cased when added by hand.
    QString path;  ///< The full path as listed.
    /// The loaded consultation holds excluded results of it, which a rebuild may carry over.
    bool hasExclusions = false;
    /// Its `Id_Compe` in the loaded or saved consultation; nothing for one added by hand.
    std::optional<int> id;

    bool operator==(const ListedCompetition&) const = default;
};

/// In the window's order: the competition at index i is built with `Id_Compe` i + 1.
using Listing = std::vector<ListedCompetition>;

/// Whether `path` names the same file as one already listed: compared as canonical paths, and as given
/// for a file that does not exist.
bool isListed(const Listing& listing, const QString& path);
/// The position of that entry, compared as isListed() compares; nothing when none is listed.
std::optional<std::size_t> listedAt(const Listing& listing, const QString& path);

/// What a file chosen to be listed is, by its `Dades.Model`.
struct ChosenFile {
    enum class Kind { Competition, Consultation };
    Kind kind = Kind::Competition;
    /// Its `Dades.Titol`; empty for a file whose kind is not known, which is listed all the same.
    QString title;
    /// What it is, when it belongs to another discipline and is refused: the end of a sentence that names it.
    std::optional<Text> refusal;
};

/// Reads the `Dades` row of a chosen file. Throws DatabaseError.
ChosenFile examineChosenFile(Database& file);

/// What a saved consultation lists: its `Dades` row, and its competitions in their stored order, each with
/// its identifier and whether the consultation holds excluded results of it.
struct SavedListing {
    Row Dades;
    Listing competitions;
};

/// Reads it in one transaction. Throws DatabaseError.
SavedListing readSavedListing(Database& consultation);

} // namespace brivol::consultations
