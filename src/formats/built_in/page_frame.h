#pragma once

// What surrounds the table of every built-in format: whose document it is, its title, and when it was
// printed.

#include "formats/built_in/sheet.h"

namespace brivol::formats::built_in {

/// Where the head ends and the table's headings begin.
inline constexpr double tableTop = 43;

/// The competition's name, place, dates and logo; the document's title, and `notes` under it.
void competitionFrame(Sheet& sheet, const Phrase& title, const Line& notes = {});

/// The consultation's name and logo, and beside them its competitions, of which twelve fit. Landscape only.
void consultationFrame(Sheet& sheet, const Phrase& title);

/// The name, address and logo of the user's own club; the list's title, and `notes` under it.
void clubFrame(Sheet& sheet, const Line& notes);

} // namespace brivol::formats::built_in
