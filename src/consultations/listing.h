#pragma once

// The competitions that a consultation gathers, as its window lists them.

#include <QString>

#include <optional>
#include <vector>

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

} // namespace brivol::consultations
