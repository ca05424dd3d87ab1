/*
 * Prints the general lists and compares what reaches the paper with the rows stored. Most tests
 * put one small format into a format store, print through a RecordingPrinter and read back its
 * texts and pictures; pictures are recognised by their size, so each photo and flag gets a side of
 * its own. Others check where a PDF is offered and what happens when the database is locked. The
 * last suite prints the built-in formats in four languages with long values and measures whether
 * anything is cut or overlaps.
 */
#include "common/text.h"
#include "data/default_folders.h"
#include "data/schema.h"
#include "formats/built_in_formats.h"
#include "lists/cards.h"
#include "lists/general_list.h"
#include "printing/print_fixture.h"
#include "printing/windows/printers.h"

#include <QBuffer>

namespace brivol::lists {
namespace {

using namespace test;
using printing::element;
using printing::fields;
using printing::RecordingPrinter;

// The side is the picture's identity in these tests: photos are 2 or 3 pixels wide and flags 4 or
// 5, so a list of widths shows which were drawn and in what order. The colour is not checked.
QByteArray picture(int side, Qt::GlobalColor colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// The sides of the pictures printed, in the order drawn.
QList<int> pictureSides(const RecordingPrinter& printer) {
    QList<int> sides;
    for (const RecordingPrinter::Page& page : printer.pages) {
        for (const RecordingPrinter::Mark& mark : page) {
            // Texts are marks too, and carry a null picture.
            if (!mark.picture.isNull())
                sides << mark.picture.width();
        }
    }
    return sides;
}

// The lists print from the general database alone: no competition is open in these tests.
class ListPrinting : public testing::Test {
protected:
    ListPrinting() {
        // Leaves just the placeholder row, so the federations printed are those a test adds.
        general.execute("DELETE FROM Federacio WHERE Federacio <> ?", {none});
        Database::create(pc.path("formats.mdb"), pc.station.access(), [](Database& made) {
            schema::createTables(made, schema::formatStoreTables(), schema::formatStoreVersion);
        });
        // Can be opened only after the file has been created with its tables, which is why store
        // is an optional and not a plain member.
        store = pc.station.open(pc.path("formats.mdb"));
        // The body starts at 20, below the page elements at 0, 5 and 10, so title, count and club
        // are drawn clear of the rows.
        format.descriptor->LiniaInicial = 20;
        format.page = {element("$LlistatGeneralTitol", 0, 0, 100),
                       element("$LlistatGeneralSelecNum", 5, 0, 20), element("club", 10, 0, 100)};
        // Federations' flags lie in the folder itself and territories' in Country. The file names
        // differ in case from the FCG and GI used in some records, so the lookup must not depend
        // on case.
        QDir().mkpath(pc.station.folder().flags() + "/Country");
        QFile flag(pc.station.folder().flags() + "/fcg.BMP");
        flag.open(QIODevice::WriteOnly);
        flag.write(picture(4, Qt::red));
        flag.close();
        QFile territory(pc.station.folder().flags() + "/Country/gi.bmp");
        territory.open(QIODevice::WriteOnly);
        territory.write(picture(5, Qt::yellow));
    }

    // Numbers each gymnast from the running code, so licences never repeat within a test, and
    // returns the row key that a selection needs.
    RowKey gymnast(const QString& Cognom1, const QString& Nom, Fields more = {}) {
        more.push_back({"licencia", ++code});
        more.push_back({"Nom", Nom});
        more.push_back({"Cognom1", Cognom1});
        more.push_back({"Gimnasta", fullName(Cognom1, Nom)});
        more.push_back({"Rit", true});
        return general.insert("Gimnasta", more);
    }

    QStringList print(const printing::GeneralListing& listing, bool onlyChosen = false) {
        // Format 1 is replaced on each call, because tests change format between prints and the
        // printing reads it from the store, not from this object.
        formats::removeFormat(*store, listing.kind, 1);
        formats::addFormat(*store, listing.kind, format);
        // Without this the pages of an earlier print would be returned again.
        printer.pages.clear();
        const printing::PrintRequest request{
            .kind = listing.kind, .centred = false, .general = listing, .onlyChosen = onlyChosen};
        printing::printDocument(pc.station, *store, request, printer);
        return printer.texts();
    }

    TestComputer pc;
    Database& general = pc.station.general();
    const QString none = pc.station.text(Text::NonePlaceholder);
    std::optional<Database> store;
    // Number 1 is the same Id that print() removes before adding.
    formats::Format format{{1, "Test", "Vertical"}, formats::BodyDescriptor()};
    RecordingPrinter printer;
    qint64 code = 0;
};

TEST_F(ListPrinting, PrintsEachRowOnceInTheListsOrderWithItsOwnPhotoAndFlag) {
    general.updateOnlyRow(ownClubTable, {{"club", "Club Ritme"}});
    // Stored in reverse order of surname, so printing them in the order of storing would fail.
    const RowKey vidal = gymnast("Vidal", "Anna", {{"Fed", "fcg"}, {"Fotos", picture(2, Qt::blue)}});
    gymnast("Bosch", "Pia");
    const RowKey alba = gymnast("Alba", "Marta", {{"Fotos", picture(3, Qt::green)}});
    format.body = fields({"Gimnasta"});
    // Photo and flag stand beside each other at 120 and 130, and the photo is drawn first because
    // it comes first in the body.
    format.body.push_back(element("$FOTOGRAFIA", 0, 120, 5, 5));
    format.body.push_back(element("$Flags", 0, 130, 5, 5));

    GeneralList list = startList(ListKind::Gimnastes, Language::English);
    // The count printed in the heading is taken from the list, not worked out from the rows.
    list.count = 3;
    ASSERT_FALSE(pc.station.hasOpenFile());
    EXPECT_EQ(print(printable(list, none)),
              QStringList("Listing of gymnasts|3|Club Ritme|Alba, Marta|Bosch, Pia|Vidal, Anna"));
    // Alba has photo 3, Bosch nothing, and Vidal photo 2 and then flag 4. A row without a picture
    // must not repeat that of the row before.
    EXPECT_EQ(pictureSides(printer), QList<int>({3, 2, 4}));

    // Chosen in the opposite order to the list, yet printed in the list's order and with 2 as the
    // count.
    list.selectedKeys = {vidal, alba};
    EXPECT_EQ(print(printable(list, none), true),
              QStringList("Listing of gymnasts|2|Club Ritme|Alba, Marta|Vidal, Anna"));
    // The selection is still set but not asked for. Five bars part six texts: title, count, club
    // and three names.
    EXPECT_EQ(print(printable(list, none), false).front().count('|'), 5) << "All prints every row";
}

TEST_F(ListPrinting, FederationsShowTheirOwnFlagsAndClubsTheirTerritorys) {
    // Girona names FCG in Ter, which makes it a territory of Catalana and keeps it out of the list
    // of federations.
    const RowKey catalana = general.insert("Federacio", {{"Federacio", "Catalana"}, {"abre", "FCG"}});
    general.insert("Federacio", {{"Federacio", "Girona"}, {"abre", "GI"}, {"Ter", "FCG"}});
    general.insert("Club", {{"Club", "Ritme"}, {"Fed", "FCG"}, {"Ter", "gi"}, {"Rit", true}});
    format.body = fields({"Federacio"});
    format.body.push_back(element("$Flags", 0, 120, 5, 5));
    format.body.push_back(element("$FlagsTer", 0, 130, 5, 5));

    GeneralList federations = startList(ListKind::Federacions, Language::English);
    EXPECT_TRUE(print(printable(federations, none)).front().endsWith("|Catalana"));
    // A federation has no parent, so the $FlagsTer element draws nothing and the single picture is
    // its own flag.
    EXPECT_EQ(pictureSides(printer), QList<int>({4}));

    // A territory's own flag is in the folder of the territories, and its parent's is the other.
    EXPECT_EQ(print(printableTerritorials("FCG", "Catalana", {}, 1)), QStringList("Catalana|1|Girona"));
    EXPECT_EQ(pictureSides(printer), QList<int>({5, 4}));
    // The key chosen is that of the federation itself, which is not among its territories, so no
    // row is left and no page is printed.
    EXPECT_TRUE(print(printableTerritorials("FCG", "Catalana", {catalana}, 1), true).isEmpty())
        << "only the chosen territories";

    format.body = fields({"Club"});
    format.body.push_back(element("$FlagsTer", 0, 130, 5, 5));
    print(printable(startList(ListKind::Clubs, Language::English), none));
    // The club's Ter is "gi", so the flag is the one in Country; its federation's flag, of side 4,
    // must not appear.
    EXPECT_EQ(pictureSides(printer), QList<int>({5}));
}

TEST_F(ListPrinting, APdfIsSavedBesideTheOpenFileOrElseInTheCompetitionsFolder) {
    const QString competitions = pc.path("Competitions");
    QDir().mkpath(competitions);
    // Stands in the settings from the start, so the second call shows that an open file takes
    // precedence over it.
    setPreferredFolder(pc.station, DefaultFolder::Competicio, competitions);
    const auto folderOffered = [&] {
        const std::unique_ptr<printing::Printer> pdf =
            printing::openPrinter(pc.station, printing::pdfPrinterName, "Gymnasts");
        // An empty answer cancels the file question. The printer asks it at the first drawing and
        // not when opened, so the answer can be set here and fill() is what throws.
        pc.prompts.chooseFile("");
        EXPECT_THROW(pdf->fill({0, 0, 10, 10}, formats::black), printing::PrintCancelled);
        return pc.prompts.lastFileRequest.folder;
    };
    EXPECT_EQ(folderOffered(), competitions);

    QDir().mkpath(pc.path("Away"));
    pc.newCompetition("Away/Trophy.mdb");
    // Compared as QDir so that a different spelling of the same path does not count.
    EXPECT_EQ(QDir(folderOffered()), QDir(pc.path("Away")));
}

TEST_F(ListPrinting, SaysWhenTheGeneralDatabaseCannotBeReadButNotThatAListIsEmpty) {
    format.body = fields({"Gimnasta"});
    EXPECT_TRUE(print(printable(startList(ListKind::Gimnastes, Language::English), none)).isEmpty());
    EXPECT_TRUE(pc.prompts.take().empty());

    gymnast("Vidal", "Anna");
    {
        // The lock covers the general database alone: the format store stays readable, so it is
        // reading the rows that fails. An empty page list looks the same in both cases, and the
        // message is what sets them apart.
        const FileLock lock(general, FileLock::Blocks::Everyone);
        EXPECT_TRUE(print(printable(startList(ListKind::Gimnastes, Language::English), none)).isEmpty());
    }
    EXPECT_FALSE(pc.prompts.takeText().isEmpty());
}

class BuiltInListFormats : public ListPrinting, public testing::WithParamInterface<Language> {
protected:
    // Fills the lists with long names, accents, an apostrophe and full addresses, because short
    // values would fit a column that is too narrow.
    BuiltInListFormats() {
        general.updateOnlyRow(ownClubTable, {{"club", "Club Ritme de Girona"},
                                             {"direccio", "Carrer de la Rutlla, 22"},
                                             {"Ciutat", "Girona"},
                                             {"CodiPostal", "17003"},
                                             {"1Telefon", "972 000 000"},
                                             {"Email", "secretaria@ritme.cat"}});
        general.insert("Federacio", {{"Federacio", "Federació Catalana de Gimnàstica"}, {"abre", "FCG"}});
        general.insert("Federacio", {{"Federacio", "Real Federación Española"}, {"abre", "RFEG"}});
        for (const char* name : {"Benjamí 1", "Aleví Conjunts"})
            general.insert("Categoria",
                           {{"Categoria", name}, {"Rit", true}, {"DCorda", "2.5"}, {"DMans", "3"}});
        general.insert("CategoriaJut", {{"CategoriaJut", "Nacional"}});
        general.insert("CategoriaEntrena", {{"CategoriaEntrena", "Tècnic esportiu de grau superior"}});
        const Fields person{{"LicenciaFed", "CAT-12345"},
                            {"Dataneix", QDate(2011, 12, 31)},
                            {"Categoria", "Benjamí 1"},
                            {"Fed", "FCG"},
                            {"Direccio", "Avinguda de Jaume I, 125, 3r 2a"},
                            {"ciutat", "Sant Feliu de Guíxols"},
                            {"codipostal", "17220"},
                            {"Provincia", "Girona"},
                            {"email", "familia.garcia@example.com"}};
        // The surnames are out of alphabetical order, so the order printed has to come from the
        // list.
        for (const auto& [Cognom1, Nom] : {std::pair("Garcia-Fernández Puigdollers", "Maria Antònia"),
                                           std::pair("O'Neill", "Èlia"), std::pair("Abad", "Eva")}) {
            for (const char* table : {"Gimnasta", "Jutges", "Entrenador"}) {
                Fields fields = person;
                fields.push_back({"licencia", ++code});
                fields.push_back({"Nom", Nom});
                fields.push_back({"Cognom1", Cognom1});
                // In these three tables the column of the full name bears the name of the table
                // itself.
                fields.push_back({table, fullName(Cognom1, Nom)});
                fields.push_back({"Rit", true});
                // Judges differ from the others in two columns: Nif in place of DNI, and a
                // federation where the others have a club.
                fields.push_back({QString(table) == "Jutges" ? "Nif" : "DNI", "12345678Z"});
                if (QString(table) != "Jutges")
                    fields.push_back({"Club", "Club Gimnàstic Rítmic Girona"});
                else
                    fields.push_back({"Federacio", "Federació Catalana de Gimnàstica"});
                general.insert(table, fields);
            }
        }
        general.insert("Club", {{"Licencia", 1},
                                {"Club", "Club Gimnàstic Rítmic Girona"},
                                {"LicenciaFed", "123456789"},
                                {"NIF", "G17000000"},
                                {"Federacio", "Federació Catalana de Gimnàstica"},
                                {"Fed", "FCG"},
                                {"Territorial", "Delegació de Girona"},
                                {"Ter", "GI"},
                                {"telefon1", "972 000 000"},
                                {"telefon2", "600 000 000"},
                                {"Fax", "972 000 001"},
                                {"Rit", true}});
    }

    // Lends its measurements to the two measuring printers. It is initialised before the
    // constructor body runs, but after the base class, whose station it needs.
    std::unique_ptr<printing::Printer> pdf = printing::openPrinter(pc.station, printing::pdfPrinterName, {});
};

// Runs once for each language given below and goes through the built-in formats that belong to
// general listings.
TEST_P(BuiltInListFormats, PrintEachRowOnceInTheListsOrderWithNothingCutOrOverlapping) {
    pc.state().Idioma = GetParam();
    for (const formats::BuiltInFormat& builtIn : formats::builtInFormats()) {
        if (tablesOf(builtIn.kind).family != DocumentFamily::GeneralListing)
            continue;
        SCOPED_TRACE(tablesOf(builtIn.kind).page.toStdString() + ' ' + std::to_string(builtIn.Id));
        // Replaces a format with the same Id, so the store holds this language's texts when
        // printing begins.
        formats::removeFormat(*store, builtIn.kind, builtIn.Id);
        formats::addFormat(*store, builtIn.kind, builtIn.in(GetParam()));
        // Relies on ListKind having the same order as the document kinds from GeneralGim on: the
        // first of those is 0, the next 1. Inserting a kind into one enumeration and not the other
        // would pair formats with the wrong list.
        const auto kind = ListKind(int(builtIn.kind) - int(DocumentKind::GeneralGim));
        GeneralList list = startList(kind, GetParam());
        list.count = 3;
        QStringList names;
        // The expected names are read by the code that feeds the list, so this test pins that
        // printing keeps its order and not what that order is.
        for (const Row& row : readList(general, list, none))
            names << row[nameFieldOf(kind)].toText();

        const printing::PrintRequest request{.kind = builtIn.kind,
                                             .formatId = builtIn.Id,
                                             .centred = int(GetParam()) % 2 == 0,
                                             .general = printable(list, none)};
        // The same document goes to two printers that differ in one flag, and faultsOf finds cut
        // or overlapping texts by comparing them.
        printing::MeasuringPrinter paper(*pdf, true);
        printing::MeasuringPrinter uncut(*pdf, false);
        printing::printDocument(pc.station, *store, request, paper);
        printing::printDocument(pc.station, *store, request, uncut);
        EXPECT_THAT(printing::faultsOf(paper, uncut), testing::IsEmpty());
        QStringList printed = paper.printed();
        // Leaves out headings and other fields. A row printed twice would remain as a repeated
        // name, and a missing or shortened name would leave a gap, so equality covers both.
        printed.removeIf([&](const QString& text) { return !names.contains(text); });
        EXPECT_EQ(printed, names);
    }
}

INSTANTIATE_TEST_SUITE_P(, BuiltInListFormats,
                         testing::Values(Language::Catalan, Language::Spanish, Language::English,
                                         Language::Portuguese));

} // namespace
} // namespace brivol::lists
