/*
 * Draws print jobs with one QPainter, on a system printer or into a PDF file, taking positions in
 * millimetres and turning them into the device's dots. A job runs from beginJob() through
 * nextPage() to sendJob(), and a step that fails throws the error that the subclass supplies. The
 * printable size and the scale come from setOrientation(), which openPrinter() calls before it
 * hands a printer out. The list of installed printers is made here too, with "PDF" added to it.
 */
#include "printing/windows/printers.h"

#include "common/text.h"
#include "data/default_folders.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <deque>

namespace brivol::printing {
namespace {

/// Draws on one of Qt's paged devices.
class PagedPrinter : public Printer {
public:
    void setOrientation(formats::Orientation orientation) override {
        device().setPageOrientation(orientation == formats::Orientation::Portrait ? QPageLayout::Portrait
                                                                                  : QPageLayout::Landscape);
        m_size = device().pageLayout().paintRect(QPageLayout::Millimeter).size();
        // An inch is 25.4 mm, so 600 dots per inch give about 23.6 dots per millimetre. Until this
        // has run the scale is 1 and lengths come out wrong.
        m_dotsPerMillimetre = device().logicalDpiX() / 25.4;
    }

    QSizeF printableSize() const override { return m_size; }

    double textWidth(const QString& text, const Font& font) override {
        Typeface& typeface = typefaceOf(font);
        auto width = typeface.widths.constFind(text);
        if (width == typeface.widths.cend())
            width =
                typeface.widths.insert(text, typeface.metrics.horizontalAdvance(text) / m_dotsPerMillimetre);
        return *width;
    }

    double textHeight(const Font& font) override {
        return typefaceOf(font).metrics.height() / m_dotsPerMillimetre;
    }

protected:
    virtual QPagedPaintDevice& device() = 0;
    virtual PrinterError failure() const = 0;

    void beginJob() override {
        check(m_painter.begin(&device()));
        m_painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
        forgetPainterState();
    }

    void nextPage() override {
        check(device().newPage());
        forgetPainterState();
    }

    /// What paintText() has set on the painter is set again on a new page or job.
    void forgetPainterState() {
        m_typefaceSet = nullptr;
        m_penSet = false;
    }
    void sendJob() override { check(m_painter.end()); }

    void check(bool succeeded) const {
        if (!succeeded)
            throw failure();
    }

    /// Puts the corner of the printable area exactly at the margins, which Qt's PDF rounds to whole points.
    void undoMarginRounding() {
        // A margin of 4 mm is 11.34 points; rounded to 11, it would put the page about 0.12 mm
        // off. The shift is the exact corner less the rounded one, both in dots, and needs a
        // painter that has already begun.
        const QPageLayout layout = device().pageLayout();
        m_painter.translate(layout.paintRect(QPageLayout::Millimeter).topLeft() * m_dotsPerMillimetre -
                            layout.paintRectPixels(device().logicalDpiX()).topLeft());
    }

    /// A subclass calls this before its device goes.
    void stopPainting() {
        // The painter belongs to the base class and so outlives the subclass's device. Left
        // active, it would end on a device that is already destroyed.
        if (m_painter.isActive())
            m_painter.end();
    }

    void paintText(QPointF topLeft, const QString& text, const Font& font, formats::Colour colour) override {
        const Typeface& typeface = typefaceOf(font);
        // Most texts keep the typeface and the colour of the one before, and setting either costs.
        if (std::exchange(m_typefaceSet, &typeface) != &typeface)
            m_painter.setFont(typeface.font);
        // The exchange stands first so that the new colour is recorded in either case. m_colourSet
        // alone cannot say that no pen is set, as any value of it may be a real colour.
        if (std::exchange(m_colourSet, colour.rgb()) != colour.rgb() || !m_penSet) {
            m_painter.setPen(QColor(colour.rgb()));
            m_penSet = true;
        }
        // drawText() places the baseline, so the ascent is added to get there from the top. It is
        // in dots already and is not scaled.
        m_painter.drawText(topLeft * m_dotsPerMillimetre + QPointF(0, typeface.ascent), text);
    }

    void paintFill(const QRectF& area, formats::Colour colour) override {
        m_painter.fillRect(inDots(area), QColor(colour.rgb()));
    }

    void paintPicture(const QRectF& area, const QImage& picture) override {
        m_painter.drawImage(inDots(area), picture);
    }

private:
    struct Typeface {
        Font wanted;
        QFont font;
        QFontMetricsF metrics;
        double ascent = metrics.ascent();
        QHash<QString, double> widths; ///< Scores and clubs recur, and shaping a text is slow.
    };

    Typeface& typefaceOf(const Font& wanted) {
        if (const auto known = std::ranges::find(m_typefaces, wanted, &Typeface::wanted);
            known != m_typefaces.end())
            return *known;
        // Font and metrics are both tied to the device, so that texts are measured in its dots and
        // not in the screen's.
        const QFont font = qtFont(wanted);
        return m_typefaces.emplace_back(
            Typeface{wanted, QFont(font, &device()), QFontMetricsF(font, &device())});
    }

    QRectF inDots(const QRectF& area) const {
        return {area.topLeft() * m_dotsPerMillimetre, area.size() * m_dotsPerMillimetre};
    }

    QPainter m_painter;
    QSizeF m_size;
    double m_dotsPerMillimetre = 1;
    // A deque, because adding at its end leaves the earlier elements where they are: m_typefaceSet
    // and the references from typefaceOf() point into it.
    std::deque<Typeface> m_typefaces;
    const Typeface* m_typefaceSet = nullptr;
    QRgb m_colourSet = 0;
    bool m_penSet = false;
};

class SystemPrinter : public PagedPrinter {
public:
    SystemPrinter(const Workstation& station, const QString& name, const QString& title)
        : m_message(station.text(Text::PrinterError) + "\n\n" + name),
          m_info(QPrinterInfo::printerInfo(name)), m_printer(m_info, QPrinter::HighResolution) {
        m_printer.setDocName(title);
        // Replaces whatever count the printer has by default; the number asked for travels in the
        // print request.
        m_printer.setCopyCount(1);
    }

    ~SystemPrinter() override {
        // Aborting comes before the painter ends, since ending it would complete the job and let
        // unfinished pages print. After sendJob() the printer is no longer active, and nothing is
        // aborted.
        if (m_printer.printerState() == QPrinter::Active)
            m_printer.abort();
        stopPainting();
    }

private:
    QPagedPaintDevice& device() override { return m_printer; }
    PrinterError failure() const override { return PrinterError(m_message); }

    void beginJob() override {
        // Qt would take another printer in place of one that has gone.
        check(!m_info.isNull() && m_printer.isValid());
        PagedPrinter::beginJob();
    }

    void sendJob() override {
        PagedPrinter::sendJob();
        check(m_printer.printerState() != QPrinter::Error && m_printer.printerState() != QPrinter::Aborted);
    }

    QString m_message;
    QPrinterInfo m_info;
    QPrinter m_printer;
};

class PdfPrinter : public PagedPrinter {
public:
    PdfPrinter(const Workstation& station, const QString& title) : m_station(station), m_writer(&m_file) {
        // The margins that most printers cannot reach, so that the file prints as it is.
        constexpr double margin = 4;
        // A4 is 210 by 297 mm, which leaves 202 by 289 mm to print on, or 289 by 202 in landscape.
        m_writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter});
        m_writer.setTitle(title);
        m_writer.setCreator("Brivol RG");
    }

    ~PdfPrinter() override { stopPainting(); }

    // Each job asks for a file name, so copies sent as separate jobs would ask again for each one.
    bool joinsCopies() const override { return true; }

private:
    QPagedPaintDevice& device() override { return m_writer; }

    PrinterError failure() const override {
        return PrinterError(m_station.text(Text::FailureCannotWrite) + "\n\n" + m_file.fileName() + u'\n' +
                            m_file.errorString());
    }

    void beginJob() override {
        // Characters that Windows does not allow in file names. A title such as "Group 1/2" is
        // offered as "Group 1-2.pdf".
        static const QRegularExpression unsafe(R"([/\\:*?"<>|])");
        // Beside the open file; the general lists print with none open, and then the folder of the
        // competitions serves rather than wherever the program was started from.
        const QString& open = m_station.state().NomBaseDades;
        const QString folder =
            open.isEmpty() ? startFolder(m_station, DefaultFolder::Competicio) : QFileInfo(open).path();
        const QString path =
            m_station.prompts().fileToSave({.title = withoutAccessKey(m_station.text(Text::PrintCommand)),
                                            .folder = folder,
                                            .description = pdfPrinterName,
                                            .extension = "pdf",
                                            .name = m_writer.title().replace(unsafe, "-") + ".pdf"});
        if (path.isEmpty())
            throw PrintCancelled();
        m_file.setFileName(path);
        // The writer has held this file since construction, so it must be named and open before
        // the painter begins on it.
        check(m_file.open(QIODevice::WriteOnly));
        PagedPrinter::beginJob();
        undoMarginRounding();
    }

    void sendJob() override {
        // Ending the painter writes the last of the PDF, and only then may commit() put the file
        // in place. Without the commit, QSaveFile discards what was written.
        PagedPrinter::sendJob();
        check(m_file.commit());
    }

    const Workstation& m_station;
    QSaveFile m_file;
    QPdfWriter m_writer;
};

} // namespace

QFont qtFont(const Font& wanted) {
    QFont font(wanted.name);
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

InstalledPrinters installedPrinters() {
    InstalledPrinters printers{QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
    // openPrinter() goes by name alone, so a system printer also called "PDF" is left out and the
    // name stands for one thing.
    printers.names.removeAll(pdfPrinterName);
    printers.names << pdfPrinterName;
    // Also covers a system without a default, whose name is empty and not in the list.
    if (!printers.names.contains(printers.systemDefault))
        printers.systemDefault = pdfPrinterName;
    return printers;
}

std::unique_ptr<Printer> openPrinter(const Workstation& station, const QString& name, const QString& title) {
    std::unique_ptr<Printer> printer;
    if (name == pdfPrinterName)
        printer = std::make_unique<PdfPrinter>(station, title);
    else
        printer = std::make_unique<SystemPrinter>(station, name, title);
    printer->setOrientation(formats::Orientation::Portrait);
    return printer;
}

} // namespace brivol::printing
