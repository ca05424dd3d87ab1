/*
 * Starts pages and jobs only when there is something to draw: each drawing function first drops
 * what is empty or off the page, then calls openPage(), and only then paints.
 */
#include "printing/printer.h"

namespace brivol::printing {

void Printer::drawText(QPointF topLeft, const QString& text, const Font& font, formats::Colour colour) {
    if (text.isEmpty())
        return;
    // The second test keeps a text that starts outside the page but reaches into it.
    if (!page().contains(topLeft) &&
        !page().intersects({topLeft, QSizeF(textWidth(text, font), textHeight(font))}))
        return;
    openPage();
    paintText(topLeft, text, font, colour);
}

void Printer::fill(const QRectF& area, formats::Colour colour) {
    const QRectF visible = area & page();
    if (visible.isEmpty())
        return;
    openPage();
    paintFill(visible, colour);
}

void Printer::drawPicture(const QRectF& area, const QImage& picture) {
    if (picture.isNull() || area.isEmpty() || !page().intersects(area))
        return;
    openPage();
    paintPicture(area, picture);
}

void Printer::endJob() {
    endPage();
    // The flag is cleared before sending, so a repeated call sends nothing, even after sendJob()
    // has thrown.
    if (std::exchange(m_jobOpen, false))
        sendJob();
}

void Printer::openPage() {
    if (m_pageOpen)
        return;
    if (m_jobOpen)
        nextPage();
    else
        beginJob();
    // Set last, so that a page that failed to begin is not taken for an open one.
    m_jobOpen = m_pageOpen = true;
}

} // namespace brivol::printing
