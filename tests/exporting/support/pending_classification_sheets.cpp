// Stand-ins for the classification sheets until they are built: weak, so that the real ones win at once.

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
