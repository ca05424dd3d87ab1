#pragma once

// What the scoreboard's own files share of drawing its labels.

#include <QColor>
#include <QLabel>

namespace brivol::scoreboard {

/// A stored colour, blue * 65536 + green * 256 + red.
QColor colourOf(int stored);
/// Sizes a label to its text, keeping the anchor where its layout put it: its left edge, or for the marks
/// its right edge.
void fit(QLabel& label);
/// Changes the text, and the size, only when the text differs.
void setText(QLabel& label, const QString& text);

} // namespace brivol::scoreboard
