/*
 * Checks the steps that turn a format into marks on paper: measuring and centring, painting an
 * element, breaking pages, filling the header, finding pictures and reporting errors. The Geometry
 * tests call the functions directly, while the Engine tests mostly paint one element through
 * draw() or print a whole document, then inspect the recorded pages. Marks lie in a page in the
 * order they were drawn, so front(), back() and fixed positions have a meaning. Measures are in
 * millimetres; element() takes the line before the column, but a recorded area gives the column
 * first.
 */
#include "print_fixture.h"

#include "printing/element_painter.h"
#include "printing/geometry.h"
#include "printing/windows/printers.h"

#include <QBuffer>

namespace brivol::printing {
namespace {

using enum DocumentKind;
using formats::Colour;
using formats::Element;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Geometry, CentresALayoutWithoutPushingItOffThePage) {
    struct Case {
        Element box;
        QPointF offsets;
    };
    // What is to spare is the page less the box and twice its near margin: 200 - 170 - 20 = 10
    // moves it 5 to the right, while 280 - 210 - 20 = 50 moves it down 15, not 25. A box too large
    // goes back by the whole excess, 4 in the third case, but no further than its own margin, 3
    // and 0 in the last.
    for (const auto& [box, offsets] : std::vector<Case>{
             {element("REQUADRE", 10, 10, 210, 170), {5, 15}}, // 10 and 50 mm to spare
             {element("REQUADRE", 10, 10, 255, 179), {0, 2}},  // halves go to the even number
             {element("REQUADRE", 10, 10, 264, 184), {-4, -4}},
             {element("REQUADRE", 0, 3, 300, 198), {-3, 0}},
         })
        EXPECT_EQ(CENTRARDOCUMENT({.page = {box}}, {200, 280}), offsets) << box.ColumnaFinal;
}

TEST(Geometry, MeasuresARowByItsLowestTextOrItsDrawings) {
    RecordingPrinter printer;
    const std::vector<std::pair<std::vector<Element>, double>> cases{
        {{element("Club", 0, 0, 20)}, 4.2},
        {{element("Club", 2, 0, 20)}, 8.2},
        {{element("Club", 0, 0, 20), element("Fed", 5, 0, 20)}, 14.2},
        {{element("Club", 1, 0, 20), element("LINIA", 7, 0, 0, 100)}, 7},
        {{element("REQUADRE", 0, 0, 12, 100), element("Club", 1, 0, 20)}, 12},
    };
    for (const auto& [elements, height] : cases)
        EXPECT_DOUBLE_EQ(CALCULARMARGESALTDELINIA(elements, {}, printer).AlcadaFila, height);
}

class Engine : public PrintTest {
protected:
    // Paints one element without a document. Earlier marks are cleared first because the tests
    // read page 0, and the lambda gives the same value whatever field is asked for.
    void draw(const Element& drawn, const QString& value = {}) {
        printer.endJob();
        printer.pages.clear();
        formats::Pictures pictures(pc.station.folder());
        ElementPainter(printer, pictures).draw(drawn, {}, {}, [&](const QString&) { return value; });
    }

    void addGymnasts(int count) {
        Transaction write(file());
        // The padding to three digits makes the order by text, G002 before G010, the same as the
        // order of entry.
        for (int number = 1; number <= count; ++number)
            add(QString("G%1").arg(number, 3, 10, QChar(u'0')), "10");
        write.commit();
    }

    /// A square picture file, which the test knows again by its size.
    static void savePicture(const QString& path, int size) {
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path, "BMP"));
    }

    std::vector<int> pictureWidths() const {
        std::vector<int> widths;
        for (const auto& mark : printer.pages.at(0)) {
            if (!mark.picture.isNull())
                widths.push_back(mark.picture.width());
        }
        return widths;
    }
};

TEST_F(Engine, CutsOrWrapsATextAtItsWidth) {
    struct Case {
        QString value;
        double width;
        bool wraps;
        QStringList pages;
    };
    // The recorded letters are 2 mm wide, so five of them fill 10 and do not fit, which leaves
    // Mont. A word too long for its line is broken, as Montse and rrat at 13, and a width that
    // cannot take one letter must end with no text instead of trying for ever.
    for (const auto& [value, width, wraps, pages] : std::vector<Case>{
             {"Montserrat", 10, false, {"Mont"}}, // strictly narrower
             {"Anna Puig", 15, true, {"Anna|Puig"}},
             {"Anna Puig", 9, true, {"Anna|Puig"}},
             {"Montserrat Puig", 13, true, {"Montse|rrat|Puig"}},
             {"Anna", 2, true, {}},
             {"Anna", -5, false, {}},
         }) {
        Element text = element("Club", 10, 10, width);
        text.Multilinia = wraps;
        draw(text, value);
        EXPECT_EQ(printer.texts(), pages) << value.toStdString() << width;
    }

    Element right = element("Club", 10, 10, 9);
    right.Aliniacio = formats::Alignment::Right;
    draw(right, "Montserrat");
    EXPECT_EQ(printer.markOf("Mont").area.right(), 19);
}

TEST_F(Engine, DrawsABoxWithItsShadowFillAndBorder) {
    Element box = element("REQUADRE", 10, 20, 30, 40);
    box.GrosLinia = 3;
    box.Sombrejat = true;
    draw(box);
    std::vector<QRectF> areas;
    std::ranges::transform(printer.pages.at(0), std::back_inserter(areas), &RecordingPrinter::Mark::area);
    // The border is half of GrosLinia, 1.5, and grows outwards from the right and bottom edges, so
    // the shadow starts at 60 + 1.5 = 61.5. The order matters as well: shadow, fill, then border,
    // since a later mark covers an earlier one.
    EXPECT_THAT(areas, ElementsAre(QRectF(23.5, 41.5, 40, 2), QRectF(61.5, 13.5, 2, 30),
                                   QRectF(20, 10, 40, 30), QRectF(20, 10, 40, 1.5), QRectF(20, 40, 40, 1.5),
                                   QRectF(20, 10, 1.5, 31.5), QRectF(60, 10, 1.5, 31.5)));
}

TEST_F(Engine, PrintsEveryRowOnceAndWholeOnACentredPage) {
    addGymnasts(130);
    format.page = {element("Titol", 0, 10, 100)};
    format.body = fields({"Cognoms"});
    format.descriptor->Multilinia = true;
    format.descriptor->CFons2 = Colour{0xEEEEEE};
    request.centred = true;

    QStringList rows = print(LlistatGim).join(u'|').split(u'|');
    // The number removed is the number of titles, hence of pages, and what remains must be the
    // gymnasts in order.
    EXPECT_EQ(rows.removeAll("TROPHY"), 3);
    EXPECT_EQ(rows, file().queryTexts("SELECT Cognoms FROM gim ORDER BY 1"));
    EXPECT_EQ(printer.markOf("G001").area.top(), 35);
    for (const auto& page : printer.pages) {
        // Mark 0 is the title, and a row then gives a fill and a text, so marks 1 and 3 are the
        // fills of the first two rows.
        EXPECT_EQ(page.at(1).colour, formats::white) << "a page starts with the first colours";
        EXPECT_EQ(page.at(3).colour, Colour{0xEEEEEE});
        EXPECT_LT(page.back().area.bottom(), 279);
    }
}

TEST_F(Engine, BreaksPagesByTheRowCountAndSurvivesNonsenseMeasures) {
    addGymnasts(3);
    format.page = fields({"Titol"});
    format.body = fields({"Cognoms"});
    format.descriptor->TotalLinies = 2;
    EXPECT_THAT(print(LlistatGim), ElementsAre("TROPHY|G001|G002", "TROPHY|G003"));
    // A count of 0 still lets one row onto a page, after a first page with the title alone;
    // otherwise the printing would not get past G001.
    format.descriptor->TotalLinies = 0;
    EXPECT_THAT(print(LlistatGim), ElementsAre("TROPHY", "TROPHY|G001", "TROPHY|G002", "TROPHY|G003"));

    format.descriptor->TotalLinies = 99;
    // The picture makes a row far taller than the paper, so the height now breaks the pages
    // instead of the count of 99, and each row must still be printed once.
    format.body.push_back(element("IMATGE", 0, 1e9, 1e9, 1e9));
    EXPECT_THAT(print(LlistatGim), ElementsAre("TROPHY|G001", "TROPHY|G002", "TROPHY|G003"));
    format.descriptor->LiniaInicial = 5000;
    EXPECT_THAT(print(LlistatGim), ElementsAre("TROPHY"));
    format.descriptor.reset();
    EXPECT_THAT(print(LlistatGim), IsEmpty());
}

TEST_F(Engine, TheBodysOffsetMovesAllButBoxes) {
    addGymnasts(1);
    format.descriptor->ColumnaInicial = 10;
    format.body = {element("REQUADRE", 0, 5, 6, 50), element("Cognoms", 1, 5, 50)};
    print(LlistatGim);
    EXPECT_EQ(printer.pages.at(0).front().area.left(), 5);
    EXPECT_EQ(printer.markOf("G001").area.left(), 15);
}

TEST_F(Engine, LeavesOutWhatItCannotFindAndPrintsTheRest) {
    const ProgramFolder& folder = pc.station.folder();
    savePicture(folder.dir().filePath("logos/club.bmp"), 1);
    savePicture(folder.dir().filePath("Aro.bmp"), 2);
    savePicture(folder.flags() + "/esp.BMP", 3);
    savePicture(folder.flags() + "/Country/ESP.bmp", 4);
    savePicture(folder.flags() + "/Country/POR.bmp", 5);
    for (const char* Fed : {"ESP", "por", "AND", "../RG/Aro"})
        add("Ana", "10", "Girona", {{"Fed", Fed}});
    // The size is read before the element is added, so the pictures stand at columns 0, 10, 20 and
    // so on.
    for (const char* path : {"logos/club.bmp", "General.mdb", "gone.bmp", "", "Aro.bmp", "Cinta.bmp"})
        format.page.emplace_back(element("IMATGE", 0, 10.0 * format.page.size(), 8, 8)).Imatge = path;
    format.body = fields({"1; DROP TABLE gim", "Cognoms", "$9", "["});
    format.body.push_back(element("$Flags", 0, 0, 4, 6));
    format.body.push_back(element("Club", 0, 500, 50));

    EXPECT_THAT(print(LlistatGim), ElementsAre("Ana|Ana|Ana|Ana"));
    // The widths tell which file was used: esp.BMP, 3, wins over the 4 in Country, and por finds
    // POR.bmp there. The database, the missing file, the empty path and the last two federations
    // draw nothing.
    EXPECT_THAT(pictureWidths(), ElementsAre(1, 2, testing::Gt(100), 3, 5));
}

TEST_F(Engine, TheHeaderShowsTheCompetitionAndTheChoices) {
    QBuffer logo;
    QImage wide(40, 10, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    wide.save(&logo, "PNG");
    file().updateOnlyRow("Dades", {{"Concurs", 5}, {"1LogoNom", logo.data()}});
    add("Ana", "10");
    rank();
    format.page =
        fields({"Lloc", "Concurs", "DATA ACTUAL", "1", "3", "6", "SUBDIVISIO", "VALOR", "$Subdivisio"});
    format.page.push_back(element("IMATGE COMPE", 10, 100, 20, 20));
    request.subdivision = 2;
    request.sections = {"Junior"};

    EXPECT_THAT(print(Individual),
                ElementsAre("Pavelló Municipal, Girona Modified Concourse 14/03/2026 Category : Junior "
                            "The total of gymnasts is : 1 The best 3 results count 2ª SUBDIVISION Results"));
    // A logo of 40 by 10 becomes 20 by 5 in a box 20 square, and half of the 15 left over puts its
    // top at 10 + 7.5 = 17.5.
    EXPECT_EQ(printer.pages[0].back().area, QRectF(100, 17.5, 20, 5)) << "the logo keeps its shape";
}

TEST_F(Engine, TheHeaderCountsTheApparatusOfGroups) {
    file().insert("AparellsConjunts",
                  {{"Categoria", "Junior"}, {"DesCor", ""}, {"DesAro", "0"}, {"DesPil", "4"}});
    samples::addEntry(file(), {"Girona A", "Junior", "Girona", {{Apparatus::Aro, "10"}}, true});
    rank();
    format.page = {element("[1ApaCat", 0, 30, 10, 10), element("[2ApaCat", 0, 90, 10, 10),
                   element("[3ApaCat", 0, 150, 10, 10)};
    request.EsConjunts = true;

    // The second slot shows 3 and 2 instead of one count of 5. Its ribbon starts at 100, where the
    // element's own 10 mm from 90 end, and as the last mark it shows that the third slot drew
    // nothing.
    EXPECT_THAT(print(Individual), ElementsAre("5 3 2"));
    EXPECT_EQ(printer.markOf("3").area.right(), 79);
    const auto& ribbon = printer.pages[0].back();
    EXPECT_EQ(ribbon.area.left(), 100);
    EXPECT_EQ(ribbon.picture, formats::Pictures(pc.station.folder()).apparatus(Apparatus::Cinta));
}

TEST_F(Engine, AnApparatusPictureOfTheProgramFolderIsFoundInAnyCapitals) {
    QImage own(4, 4, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(pc.station.folder().dir().filePath("CINTA.BMP"), "BMP"));
    // Red can come only from the file just saved, so it also shows that the folder's picture is
    // preferred to the one found without it.
    EXPECT_EQ(formats::Pictures(pc.station.folder()).file("Cinta.bmp").pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(Engine, EachCopyIsAJobAndEachCategoryBeginsAPage) {
    add("Ana", "10");
    add("Eva", "11", "Lleida", {{"Categoria", " Senior"}});
    add("", "12");
    rank();
    // This filter does not narrow a print: Eva, of Lleida, still appears. The entry without a name
    // takes neither row nor place, or its 12 would put Ana second.
    pc.state().FiltreGimnastes.club = "Girona";
    format.body = fields({"$Classificacio", "Cognoms"});
    request.sections = {"Infantil", "Junior", " Senior"};
    request.copies = 2;

    EXPECT_THAT(print(Individual), ElementsAre("1 Ana", "1 Eva", "1 Ana", "1 Eva"));
    EXPECT_EQ(printer.jobs, 2);
    EXPECT_THAT(pc.prompts.take(), IsEmpty());
}

TEST_F(Engine, SaysOnceThatNothingWasPrintedOrThatThePrinterFailed) {
    format.body = fields({"Cognoms"});
    request.copies = 3;
    // An empty listing ends silently, while an empty classification gives a message, once for the
    // three copies and without starting a job.
    EXPECT_THAT(print(LlistatGim), IsEmpty());
    EXPECT_THAT(pc.prompts.take(), IsEmpty());
    EXPECT_THAT(print(Individual), IsEmpty());
    EXPECT_EQ(pc.prompts.takeText(), "NO CLASSIFICATIONS FOR PRINT");
    EXPECT_EQ(printer.jobs, 0);

    add("Ana", "10");
    printer.failsToSend = true;
    print(LlistatGim);
    EXPECT_EQ(pc.prompts.takeText(), "out of paper");

    printDocument(pc.station, *store, request, *openPrinter(pc.station, "No such printer", {}));
    EXPECT_TRUE(pc.prompts.takeText().startsWith("PRINTER ERROR"));
}

} // namespace
} // namespace brivol::printing
