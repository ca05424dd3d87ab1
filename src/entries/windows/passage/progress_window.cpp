/*
 * Builds a small panel with one bold line of text and paints it inside the constructor, so that it
 * can be read before the caller starts work that keeps the event loop from running.
 */
#include "entries/windows/passage/progress_window.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <QCoreApplication>

namespace brivol::entries {

Buscar::Buscar(Language language, QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("Buscar");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(StyledPanel);

    QLabel* Label1 = ui::makeLabel("Label1", text(language, Text::Refreshing) + u' ' +
                                                 text(language, Text::OrderOfPassage));
    QFont large = Label1->font();
    large.setPointSize(12);
    large.setBold(true);
    Label1->setFont(large);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(40, 14, 40, 14);
    layout->addWidget(Label1, 0, Qt::AlignCenter);

    adjustSize();
    ui::placeAsUsual(*this, *screen());
    show();
    // Paints the panel now; clicks and keys wait in the queue, so no other command can start from
    // here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace brivol::entries
