// The commands that open a window of a folder below this one. Those of app/ are served from there.

#include "entries/windows/passage/order_window.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"

namespace brivol::organizer {

void Form2::serveOtherWindows() {
    serve(Command::Passage, [this] {
        entries::Form21 order(desktop());
        connect(&order, &QDialog::finished, this, m_desk.passageChanged);
        if (order.CarregarOrdrePas())
            order.exec();
    });
}

} // namespace brivol::organizer
