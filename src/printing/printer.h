#pragma once

#include "formats/format.h"

#include <QImage>
#include <QRectF>

#include <stdexcept>

namespace brivol::printing {

struct Font {
    QString name;
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

/// The printer, or the file that stands in for one, has failed. `what()` is worded for the user.
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The user chose not to print after all.
class PrintCancelled : public std::exception {};

/// What documents are drawn on. Measures are millimetres from the top left printable corner.
///
/// A page begins when the first thing is drawn on it, and a job with its first page, so neither is ever
/// empty. What lies wholly off the page is not drawn. Drawing and endJob() throw PrinterError or
/// PrintCancelled.
class Printer {
public:
    virtual ~Printer() = default;

    /// Only between jobs.
    virtual void setOrientation(formats::Orientation orientation) = 0;
    virtual QSizeF printableSize() const = 0;
    /// Whether all the copies of a document go into one job.
    virtual bool joinsCopies() const { return false; }

    virtual double textWidth(const QString& text, const Font& font) = 0;
    virtual double textHeight(const Font& font) = 0;

    /// One line, on a transparent ground.
    void drawText(QPointF topLeft, const QString& text, const Font& font, formats::Colour colour);
    void fill(const QRectF& area, formats::Colour colour);
    /// Stretched over `area`. A null picture draws nothing.
    void drawPicture(const QRectF& area, const QImage& picture);

    /// What is drawn next goes on a new page.
    void endPage() { m_pageOpen = false; }
    /// Sends the pages drawn so far, if there are any.
    void endJob();

protected:
    /// Begins a job, and its first page.
    virtual void beginJob() = 0;
    virtual void nextPage() = 0;
    virtual void sendJob() = 0;

    virtual void paintText(QPointF topLeft, const QString& text, const Font& font,
                           formats::Colour colour) = 0;
    virtual void paintFill(const QRectF& area, formats::Colour colour) = 0;
    virtual void paintPicture(const QRectF& area, const QImage& picture) = 0;

private:
    QRectF page() const { return {{}, printableSize()}; }
    void openPage();

    bool m_jobOpen = false;
    bool m_pageOpen = false;
};

} // namespace brivol::printing
