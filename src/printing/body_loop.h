#pragma once

#include "printing/geometry.h"
#include "printing/job.h"

#include <algorithm>
#include <limits>

namespace brivol::printing {

using Elements = std::vector<formats::Element>;

/// The body elements of a document of blocks: those of a block's head, and those repeated under it.
struct BlockElements {
    explicit BlockElements(const formats::Format& format);

    Elements head;
    Elements repeated; ///< Never a box or a flag.
};

/// Fills pages with rows. A plain document calls beginPage() once and printRow() for each record; one with
/// rows of several kinds puts them together from the steps below.
class BodyLoop {
public:
    /// With rows that are as tall as all the body elements.
    explicit BodyLoop(Job& job);
    BodyLoop(Job& job, const RowMetrics& metrics);

    /// Goes to the top of a new page, and draws its header.
    void beginPage();
    /// Prints every body element as a row of its own colour.
    void printRow(const FieldValues& values);

    /// Counts one more row, which reaches `height` down from the current position, and tells whether it had
    /// to begin a new page.
    bool addRow(double height);
    /// addRow() for a row that takes the next set of colours. A new page starts again with the first set.
    bool addLeadingRow(double height);
    /// Fills the background from the current position down, if the format alternates colours.
    void drawBand(double height);
    void draw(const Elements& elements, const FieldValues& values);
    /// Draws a row of the usual height, background included, and moves below it.
    void drawAndAdvance(const Elements& elements, const FieldValues& values);

    /// The current position, from the top of the body.
    double offset() const { return m_offset; }
    void moveTo(double offset) { m_offset = offset; }
    /// Changes the number of rows that the page counts as holding. A damaged team size can ask for more rows
    /// than a number holds, and then the page is full.
    void countRows(int rows) {
        using Limits = std::numeric_limits<int>;
        m_rowsOnPage = int(std::clamp<qint64>(qint64(m_rowsOnPage) + rows, Limits::min(), Limits::max()));
    }

    const RowMetrics& metrics() const { return m_metrics; }

private:
    double top() const;
    bool usesSecondColours() const { return m_body.Multilinia && m_secondColours; }

    Job& m_job;
    const formats::BodyDescriptor& m_body;
    RowMetrics m_metrics;
    int m_rowsOnPage = 0;        ///< `FilesPagina`
    double m_offset = 0;         ///< `DesplacamentFila`
    bool m_secondColours = true; ///< Of the current row; the first row changes it.
};

} // namespace brivol::printing
