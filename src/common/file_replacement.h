#pragma once

// Replacing a file whole: the new one is written beside the target under another name, and then renamed over
// it, so that the target is only ever replaced by a finished file.

#include <QString>

namespace brivol {

/// A free name beside `target`, in the target's folder, for the file that is to replace it.
QString temporaryPathBeside(const QString& target);

/// Puts the finished file at `from` in place of `target`, replacing it. Fails, leaving both as they were,
/// when the target cannot be replaced (open elsewhere, read-only): the caller may retry.
bool moveIntoPlace(const QString& from, const QString& target);

} // namespace brivol
