/*
 * Drives the print dialog, Form19, through its named controls and checks the PrintRequest built by
 * its document tab, together with the printed pages, the messages and the stored defaults. The
 * fixture prepares a format store, a small ranked competition and the PDF printer before each
 * test. Windows that the dialog opens are answered by scripts given to modals.expect, and message
 * boxes and file choosers by pc.prompts; both are queued before the click or key that needs them.
 * The last test follows a format from the designer through the store to the marks on a
 * RecordingPrinter.
 */
#include "print_fixture.h"

#include "common/text.h"
#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "formats/format_editing.h"
#include "printing/windows/document_tab.h"
#include "printing/windows/print_dialog.h"
#include "printing/windows/printers.h"
#include "support/windows/window_test.h"

#include <QListWidget>
#include <QTabWidget>

namespace brivol::printing {
namespace {

using namespace test;
using enum Apparatus;
using enum DocumentKind;
using formats::Audience;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps its own connection to the format store, so that a test can read the defaults and formats
// directly after the dialog has changed them.
class PrintDialog : public WindowTest {
protected:
    PrintDialog() {
        // The callback that could fill the new stores does nothing, so the formats added below are
        // the ones that the tests count on.
        generateMissingFormatStores(pc.station.folder(), pc.station.access(), Language::English,
                                    [](Database&, Language) {});
        store = pc.station.open(pc.station.folder().formatStore());
        // Two individual formats share the Competition audience, so that a default has something
        // to choose between, while number 6 is for groups. They have one name, so the dialog's
        // entries differ by number, as in "3   Plain".
        for (const auto& [kind, Id, audience] : {std::tuple(Individual, 1, Audience::Competition),
                                                 {Individual, 3, Audience::Competition},
                                                 {Individual, 6, Audience::Groups},
                                                 {LlistatGim, 2, Audience::Competition}})
            formats::addFormat(*store, kind,
                               {{Id, "Plain", "Vertical", false, audience},
                                formats::BodyDescriptor(),
                                {},
                                fields({"Cognoms"})});

        Database& file = pc.newCompetition();
        // Ana's sheet is in subdivision 2 and has a TOTAL; Bea's is in subdivision 3 and has none.
        // The classification tab is expected to offer subdivision 2 but not 3, whereas the
        // rotation picker also offers 3.
        samples::addSheet(file, samples::addEntry(file, {"Ana", "Junior", "Reus", {{Aro, "12"}}}), Aro,
                          {{"Subdivisio", 2}, {"TOTAL", "12.000"}});
        samples::addSheet(file, samples::addEntry(file, {"Bea", "Senior", "Vigo", {{Aro, "13"}}}), Aro,
                          {{"Subdivisio", 3}});
        // The closing true makes this entry a group. It brings in the third category, Open,
        // between Junior and Senior in the alphabet, and the tests that walk through the category
        // picker depend on that order.
        samples::addEntry(file, {"Reus A", "Open", "Reus", {{Aro, "14"}}, true});
        // The entries went straight into the database, so the station is reloaded and the places
        // are worked out before a test opens the dialog.
        pc.reload();
        ranking::rankOpenFile(pc.station);
        // With the PDF printer a print asks for a file name, which a test answers through
        // pc.prompts.chooseFile.
        pc.settings.set("Preferencies/Impresora", "PDF");
    }

    static PrintRequest requestOf(QWidget& dialog) { return dialog.findChild<DocumentTab*>()->request(); }

    static QStringList items(QWidget& dialog, const QString& name) {
        QStringList texts;
        const auto& list = find<QComboBox>(dialog, name);
        for (int index = 0; index < list.count(); ++index)
            texts << list.itemText(index);
        return texts;
    }

    // The line break is part of the pattern: without it the count would also take in "/Type
    // /Pages", the node that holds the page tree.
    static int pagesOf(const QString& pdf) { return int(contentsOf(pdf).count("/Type /Page\n")); }

    // Asks the store which format a newly opened dialog would start on, and so shows whether a
    // choice made in a dialog was kept.
    int defaultFormat(DocumentKind kind) {
        return formats::preselectedFormat(formats::formatsFor(*store, kind, Audience::Competition), kind,
                                          Audience::Competition);
    }

    std::optional<Database> store;
};

TEST_F(PrintDialog, PrintsAllCopiesIntoOnePdfAndStaysOpen) {
    Form19 dialog(desktop);
    dialog.show();
    EXPECT_EQ(pc.state().NumClassificats, 3) << "the place limit is refilled";

    // A count that is not a number is refused with one beep, and the box goes back to 1.
    fill(dialog, "TxCopia", "0x");
    EXPECT_EQ(find<QLineEdit>(dialog, "TxCopia").text(), "1");
    EXPECT_EQ(pc.prompts.beeps, 1);
    fill(dialog, "TxCopia", "3");
    pc.prompts.chooseFile(pc.path("results.pdf"));
    click(dialog, "BtImprimir");
    // Three copies of two pages each make six pages in one file. The two gymnasts are in different
    // categories, Junior and Senior.
    EXPECT_EQ(pagesOf(pc.path("results.pdf")), 6);
    EXPECT_TRUE(dialog.isVisible());

    // An empty file name is a cancelled chooser, which has to end the print without a message. A
    // path in a folder that does not exist, tried next, has to give exactly one critical message.
    pc.prompts.chooseFile("");
    click(dialog, "BtImprimir");
    EXPECT_THAT(pc.prompts.take(), IsEmpty());

    pc.prompts.chooseFile(pc.path("no/such/folder.pdf"));
    click(dialog, "BtImprimir");
    EXPECT_THAT(pc.prompts.take(), ElementsAre(testing::Field(&Message::severity, Severity::Critical)));
}

TEST_F(PrintDialog, StartsOnWhatAClassificationWindowShows) {
    Form19 dialog(desktop,
                  classification::PrintPreset{.kind = Aparells, .apparatus = Aro, .reference = "Ana"});
    dialog.show();
    // The gymnasts come in the order of their hoop scores, Bea with 13 before Ana with 12, after
    // the entry that stands for no particular reference.
    EXPECT_THAT(items(dialog, "CbDif"), ElementsAre("(According to classification)", "Bea", "Ana"));
    EXPECT_THAT(items(dialog, "CbSub"), ElementsAre("Final", "2ª Subdivision"));
    EXPECT_THAT(requestOf(dialog).apparatus, ElementsAre(Aro));
    EXPECT_EQ(requestOf(dialog).reference, "Ana");

    click(dialog, "OpClas(2)");
    choose(dialog, "CbSub", "2ª Subdivision");
    // This kind of classification refers to clubs, so the same list now holds Reus and Vigo. The
    // wildcard passes over the leading entry.
    EXPECT_THAT(items(dialog, "CbDif"), ElementsAre(testing::_, "Reus", "Vigo"));
    EXPECT_EQ(requestOf(dialog).subdivision, 2);
    click(dialog, "OpClas(3)");
    // The subdivision chosen a moment ago must not linger in the request once the classification
    // has no use for it; 0 means none.
    EXPECT_EQ(requestOf(dialog).subdivision, 0);
    EXPECT_FALSE(find(dialog, "CbDif").isEnabled());
}

TEST_F(PrintDialog, GroupsHaveTheirOwnFormatsAndArePrintedByCategory) {
    pc.state().RanquinPerCategoria = false;
    Form19 dialog(desktop);
    dialog.show();
    EXPECT_FALSE(requestOf(dialog).sections);
    // Choosing a format in the list also stores it as the default, which is read back from the
    // store here and found again at the end of the test.
    choose(dialog, "SdFormat", "3   Plain");
    EXPECT_EQ(defaultFormat(Individual), 3);

    // The picker opens with its three categories marked, so Return on each row clears them all,
    // and with none left it cannot be confirmed. The last Down has no further row to go to, so Up
    // leads from Senior to Open, which Return marks again.
    modals.expect("ImCate", [](QWidget& picker) {
        for (int row = 0; row < 3; ++row) {
            press(picker, Qt::Key_Return);
            press(picker, Qt::Key_Down);
        }
        EXPECT_FALSE(find(picker, "BtImSortir").isEnabled());
        press(picker, Qt::Key_Up);
        press(picker, Qt::Key_Return);
        click(picker, "BtImSortir");
    });
    trigger(dialog, "TbClas(1)");
    EXPECT_FALSE(find(dialog, "ChCate").isEnabled());
    EXPECT_EQ(find<QLabel>(dialog, "LbClas").text(), "Groups Classification");
    EXPECT_EQ(requestOf(dialog).formatId, 6);
    EXPECT_EQ(requestOf(dialog).sections, QStringList("Open"));

    // The same button switches back to individuals, and the format chosen for them earlier returns
    // instead of the groups' number 6.
    trigger(dialog, "TbClas(1)");
    EXPECT_EQ(requestOf(dialog).formatId, 3);
}

TEST_F(PrintDialog, KeepsToTheCategoriesOfTheClassificationOptions) {
    // Elite is a category that no entry has. It shows that the label repeats the selection's
    // caption, while the sections come from the filter's own list.
    pc.state().CategoriaSeleccio = "Elite";
    pc.state().FiltreGimnastes.categories = {"Junior", "Senior"};
    Form19 dialog(desktop);
    dialog.show();
    EXPECT_EQ(find<QLabel>(dialog, "LbCate").text(), "Category : Elite");
    EXPECT_EQ(requestOf(dialog).sections, QStringList({"Junior", "Senior"}));
}

TEST_F(PrintDialog, AListingIsPartedOnlyByTheFieldOfItsOrder) {
    // The list brings one selected entry, Ana, so the dialog starts on the selection and not on
    // the whole listing.
    Form19 dialog(desktop, OrganizerList{3, {{"Ana", ""}}});
    dialog.show();
    EXPECT_EQ(defaultFormat(LlistatGim), 2) << "there is no format 10";
    EXPECT_FALSE(find(dialog, "ChGrup").isEnabled());

    choose(dialog, "CbOrdreCom", "Team");
    // Cancelling the picker leaves the box unticked. That is why the second click opens the picker
    // again instead of just clearing the box.
    modals.expect("ImCate", [](QWidget& picker) { click(picker, "BtImAnular"); });
    click(dialog, "ChGrup");
    // Both clubs start marked and Return clears the first, Reus, which leaves Vigo as the one
    // section.
    modals.expect("ImCate", [](QWidget& picker) {
        press(picker, Qt::Key_Return);
        click(picker, "BtImSortir");
    });
    click(dialog, "ChGrup");
    // A listing of selected entries is not parted, even though clubs have been picked. The choice
    // is kept and takes effect once the whole listing is asked for.
    EXPECT_EQ(requestOf(dialog).entries.selected.size(), 1);
    EXPECT_FALSE(requestOf(dialog).sections);

    click(dialog, "OpSelec1(1)");
    EXPECT_THAT(requestOf(dialog).entries.selected, IsEmpty());
    EXPECT_EQ(requestOf(dialog).sections, QStringList("Vigo"));
    // Another order means another field, so the picked clubs are dropped and each category is a
    // section. An order by name has no field to part by.
    choose(dialog, "CbOrdreCom", "Category");
    EXPECT_EQ(requestOf(dialog).sections, QStringList({"Junior", "Open", "Senior"}));
    choose(dialog, "CbOrdreCom", "Name");
    EXPECT_FALSE(requestOf(dialog).sections);
}

TEST_F(PrintDialog, AGeneralListOffersItsChosenRowsAndTotalsWhatItLists) {
    // Five records exist, but the selection for Reus matches none. The total has to follow
    // selectedCount and show 0, not 5.
    GeneralListing listing{.kind = GeneralGim,
                           .caption = "Listing of gymnasts",
                           .orderCaption = "Name",
                           .selectionCaption = "Reus",
                           .count = 5,
                           .selectedCount = 0};
    const auto total = [](QWidget& dialog) { return find<QLabel>(dialog, "LbOpTotal").text(); };
    {
        Form19 dialog(desktop, listing);
        dialog.show();
        EXPECT_EQ(find<QTabWidget>(dialog, "TbImprimir").tabText(0), "Listing of gymnasts");
        EXPECT_EQ(find<QLabel>(dialog, "LbOpOrdre").text(), "Listing ordered by : Name");
        EXPECT_EQ(find<QLabel>(dialog, "LbOpSelec").text(), "Listing selected for : Reus");
        EXPECT_FALSE(find(dialog, "OpSelec(0)").isEnabled());
        EXPECT_EQ(total(dialog), "Total records : 0") << "the list narrowed to a club without rows";
    }
    listing.selectedCount = 3;
    // With two rows chosen the dialog starts on those and totals 2; the other option goes back to
    // the three rows of the selection.
    listing.chosen = 2;
    Form19 dialog(desktop, listing);
    dialog.show();
    EXPECT_TRUE(requestOf(dialog).onlyChosen);
    EXPECT_EQ(total(dialog), "Total records : 2");
    click(dialog, "OpSelec(1)");
    EXPECT_FALSE(requestOf(dialog).onlyChosen);
    EXPECT_EQ(total(dialog), "Total records : 3");
}

TEST_F(PrintDialog, TheRotationPickerChoosesTheOrderOfPassage) {
    Form19 dialog(desktop, OrganizerList{3});
    dialog.show();
    // Down moves to the second rotation, BtSelec clears the marks and Return sets one again, so
    // that subdivision 3 alone remains.
    modals.expect("ImpRot", [](QWidget& picker) {
        press(picker, Qt::Key_Down);
        click(picker, "BtSelec");
        press(picker, Qt::Key_Return);
        click(picker, "BtImSortir");
    });
    click(dialog, "BtRotPas");
    EXPECT_EQ(requestOf(dialog).kind, LlistatPas);
    EXPECT_THAT(requestOf(dialog).rotations, ElementsAre(testing::Field(&Rotation::Subdivisio, 3)));
    // Here the same button marks both rotations. They also stay chosen when OpCom(7) is clicked
    // afterwards.
    modals.expect("ImpRot", [](QWidget& picker) {
        click(picker, "BtSelec");
        click(picker, "BtImSortir");
    });
    click(dialog, "BtRotPas");
    EXPECT_EQ(requestOf(dialog).rotations.size(), 2) << "the button goes on to choose all";
    click(dialog, "OpCom(7)");
    EXPECT_EQ(requestOf(dialog).rotations.size(), 2);
}

TEST_F(PrintDialog, ReplacesAPrinterThatHasGoneAndReportsAMissingStoreAsWhatItIs) {
    pc.settings.set("Preferencies/Impresora", "Gone");
    // The connection is closed before the file is removed, because Windows may refuse to delete a
    // file that is still open.
    store.reset();
    QFile::remove(pc.station.folder().formatStore());
    Form19 dialog(desktop);
    dialog.show();
    EXPECT_TRUE(pc.prompts.takeText().startsWith("The file cannot be found."));
    EXPECT_FALSE(find(dialog, "BtImprimir").isEnabled());
    EXPECT_FALSE(find(dialog, "BtFormat").isEnabled());
    // The setting held a printer that is not installed, so finding its present value in the list
    // proves that a real one has replaced it.
    EXPECT_TRUE(items(dialog, "CbImpresora").contains(pc.settings.text("Preferencies/Impresora")));
    EXPECT_TRUE(find<QCheckBox>(dialog, "ChCentrar").isChecked());
}

TEST_F(PrintDialog, AFormatMadeInTheDesignerCanBecomeTheDefault) {
    Form19 dialog(desktop);
    dialog.show();
    // The scripts are nested because the windows are: FormatAlta opens while FormatLlistat is
    // still running. Of the two keys, "a" adds a format and "s" leaves the list, where the queued
    // Yes makes the new format the default.
    modals.expect("FormatLlistat", [&](QWidget& list) {
        modals.expect("FormatAlta", [](QWidget& header) {
            fill(header, "TxNom", "Ours");
            click(header, "BtAcord");
        });
        pc.prompts.answer(Answer::Yes);
        type(list, "as");
    });
    click(dialog, "BtFormat");
    // Numbers 1, 3 and 6 are taken, yet the new format gets 10 and not the next free number.
    EXPECT_EQ(requestOf(dialog).formatId, 10);
    EXPECT_EQ(defaultFormat(Individual), 10);
}

TEST_F(PrintDialog, AUsersCopyOfABuiltInFormatPrintsEachElementWhereItIsStored) {
    const auto& individual = *std::ranges::find_if(formats::builtInFormats(), [](const auto& format) {
        return format.kind == Individual && format.Id == 1;
    });
    // The fixture's plain format 1 gives way to the real built-in one, so that the copy made below
    // starts with a full set of elements.
    formats::removeFormat(*store, Individual, 1);
    formats::addFormat(*store, Individual, individual.in(Language::English));
    const QString builtInName = formats::requireFormat(*store, Individual, 1).header.Nom;
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(pc.station.folder().dir().filePath("club.bmp")));
    // The licences are what the "Code" column prints, so L-1 and L-2 can be found among the marks
    // later.
    for (const auto& [name, licence] : {std::pair("Ana", "L-1"), {"Bea", "L-2"}})
        pc.station.competition().execute("UPDATE gim SET Licencia = ? WHERE Cognoms = ?", {licence, name});
    const std::unique_ptr<Printer> pdf = openPrinter(pc.station, "PDF", {});

    Form19 dialog(desktop);
    dialog.show();
    modals.expect("FormatLlistat", [&](QWidget& list) {
        modals.expect("FormatAlta", [&](QWidget& header) {
            fill(header, "TxNom", "Club's own");
            choose(header, "SdFormat", "1   " + builtInName);
            click(header, "BtAcord");
        });
        type(list, "a");
        modals.expect("FormatAcces", [&](QWidget& elements) {
            // Adds one element: the script fills in the editor, which is then accepted. The
            // expectation comes before the key, since typing "a" runs the editor until it closes.
            const auto add = [&](const ModalScript::Script& script) {
                modals.expect("FormatPartida", [&](QWidget& editor) {
                    script(editor);
                    click(editor, "BtAcord");
                });
                type(elements, "a");
            };
            // The measures go in as top, left and then the two closing ones. A shorter list leaves
            // the remaining boxes as they were.
            const auto place = [](QWidget& editor, const QStringList& measures) {
                for (int box = 0; box < measures.size(); ++box)
                    fill(editor, QStringList{"TxLinI", "TxColI", "TxLinF", "TxColF"}[box], measures[box]);
            };
            add([&](QWidget& editor) {
                type(editor, "Final results");
                place(editor, {"12.5", "30", "60"});
            });
            add([&](QWidget& editor) {
                choose(editor, "CbTipus", pc.station.text(Text::Picture).toUpper());
                modals.expect("Form23", [](QWidget& picker) {
                    auto& files = find<QListWidget>(picker, "File1");
                    files.setCurrentItem(files.findItems("club.bmp", Qt::MatchExactly).value(0));
                    click(picker, "BtAcord");
                });
                click(editor, "BtImatge");
                // The comma is accepted as a decimal sign, so the left edge is 150.5. The picture
                // is 10 high and 20 wide, which is the size checked on paper.
                place(editor, {"40", "150,5", "10", "20"});
            });
            // The second tab holds the columns of the body, whose places count from the body's
            // corner and not from the page's.
            find<QTabWidget>(elements, "TbFormat").setCurrentIndex(1);
            add([&](QWidget& editor) {
                choose(editor, "CbTipus", "Code");
                place(editor, {"0", "160", "25"});
            });
            find<QTabWidget>(elements, "TbFormat").setCurrentIndex(0);

            const formats::Format uncentred = formats::requireFormat(*store, Individual, 10);
            // The orientation is set first because the printable size depends on it.
            pdf->setOrientation(uncentred.header.orientation());
            const QPointF shift = formats::centringShift(uncentred, pdf->printableSize());
            ASSERT_NE(shift, QPointF());
            // Centring asks for one confirmation for each direction that really moves: a shift of
            // (4, 0) needs one answer and (4, -3) needs two.
            for (const double amount : {shift.x(), shift.y()}) {
                if (amount != 0)
                    pc.prompts.answer(Answer::Ok);
            }
            modals.expect("FormatAliniar", [](QWidget& align) {
                // The shift is stored by BtCentrar itself, so leaving with BtAnular does not undo
                // it, as the moved text shows further on.
                click(align, "BtCentrar");
                click(align, "BtAnular");
            });
            type(elements, "ls");
            pc.prompts.take();
        });
        type(list, "p");
        pc.prompts.answer(Answer::Yes);
        type(list, "s");
    });
    click(dialog, "BtFormat");
    EXPECT_EQ(defaultFormat(Individual), 10);

    // As the print button would, on the printer that the dialog is set to.
    find<QTabWidget>(dialog, "TbImprimir").setCurrentIndex(1);
    // Turns centring at print time off, so that the marks can be compared with the stored places
    // directly.
    click(dialog, "ChCentrar");
    PrintRequest request = requestOf(dialog);
    request.centred = find<QCheckBox>(dialog, "ChCentrar").isChecked();
    ASSERT_EQ(std::pair(request.formatId, request.centred), std::pair(10, false));
    RecordingPrinter printer;
    printDocument(pc.station, *store, request, printer);

    const formats::Format format = formats::requireFormat(*store, Individual, 10);
    const auto storedElement = [](const std::vector<formats::Element>& elements, const QString& Titol) {
        return *std::ranges::find(elements, Titol, &formats::Element::Titol);
    };
    const auto topLeft = [](const formats::Element& element) {
        return QPointF(element.ColumnaInicial, element.LiniaInicial);
    };
    const formats::Element text = storedElement(format.page, "Final results");
    const formats::Element picture = storedElement(format.page, "club.bmp");
    const formats::Element column = storedElement(format.body, "Code");
    EXPECT_NE(topLeft(text), QPointF(30, 12.5)) << "centred";
    // Text and picture must have moved by the same amount. With a shift of (4, -3) the text would
    // go from (30, 12.5) to (34, 9.5) and the picture from (150.5, 40) to (154.5, 37).
    EXPECT_EQ(topLeft(text) - QPointF(30, 12.5), topLeft(picture) - QPointF(150.5, 40));
    // The column keeps its place, because centring moves the body as a whole.
    EXPECT_EQ(topLeft(column), QPointF(160, 0));

    EXPECT_EQ(printer.markOf("Final results").area.topLeft(), topLeft(text));
    const auto& page = printer.pages.at(0);
    EXPECT_TRUE(std::ranges::any_of(page, [&](const RecordingPrinter::Mark& mark) {
        return !mark.picture.isNull() && mark.area == QRectF(topLeft(picture), QSizeF(20, 10));
    }));
    const QPointF body(format.descriptor->ColumnaInicial, format.descriptor->LiniaInicial);
    // The upper of the two licences is on the body's first row, whichever gymnast that is, so the
    // test does not rely on the ranking.
    EXPECT_EQ(std::min(printer.markOf("L-1").area.top(), printer.markOf("L-2").area.top()),
              body.y() + column.LiniaInicial);
    EXPECT_EQ(printer.markOf("L-1").area.left(), body.x() + column.ColumnaInicial);
}

} // namespace
} // namespace brivol::printing
