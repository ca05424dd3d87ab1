/*
 * Exercises reading, writing and default handling of formats against a real store file. A format
 * consists of a header, a body descriptor and two lists of elements; the page table holds the
 * descriptor and the page elements, with the header repeated on its rows, and the body table holds
 * the rest. The fixture generates an empty store for each test and `add` puts in a small format of
 * known shape. The tests then read back through the API or query the tables directly to see that
 * repeated headers stay in step.
 */
#include "formats/format_store.h"

#include "data/stores.h"
#include "support/test_computer.h"

namespace brivol::formats {
namespace {

using enum DocumentKind;
using testing::ElementsAre;

Element placed(const QString& code, double top, double left) {
    Element element;
    element.NomCamp = code;
    element.LiniaInicial = top;
    element.ColumnaInicial = left;
    return element;
}

class FormatStore : public testing::Test {
protected:
    // Static because it runs while the fixture's members are still being initialised. The callback
    // that could fill the new stores does nothing, so the tests begin without formats of their
    // own.
    static Database emptyStore(Workstation& station) {
        generateMissingFormatStores(station.folder(), station.access(), Language::English,
                                    [](Database&, Language) {});
        return station.open(station.folder().formatStore());
    }

    // Writes two rows to the page table, the descriptor and "Titol", and one to the body table.
    // The expected numbers of rows below rest on this shape.
    void add(DocumentKind kind, int Id, Audience audience = Audience::Competition, bool isDefault = false) {
        addFormat(store, kind,
                  {{Id, "Mine", "Vertical", isDefault, audience},
                   BodyDescriptor(),
                   {placed("Titol", 10, 10)},
                   {placed("Club", 0, 10)}});
    }

    int preselected(DocumentKind kind, Audience audience) {
        return preselectedFormat(formatsFor(store, kind, audience), kind, audience);
    }

    // Must stay ahead of `store`, whose initialiser uses the workstation; members are initialised
    // in order of declaration and destroyed in reverse.
    test::TestComputer pc;
    Database store = emptyStore(pc.station);
};

TEST_F(FormatStore, GivesBackWhatWasStoredInTheOrderOfDrawing) {
    Element box = placed("REQUADRE", 9.5, 100);
    box.LiniaFinal = 4.5;
    box.ColumnaFinal = 20;
    box.GrosLinia = 3;
    box.Sombrejat = box.EsAgrupat = true;
    box.CFont1 = windowText;
    box.CFons1 = Colour::fromRgb(0x112233);
    BodyDescriptor descriptor{.LiniaInicial = 50, .TotalLinies = 12, .Multilinia = true, .CFons2 = {255}};
    const FormatHeader header{10, "L'equip", "Horitzontal", true, Audience::Consultation};
    // Stored out of order on purpose. Reading sorts by top and then by left: "Fed" at 9.5/20, the
    // box at 9.5/100, "Club" at 10/5.
    addFormat(store, Equips, {header, descriptor, {}, {placed("Club", 10, 5), box, placed("Fed", 9.5, 20)}});

    const Format read = readFormat(store, Equips, 10).value();
    EXPECT_EQ(read.header, header);
    EXPECT_EQ(read.header.orientation(), Orientation::Landscape);
    // The store hands out `IdAuto`, so the expected value takes over the one read before the whole
    // records are compared. The box gets the same treatment below.
    descriptor.IdAuto = read.descriptor.value().IdAuto;
    EXPECT_EQ(read.descriptor, descriptor);
    EXPECT_TRUE(read.page.empty());
    ASSERT_EQ(read.body.size(), 3);
    EXPECT_EQ(read.body[0].NomCamp, "Fed");
    box.IdAuto = read.body[1].IdAuto;
    EXPECT_EQ(read.body[1], box);
    // Colours are stored with red and blue swapped against RGB: 0x112233 becomes 0x332211.
    EXPECT_EQ(box.CFons1.stored, 0x332211);
    EXPECT_EQ(box.CFons1.rgb(), 0x112233);
    EXPECT_EQ(box.CFont1.rgb(), 0);
    EXPECT_FALSE(readFormat(store, Equips, 11));
}

TEST_F(FormatStore, ReadsEmptyColumnsAndMissingTablesAsDefaults) {
    // The mark in `Tipus` makes this row the descriptor; the next row, without it, is read as a
    // page element.
    store.insert("FormatLlistatGim", {{"Id", 10}, {"Tipus", descriptorMark}});
    store.insert("FormatLlistatGim", {{"Id", 10}, {"NomCamp", "REQUADRE"}, {"Aliniacio", 7}});
    store.execute("DROP TABLE CosLlistatGim");

    const Format read = readFormat(store, LlistatGim, 10).value();
    EXPECT_EQ(read.descriptor.value().TotalLinies, 0);
    EXPECT_EQ(read.descriptor.value().CFons2, white);
    EXPECT_EQ(read.page.at(0).CFont1, black);
    EXPECT_EQ(read.page.at(0).CFons1, white);
    // 7 is no known alignment and falls back to Left instead of failing the read.
    EXPECT_EQ(read.page.at(0).Aliniacio, Alignment::Left);
    EXPECT_TRUE(read.body.empty());
}

TEST_F(FormatStore, KeepsOneDefaultForEachAudience) {
    add(Individual, 10, Audience::Competition, true);
    add(Individual, 11);
    add(Individual, 12, Audience::Consultation, true);

    setDefaultFormat(store, Individual, Audience::Competition, 11);
    // Each format appears twice because its header stands on both page-table rows, and the mark
    // has to move on all of them. 12 keeps its mark, as it belongs to another audience.
    EXPECT_THAT(store.queryTexts("SELECT Id FROM FormatIndividual WHERE Predeterminat <> 0 ORDER BY Id"),
                ElementsAre("11", "11", "12", "12"));
    EXPECT_EQ(preselected(Individual, Audience::Competition), 11);
    EXPECT_EQ(formatsFor(store, Individual, Audience::Consultation).size(), 1);

    const QByteArray before = test::contentsOf(store.path());
    // Setting the same default again must write nothing, so the file stays identical.
    setDefaultFormat(store, Individual, Audience::Competition, 11);
    EXPECT_EQ(test::contentsOf(store.path()), before);

    removeFormat(store, Individual, 11);
    removeFormat(store, Individual, 12);
    EXPECT_THAT(store.queryTexts("SELECT Id FROM CosIndividual"), ElementsAre("10"));
    // Format 10 is still stored but carries no mark, so the choice falls to the built-in number of
    // the audience: 1, 2 or 6. GeneralGim, with nothing stored, gives 10.
    EXPECT_EQ(preselected(Individual, Audience::Competition), 1);
    EXPECT_EQ(preselected(Individual, Audience::Consultation), 2);
    EXPECT_EQ(preselected(Individual, Audience::Groups), 6);
    EXPECT_EQ(preselected(GeneralGim, Audience::Competition), 10);
}

TEST_F(FormatStore, EditsElementsUnderOneHeader) {
    add(LlistatGim, 10, Audience::Competition, true);
    renameFormat(store, LlistatGim, 10, "Ours", "Horizontal");
    Element element = placed("Lloc", 20, 10);
    element.IdAuto = addElement(store, LlistatGim, 10, Section::Page, element);
    // A single distinct row proves that the rename reached the existing rows and that the added
    // element took over the header. True is stored as -1.
    EXPECT_THAT(
        store.queryTexts("SELECT DISTINCT Nom || PosicioPaper || Predeterminat FROM FormatLlistatGim"),
        ElementsAre("OursHorizontal-1"));

    element.Negreta = true;
    updateElement(store, LlistatGim, Section::Page, element);
    // "Lloc" at 20 is drawn after "Titol" at 10, hence index 1.
    EXPECT_EQ(readFormat(store, LlistatGim, 10).value().page.at(1), element);
    removeElement(store, LlistatGim, Section::Page, element.IdAuto);
    EXPECT_EQ(readFormat(store, LlistatGim, 10).value().page.size(), 1);

    EXPECT_EQ(test::failureOf([&] { add(LlistatGim, 10); }), DatabaseError::Kind::DuplicateKey);
    // An element needs a format to belong to; format 11 has no rows, and the call fails instead of
    // starting one.
    EXPECT_EQ(test::failureOf([&] { addElement(store, LlistatGim, 11, Section::Body, element); }),
              DatabaseError::Kind::RowGone);
}

} // namespace
} // namespace brivol::formats
