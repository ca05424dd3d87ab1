// The commands that open a window of a folder below this one. Those of app/ are served from there.

#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"

namespace brivol::organizer {

void Form2::serveOtherWindows() {}

} // namespace brivol::organizer
