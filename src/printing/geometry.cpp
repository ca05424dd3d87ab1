/*
 * Works out where a layout lies on the sheet and how high its rows are, from the positions in the
 * format and the heights of its fonts. CENTRARDOCUMENT() takes the extent of the page elements and
 * turns the spare room into an offset. The two row functions measure the body, and the grouped one
 * uses the plain one for the team's row before it measures the members' row. They keep nothing
 * between calls.
 */
#include "printing/geometry.h"

#include "printing/element_painter.h"

#include <cmath>

namespace brivol::printing {
namespace {

using formats::Element;
using formats::ElementKind;

/// Halves go to the even number.
double whole(double millimetres) {
    return std::nearbyint(millimetres);
}

/// The shift that centres what reaches from `first` to `last`, without pushing it off the page's start.
double centringShift(double first, double last, double page) {
    // The spare room is what is left when both outer margins are taken together. On a page of 200,
    // a layout from 10 to 150 has 40 to spare and moves by 20, which leaves 30 on each side.
    const double spare = page - (first + last);
    if (spare >= 0)
        return whole(spare / 2);
    // A layout with too little room moves back by the whole shortfall, but never by more than its
    // own start: from 10 to 195 on 200 it moves by -5.
    return first <= 0 ? 0 : std::max(spare, -first);
}

/// The page elements, and among them the descriptor as an element without a code or a size.
std::vector<Element> pageRows(const formats::Format& format) {
    std::vector<Element> rows = format.page;
    if (format.descriptor) {
        Element& body = rows.emplace_back();
        body.LiniaInicial = format.descriptor->LiniaInicial;
        body.ColumnaInicial = format.descriptor->ColumnaInicial;
    }
    std::ranges::stable_sort(
        rows, {}, [](const Element& row) { return std::pair(row.LiniaInicial, row.ColumnaInicial); });
    return rows;
}

bool isVerticalLine(const Element& element) {
    return element.kind() == ElementKind::Line && element.Sombrejat;
}

/// The least height that a drawing gives its row; nothing for what is measured as a text.
std::optional<double> drawingHeight(const Element& element) {
    switch (element.kind()) {
    case ElementKind::PictureFile:
    case ElementKind::Box:
    case ElementKind::Photograph: return element.LiniaFinal;
    // A vertical line needs its own length, while a horizontal one only needs the row to reach
    // down to it.
    case ElementKind::Line: return element.Sombrejat ? element.LiniaFinal : element.LiniaInicial;
    default: return std::nullopt;
    }
}

double textHeight(const Element& element, const formats::BodyDescriptor& body, Printer& printer) {
    return printer.textHeight(fontOf(element, {body.TipusLletre, body.Temany}));
}

void widen(RowMetrics& row, const Element& element) {
    // The LiniaFinal of a vertical line is its height, so it must not widen the row.
    const double width = element.ColumnaFinal + (isVerticalLine(element) ? 0 : element.LiniaFinal);
    row.ColumnaInicialCos = std::min(row.ColumnaInicialCos, element.ColumnaInicial);
    row.ColumnaFinalCos = std::max(row.ColumnaFinalCos, element.ColumnaInicial + width);
}

} // namespace

QPointF CENTRARDOCUMENT(const formats::Format& format, QSizeF page) {
    const double AmpladaPaper = whole(page.width());
    const double AlcadaPaper = whole(page.height());
    // The extent starts inside out, so that the first element sets it. With no elements at all the
    // left edge stays at the page's width and the right one at 0, which gives a shift of 0.
    double left = AmpladaPaper;
    double top = AlcadaPaper;
    double right = 0;
    double bottom = 0;
    for (const Element& row : pageRows(format)) {
        const double rowTop = whole(row.LiniaInicial);
        const double height = whole(row.LiniaFinal);
        left = std::min(left, whole(row.ColumnaInicial));
        top = std::min(top, rowTop);
        right = std::max(right, whole(row.ColumnaInicial) + whole(row.ColumnaFinal));
        if (rowTop + height > bottom) {
            const bool fromTop = row.kind() != ElementKind::FixedText && row.kind() != ElementKind::None;
            bottom = fromTop ? rowTop + height : height;
        }
    }
    // The limit only holds downwards: a layout from 20 to 120 on a page of 287 would move by 74
    // and moves by 15, but a shift upwards passes unchanged.
    constexpr double furthestDown = 15;
    return {centringShift(left, right, AmpladaPaper),
            std::min(centringShift(top, bottom, AlcadaPaper), furthestDown)};
}

RowMetrics CALCULARMARGESALTDELINIA(std::span<const Element> elements, const formats::BodyDescriptor& body,
                                    Printer& printer) {
    RowMetrics row;
    if (elements.empty())
        return row;
    // The row begins as high as its first element lies low; the elements can only raise it from
    // there.
    row.AlcadaFila = row.LiniaInicialCos = elements.front().LiniaInicial;

    double textTop = 0;
    double textBottom = 0;
    for (const Element& element : elements) {
        widen(row, element);
        // Drawings count with their own height and take no part in the text margins worked out
        // below.
        if (const std::optional<double> height = drawingHeight(element)) {
            row.AlcadaFila = std::max(row.AlcadaFila, *height);
            continue;
        }
        const double top = element.LiniaInicial;
        const double height = textHeight(element, body, printer);
        // Only a text that starts below the lowest bottom so far moves it, so texts side by side
        // on one line count once. A single text at 2 with a height of 5 gives a bottom of 7, and
        // the row ends up as 2 + 7 = 9: 2 above, 5 of text and 2 below.
        if (textBottom < top)
            textBottom = top + height;
        textTop = std::max(textTop, top);
        if (top > row.AlcadaFila)
            row.AlcadaFila = top + height;
        row.AlcadaFila = std::max(row.AlcadaFila, height);
    }
    // The room above the lowest text is repeated below it.
    if (textBottom >= row.AlcadaFila)
        row.AlcadaFila = textTop + textBottom;
    return row;
}

RowMetrics CALCULARMARGESALTDELINIAAGRUPAT(std::span<const Element> elements,
                                           const formats::BodyDescriptor& body, Printer& printer) {
    const auto firstGrouped = std::ranges::find_if(elements, &Element::EsAgrupat);
    // Only the elements before the first grouped one make the team's row. If there are none, this
    // gives empty metrics, and the height and top are set from the first grouped element below.
    RowMetrics row = CALCULARMARGESALTDELINIA({elements.begin(), firstGrouped}, body, printer);
    if (firstGrouped == elements.end())
        return row;
    if (firstGrouped == elements.begin())
        row.AlcadaFila = row.LiniaInicialCos = firstGrouped->LiniaInicial;

    for (const Element& element : elements) {
        // An ungrouped element that follows the first grouped one is measured for neither row.
        if (!element.EsAgrupat)
            continue;
        widen(row, element);
        row.AlcadaFilaAgrupada = std::max(
            row.AlcadaFilaAgrupada, drawingHeight(element).value_or(textHeight(element, body, printer)));
    }
    // The gap between the team's row and the first grouped element belongs to the member's row.
    // With a team's row of 9, a first grouped element at 12 and a tallest one of 5, a member's row
    // is 8; an element that starts higher than 9 adds nothing.
    row.AlcadaFilaAgrupada += std::max(firstGrouped->LiniaInicial - row.AlcadaFila, 0.0);
    return row;
}

} // namespace brivol::printing
