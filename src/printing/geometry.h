#pragma once

// Where a format lies on the sheet, and how much room its rows take. Measures are millimetres.

#include "printing/printer.h"

namespace brivol::printing {

/// The offsets, `MargeX` and `MargeY`, that centre the page elements of `format` on a page of that printable
/// size. They are whole millimetres, and move a layout down by 15 at most.
QPointF CENTRARDOCUMENT(const formats::Format& format, QSizeF page);

struct RowMetrics {
    double AlcadaFila = 0;         ///< The height of a row.
    double AlcadaFilaAgrupada = 0; ///< The height of a team member's row.
    double LiniaInicialCos = 0;    ///< The top of the first element.
    /// From where to where a row's background reaches.
    double ColumnaInicialCos = 10000;
    double ColumnaFinalCos = 0;
};

/// Measures a row made of `elements`, which are in their drawing order.
RowMetrics CALCULARMARGESALTDELINIA(std::span<const formats::Element> elements,
                                    const formats::BodyDescriptor& body, Printer& printer);

/// Measures a team's body: the team's row, which ends at the first grouped element, and a member's.
RowMetrics CALCULARMARGESALTDELINIAAGRUPAT(std::span<const formats::Element> elements,
                                           const formats::BodyDescriptor& body, Printer& printer);

} // namespace brivol::printing
