// Stand-ins for the classification sheets until they are built, so that every test program links: weak, so
// that the real ones win at once. This file goes when they come.

#include "exporting/sheets.h"

#include <stdexcept>

namespace brivol::exporting {

[[gnu::weak]] void ClasIndividual(const Sheet&) {
    throw std::logic_error("ClasIndividual");
}
[[gnu::weak]] void ClasEquips(const Sheet&) {
    throw std::logic_error("ClasEquips");
}
[[gnu::weak]] void ClasAparells(const Sheet&) {
    throw std::logic_error("ClasAparells");
}

} // namespace brivol::exporting
