#pragma once

#include <QString>

#include <optional>

namespace brivol::formats {

/// The millimetres or points in `text`, written with a comma or a point. Nothing when it is no number.
std::optional<double> readMeasure(QString text);

/// With one decimal: "12,5".
QString measureText(double millimetres, QChar separator);

} // namespace brivol::formats
