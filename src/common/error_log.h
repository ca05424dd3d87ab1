#pragma once

#include <QDateTime>
#include <QDir>

namespace brivol {

/// Writes `record`, as one quoted line, into a new file of `folder` named after `moment`:
/// 21-12-2026-03-47-00.log. False when it wrote nothing, as for a second failure within one second.
bool writeErrorLog(const QDir& folder, const QDateTime& moment, const QString& record);

} // namespace brivol
