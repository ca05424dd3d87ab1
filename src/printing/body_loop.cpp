/*
 * Places the rows of a document's body down the page and begins a new page when one is full. Each
 * row is first counted by addRow() or addLeadingRow(), which may break the page, and then drawn at
 * the current offset. The drawing steps read that offset and the current colours, so counting has
 * to come first.
 */
#include "printing/body_loop.h"

#include "printing/page_header.h"

namespace brivol::printing {

using formats::Element;
using formats::ElementKind;

BlockElements::BlockElements(const formats::Format& format) {
    for (const Element& element : format.body) {
        if (!element.EsAgrupat)
            head.push_back(element);
        else if (element.kind() != ElementKind::Box && element.kind() != ElementKind::Flag)
            repeated.push_back(element);
    }
}

BodyLoop::BodyLoop(Job& job)
    : BodyLoop(job, CALCULARMARGESALTDELINIA(job.format.body, *job.format.descriptor, job.printer)) {}

BodyLoop::BodyLoop(Job& job, const RowMetrics& metrics)
    : m_job(job), m_body(*job.format.descriptor), m_metrics(metrics) {}

// Leaves the colours alone; addLeadingRow() resets them when it is told of the break.
void BodyLoop::beginPage() {
    m_job.printer.endPage();
    FORMATDOCUMENT(m_job);
    m_rowsOnPage = 0;
    m_offset = 0;
}

void BodyLoop::printRow(const FieldValues& values) {
    addLeadingRow(m_metrics.AlcadaFila);
    drawAndAdvance(m_job.format.body, values);
}

bool BodyLoop::addRow(double height) {
    const double bottom = m_job.printer.printableSize().height() - 1;
    // Pages on which no row would show are not worth their paper.
    if (m_job.format.body.empty() ||
        m_job.margin.y() + m_body.LiniaInicial + m_metrics.LiniaInicialCos >= bottom)
        return false;
    // Nor does a new page have more room than one that is still empty.
    const bool overflows = m_rowsOnPage > 0 && top() + height >= bottom;
    // With TotalLinies at 30, the thirtieth row finds 29 counted and stays, and the next one finds
    // 30 and breaks.
    const bool breaks = overflows || m_rowsOnPage >= m_body.TotalLinies;
    if (breaks)
        beginPage();
    // Comes after beginPage(), which sets the count to zero, so the row that caused the break is
    // the first of the new page.
    ++m_rowsOnPage;
    return breaks;
}

bool BodyLoop::addLeadingRow(double height) {
    const bool breaks = addRow(height);
    // The flag starts as true, so the first row turns it to the first set. After that it
    // alternates, and a break forces the first set again.
    m_secondColours = !breaks && !m_secondColours;
    return breaks;
}

void BodyLoop::drawBand(double height) {
    if (!m_body.Multilinia || m_job.format.body.empty())
        return;
    constexpr double gap = 0.2; // Spares a line at the foot of the row above.
    m_job.printer.fill({QPointF(m_job.margin.x() + m_metrics.ColumnaInicialCos, top() + gap),
                        QPointF(m_job.margin.x() + m_metrics.ColumnaFinalCos, top() + height)},
                       usesSecondColours() ? m_body.CFons2 : m_body.CFons1);
}

void BodyLoop::draw(const Elements& elements, const FieldValues& values) {
    const TextStyle style{m_body.TipusLletre, m_body.Temany,
                          usesSecondColours() ? m_body.CFont2 : m_body.CFont1};
    for (const Element& element : elements) {
        // Boxes start at the margin itself, the other elements at the body's first column.
        const double indent = element.kind() == ElementKind::Box ? 0 : m_body.ColumnaInicial;
        m_job.painter.draw(element, {m_job.margin.x() + indent, top()}, style, values);
    }
}

void BodyLoop::drawAndAdvance(const Elements& elements, const FieldValues& values) {
    // The band goes first because it would cover the text, and the offset moves last because both
    // steps draw from it.
    drawBand(m_metrics.AlcadaFila);
    draw(elements, values);
    m_offset += m_metrics.AlcadaFila;
}

double BodyLoop::top() const {
    return m_job.margin.y() + m_body.LiniaInicial + m_offset;
}

} // namespace brivol::printing
