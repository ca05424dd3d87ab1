#pragma once

// How the rehearsals read a list on the screen or on paper: a line for each row, its texts from left to right
// with blanks between them.

#include <QStringList>
#include <QWidget>

namespace brivol::rehearsal {

using Lines = QStringList;

/// What the grid `list` of `window` shows, a line for each row, without its hidden columns.
Lines linesOf(const QWidget& window, const QString& list);
/// The lines of a printout that hold a score, as pdftotext lays them out.
Lines linesOfPdf(const QString& path);

} // namespace brivol::rehearsal
