/*
 * Times the printing of documents to PDF beside a floor that draws the same content with Qt alone.
 * PrintedCompetition prepares a ranked competition and a print request. PrintToPdf sends that
 * request to the PDF printer, while PrintToPdfFloor prints it once into a Recorder and then times
 * drawOnPdf() replaying the recorded pages. The Recorder takes its measurements from the PDF
 * printer, so that both sides have the same layout.
 */
#include "bench_computer.h"

#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "printing/choices.h"
#include "printing/print_run.h"
#include "printing/windows/printers.h"
#include "ranking/ranks.h"

#include <QPainter>
#include <QPdfWriter>

namespace brivol::bench {
namespace {

using printing::Font;

/// Measures as the PDF printer does, and keeps what a document draws, page by page.
class Recorder : public printing::Printer {
public:
    struct Text {
        QPointF topLeft;
        QString text;
        Font font;
        formats::Colour colour;
    };
    struct Fill {
        QRectF area;
        formats::Colour colour;
    };
    struct Picture {
        QRectF area;
        QImage picture;
    };
    struct Page {
        std::vector<Text> texts;
        std::vector<Fill> fills;
        std::vector<Picture> pictures;
    };

    // The wrapped printer is asked only for measurements and told the orientation; jobs, pages and
    // painting are not passed on to it.
    explicit Recorder(std::unique_ptr<Printer> pdf) : m_pdf(std::move(pdf)) {}

    void setOrientation(formats::Orientation orientation) override { m_pdf->setOrientation(orientation); }
    QSizeF printableSize() const override { return m_pdf->printableSize(); }
    bool joinsCopies() const override { return true; }
    double textWidth(const QString& text, const Font& font) override { return m_pdf->textWidth(text, font); }
    double textHeight(const Font& font) override { return m_pdf->textHeight(font); }

    // Positions and areas are in millimetres, which drawOnPdf() turns into dots. A second job
    // would append its pages to those of the first.
    std::vector<Page> pages;

protected:
    // Painting goes to pages.back(), so a page must exist before the first paint call. A document
    // of three pages gets one here and two from nextPage().
    void beginJob() override { pages.emplace_back(); }
    void nextPage() override { pages.emplace_back(); }
    void sendJob() override {}
    void paintText(QPointF topLeft, const QString& text, const Font& font, formats::Colour colour) override {
        pages.back().texts.push_back({topLeft, text, font, colour});
    }
    void paintFill(const QRectF& area, formats::Colour colour) override {
        pages.back().fills.push_back({area, colour});
    }
    void paintPicture(const QRectF& area, const QImage& picture) override {
        pages.back().pictures.push_back({area, picture});
    }

private:
    std::unique_ptr<Printer> m_pdf;
};

/// The floor: the recorded pages drawn straight on a QPdfWriter, with each typeface made once.
void drawOnPdf(const std::vector<Recorder::Page>& pages, const QString& path) {
    QPdfWriter writer(path);
    constexpr double margin = 4;
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait,
                          QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter});
    // An inch is 25.4 mm: at 1200 dots per inch this gives about 47.2, so a text 10 mm down starts
    // about 472 dots from the origin.
    const double dotsPerMillimetre = writer.logicalDpiX() / 25.4;
    // Starting the painter opens the first page, so the layout has to be set before it.
    QPainter painter(&writer);
    std::vector<std::pair<Font, std::pair<QFont, double>>> typefaces;
    // The reference points into `typefaces`, and a later call that adds a font may move the
    // elements. It must be used up before the next call, as the text loop does.
    const auto typefaceOf = [&](const Font& wanted) -> const std::pair<QFont, double>& {
        for (const auto& [font, typeface] : typefaces) {
            if (font == wanted)
                return typeface;
        }
        // Tying the font to the writer makes its metrics come out in the page's dots instead of
        // the screen's.
        const QFont onPage(printing::qtFont(wanted), &writer);
        return typefaces.emplace_back(wanted, std::pair{onPage, QFontMetricsF(onPage).ascent()}).second;
    };
    const auto inDots = [&](const QRectF& area) {
        return QRectF(area.topLeft() * dotsPerMillimetre, area.size() * dotsPerMillimetre);
    };
    for (const Recorder::Page& page : pages) {
        // The painter has already opened the first page, so three recorded pages need two calls.
        if (&page != &pages.front())
            writer.newPage();
        // Fills go down first, then pictures, then texts, so that no text is covered. The order in
        // which different kinds were recorded is not kept.
        for (const Recorder::Fill& fill : page.fills)
            painter.fillRect(inDots(fill.area), QColor(fill.colour.rgb()));
        for (const Recorder::Picture& picture : page.pictures)
            painter.drawImage(inDots(picture.area), picture.picture);
        for (const Recorder::Text& text : page.texts) {
            const auto& [font, ascent] = typefaceOf(text.font);
            painter.setFont(font);
            painter.setPen(QColor(text.colour.rgb()));
            // drawText() takes the baseline, while the recorded point is the top left corner;
            // adding the ascent moves from one to the other.
            painter.drawText(text.topLeft * dotsPerMillimetre + QPointF(0, ascent), text.text);
        }
    }
}

/// A ranked competition with the built-in formats, the classifications printed one category after another.
struct PrintedCompetition {
    explicit PrintedCompetition(const benchmark::State& run, DocumentKind kind)
        : pc(run), store(formatStore(pc)) {
        ranking::rankOpenFile(pc.station);
        printing::refillPlaceLimit(pc.competition(), pc.state());
        request.kind = kind;
        request.apparatus = {allApparatus.begin(), allApparatus.end()};
        // Other families leave the request's sections as they are by default.
        if (tablesOf(kind).family == DocumentFamily::Classification)
            request.sections = printing::categoriesOf(pc.competition());
    }

    void print(printing::Printer& printer) { printing::printDocument(pc.station, store, request, printer); }

    static Database formatStore(BenchComputer& pc) {
        generateMissingFormatStores(pc.station.folder(), pc.station.access(), Language::English,
                                    formats::writeBuiltInFormats);
        return pc.station.open(pc.station.folder().formatStore());
    }

    // Declared before `store`, which is opened through its station: it is built first and
    // destroyed last.
    BenchComputer pc;
    Database store;
    printing::PrintRequest request;
};

/// A document in the most detailed built-in format of its kind, to PDF.
void PrintToPdf(benchmark::State& run, DocumentKind kind) {
    PrintedCompetition printed(run, kind);
    for (auto _ : run) {
        // Opening the printer and destroying it belong to the measured time, as a new one is made
        // in each iteration.
        const auto printer = printing::openPrinter(printed.pc.station, printing::pdfPrinterName, "Printed");
        printed.print(*printer);
    }
    run.counters["kB"] = double(QFileInfo(printed.pc.path("saved.pdf")).size()) / 1000;
}

/// The floor of PrintToPdf: the same texts on the same pages, drawn straight on a QPdfWriter.
void PrintToPdfFloor(benchmark::State& run, DocumentKind kind) {
    PrintedCompetition printed(run, kind);
    Recorder recorder(printing::openPrinter(printed.pc.station, printing::pdfPrinterName, "Printed"));
    // Recording comes before the loop, so that the floor's time holds only the drawing and none of
    // the layout.
    printed.print(recorder);
    std::size_t texts = 0;
    for (const Recorder::Page& page : recorder.pages)
        texts += page.texts.size();
    for (auto _ : run)
        drawOnPdf(recorder.pages, printed.pc.path("floor.pdf"));
    run.counters["pages"] = double(recorder.pages.size());
    run.counters["texts"] = double(texts);
}

// `kind` serves both as the benchmark's label and as the enumerator, so Individual registers
// PrintToPdf/Individual and PrintToPdfFloor/Individual. The final semicolon is left to the place
// of use.
#define BENCHMARK_PRINT(kind)                                                                                \
    BENCHMARK_CAPTURE(PrintToPdf, kind, DocumentKind::kind)->Apply(upToHuge);                                \
    BENCHMARK_CAPTURE(PrintToPdfFloor, kind, DocumentKind::kind)->Apply(upToHuge)

BENCHMARK_PRINT(Individual);
BENCHMARK_PRINT(Aparells);
BENCHMARK_PRINT(Jutgesses);
BENCHMARK_PRINT(LlistatGim);

} // namespace
} // namespace brivol::bench
