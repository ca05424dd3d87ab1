#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace brivol {

/// Orders names as a dictionary does, ignoring case but not accents; the same on every computer's locale.
/// The database compares its name fields with this very function.
int compareNames(QStringView a, QStringView b);

/// What orders a name as compareNames() does: two keys compare as their names. A key costs about as much as
/// one comparison and a key comparison far less, so a sort of many names makes one key for each.
QCollatorSortKey nameKey(QStringView name);

inline bool sameName(QStringView a, QStringView b) {
    return compareNames(a, b) == 0;
}

/// For sorting names, and as the order of a map or a set of names.
struct NameLess {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return compareNames(a, b) < 0; }
};

} // namespace brivol
