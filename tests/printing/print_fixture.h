/*
 * Provides printers that record marks instead of printing, checks on those marks, and a fixture
 * that prints one request at a time. RecordingPrinter uses fixed text sizes, which makes positions
 * easy to predict, while MeasuringPrinter takes its sizes from a real PDF printer so that faultsOf
 * can look for cut, overlapping or misplaced texts. PrintTest owns a store, a competition, a
 * format and a request; a test adds entries, ranks them where places matter, and then calls print.
 */
#pragma once

#include "data/schema.h"
#include "formats/format_store.h"
#include "printing/print_run.h"
#include "ranking/ranks.h"
#include "support/test_computer.h"

#include <set>

namespace brivol::printing {

/// Keeps what is drawn on a page of 200 x 280 mm. Every character is 2 mm wide and 4.2 high.
class RecordingPrinter : public Printer {
public:
    // One thing drawn, with its area in millimetres from the page's top left corner. A mark has a
    // text, a picture or neither, and in the last case it counts as a fill.
    struct Mark {
        QRectF area;
        QString text;
        Font font;
        formats::Colour colour;
        QImage picture;

        bool isFill() const { return text.isEmpty() && picture.isNull(); }
    };
    using Page = std::vector<Mark>;

    void setOrientation(formats::Orientation orientation) override {
        size = orientation == formats::Orientation::Portrait ? QSizeF(200, 280) : QSizeF(280, 200);
    }
    QSizeF printableSize() const override { return size; }
    double textWidth(const QString& text, const Font&) override { return 2.0 * text.size(); }
    double textHeight(const Font&) override { return 4.2; }

    /// The texts of each page: those of one line joined by blanks, and the lines by "|".
    QStringList texts() const {
        QStringList all;
        for (const Page& page : pages) {
            // Tops are rounded to tenths of a millimetre, so texts at 20.0 and 20.04 share the key
            // 200 and form one line. The map puts the lines from top to bottom, while texts within
            // a line stay in the order they were drawn: "Ana" and "12" at 20 with "Bea" at 24.2
            // give "Ana 12|Bea".
            std::map<long, QStringList> lines;
            for (const Mark& mark : page) {
                if (!mark.text.isEmpty())
                    lines[std::lround(mark.area.top() * 10)] << mark.text;
            }
            QStringList joined;
            for (const auto& [top, line] : lines)
                joined << line.join(u' ');
            all << joined.join(u'|');
        }
        return all;
    }

    /// The first text that reads `text`.
    const Mark& markOf(const QString& text) const {
        for (const Page& page : pages) {
            if (const auto found = std::ranges::find(page, text, &Mark::text); found != page.end())
                return *found;
        }
        throw std::runtime_error("not printed: " + text.toStdString());
    }

    QSizeF size{200, 280};
    // Pages pile up over several jobs until someone clears them.
    std::vector<Page> pages;
    int jobs = 0;
    bool failsToSend = false;

private:
    // Opens the first page. The paint methods draw on the last page, so a job has to have begun
    // before they are called.
    void beginJob() override { nextPage(); }
    void nextPage() override { pages.emplace_back(); }
    void sendJob() override {
        // Failing comes before the count, so jobs tells how many were really sent, while the pages
        // of a failed job can still be read.
        if (failsToSend)
            throw PrinterError("out of paper");
        ++jobs;
    }
    void paintText(QPointF at, const QString& text, const Font& font, formats::Colour colour) override {
        // The size comes from the virtual measures, so in a MeasuringPrinter the area has the
        // width and height of the PDF font.
        pages.back().push_back({{at, QSizeF(textWidth(text, font), textHeight(font))}, text, font, colour});
    }
    void paintFill(const QRectF& area, formats::Colour colour) override {
        pages.back().push_back({.area = area, .colour = colour});
    }
    void paintPicture(const QRectF& area, const QImage& picture) override {
        pages.back().push_back({.area = area, .picture = picture});
    }
};

/// Records with the fonts and the paper of the PDF printer. Without `cuts`, every text fits its element.
class MeasuringPrinter : public RecordingPrinter {
public:
    // Keeps a reference to the PDF printer, which must outlive this object.
    MeasuringPrinter(Printer& pdf, bool cuts) : m_pdf(pdf), m_cuts(cuts) {}

    void setOrientation(formats::Orientation orientation) override {
        m_pdf.setOrientation(orientation);
        // The paper is taken over at this point; until an orientation is set, size is still the
        // 200 x 280 of the base class.
        size = m_pdf.printableSize();
    }
    double textWidth(const QString& text, const Font& font) override {
        // A width of 0 fits any element, so no text is shortened. Areas recorded this way have no
        // width and are of no use for finding overlaps.
        return m_cuts ? m_pdf.textWidth(text, font) : 0;
    }
    double textHeight(const Font& font) override { return m_pdf.textHeight(font); }

    QStringList printed() const {
        QStringList all;
        for (const Page& page : pages) {
            for (const RecordingPrinter::Mark& mark : page)
                all << mark.text;
        }
        return all;
    }

private:
    Printer& m_pdf;
    bool m_cuts;
};

/// The part of a text's line that its capitals and figures take.
inline QRectF inkOf(const RecordingPrinter::Mark& mark) {
    // Takes 18% of the height off the top and bottom of a text: of 4.2 mm about 2.7 remain. Lines
    // set close together then do not count as overlapping, and the 0.05 at the sides does the same
    // for neighbours that just touch.
    const double leading = mark.text.isEmpty() ? 0 : 0.18 * mark.area.height();
    return mark.area.adjusted(0.05, leading, -0.05, -leading);
}

// Compares two prints of the same document, one with cuts and one without. A text that appears in
// the uncut print but not whole on paper was cut; the other checks use the paper alone. As a set,
// the result names a repeated fault once.
inline std::set<QString> faultsOf(const MeasuringPrinter& paper, const MeasuringPrinter& uncut) {
    std::set<QString> faults;
    const QStringList printed = paper.printed();
    const QSet<QString> whole(printed.begin(), printed.end());
    for (const QString& text : uncut.printed()) {
        if (!whole.contains(text))
            faults.insert("cut: " + text);
    }
    // Each page is copied, since the removal and the sorting below change it.
    for (RecordingPrinter::Page page : paper.pages) {
        // Fills lie behind the texts and would otherwise overlap them.
        std::erase_if(page, std::mem_fn(&RecordingPrinter::Mark::isFill));
        std::ranges::sort(page, {}, [](const RecordingPrinter::Mark& mark) { return mark.area.top(); });
        for (auto mark = page.begin(); mark != page.end(); ++mark) {
            if (!QRectF({}, paper.size).contains(mark->area))
                faults.insert("off the page: " + mark->text);
            // The marks are sorted by top, so the search can stop at the first one that starts at
            // or below this one's bottom edge.
            for (auto other = mark + 1; other != page.end() && other->area.top() < mark->area.bottom();
                 ++other) {
                if (inkOf(*mark).intersects(inkOf(*other)))
                    faults.insert("overlap: " + mark->text + " / " + other->text);
            }
        }
    }
    return faults;
}

/// An element with these measures; the third is a text's width.
inline formats::Element element(const QString& code, double top, double left, double LiniaFinal,
                                double ColumnaFinal = 0) {
    return {.NomCamp = code,
            .LiniaInicial = top,
            .ColumnaInicial = left,
            .LiniaFinal = LiniaFinal,
            .ColumnaFinal = ColumnaFinal};
}

/// Fields side by side, none of which is ever cut.
inline std::vector<formats::Element> fields(const QStringList& codes, double top = 0,
                                            bool EsAgrupat = false) {
    std::vector<formats::Element> line;
    // The left edge is worked out before the element is added, so the columns start at 10, 20, 30
    // and so on.
    for (const QString& code : codes)
        line.emplace_back(element(code, top, 10 + 10.0 * line.size(), 100)).EsAgrupat = EsAgrupat;
    return line;
}

/// A competition, and a format that a test fills and prints with. Its body begins at 20 mm.
class PrintTest : public testing::Test {
protected:
    PrintTest() {
        // The new store has its tables and version but no formats; print puts in the one it needs.
        Database::create(pc.path("formats.mdb"), pc.station.access(), [](Database& made) {
            schema::createTables(made, schema::formatStoreTables(), schema::formatStoreVersion);
        });
        store = pc.station.open(pc.path("formats.mdb"));
        pc.newCompetition();
        format.descriptor->LiniaInicial = 20;
        // A high place limit keeps it from cutting short the rankings of a test that adds many
        // entries.
        pc.state().NumClassificats = 100;
    }

    Database& file() { return pc.station.competition(); }

    /// Adds an entry with one score, on the hoop.
    int add(const QString& name, const QString& hoop, const QString& club = "Girona",
            const Fields& more = {}) {
        return samples::addEntry(file(), {name, "Junior", club, {{Apparatus::Aro, hoop}}, false, more});
    }

    void rank() { ranking::CalcularRanquins(file(), ranking::sharedOptions(pc.station)); }

    /// Prints the request on a fresh printer, and gives the texts of its pages.
    QStringList print(DocumentKind kind) {
        request.kind = kind;
        // The format is stored anew for each print, so changes a test makes to it take effect.
        // Removal goes by request.formatId, while the added format carries its own number, so a
        // test that changes one has to change the other.
        formats::removeFormat(*store, kind, request.formatId);
        formats::addFormat(*store, kind, format);
        printer.pages.clear();
        printer.jobs = 0;
        counted = printDocument(pc.station, *store, request, printer);
        return printer.texts();
    }

    // Declared before the store, so that the store is closed before the computer and its folder
    // go.
    test::TestComputer pc;
    std::optional<Database> store;
    formats::Format format{{1, "Test", "Vertical"}, formats::BodyDescriptor()};
    PrintRequest request{.centred = false};
    RecordingPrinter printer;
    int counted = 0;
};

} // namespace brivol::printing
