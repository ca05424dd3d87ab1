#pragma once

#include "data/row.h"

#include <sqlite3.h>

#include <string>

namespace brivol {

/// Appends the cells of the statement's current row, as the engine gives them, to `image` (RowImage::cells):
/// each cell's type, then its number, or its length and bytes. Two rows of one statement give equal images
/// only when they hold the same cells.
void appendImage(sqlite3_stmt* statement, int count, std::string& image);

} // namespace brivol
