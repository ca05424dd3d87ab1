#pragma once

#include "common/apparatus.h"

namespace brivol {

/// The path by which Qt opens a file of resources/, which is compiled into the program.
QString resourcePath(const QString& name);

/// The path of an apparatus's picture: a square SVG on a transparent ground.
QString picturePath(Apparatus apparatus);

} // namespace brivol
