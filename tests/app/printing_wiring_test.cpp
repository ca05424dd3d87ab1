/*
 * Checks that printing from the main window, a classification window and the organizer opens the
 * same dialog with a different document preselected, and that a PDF results. SetUp prepares
 * formats, printer setting and a ranked competition, and expectPrinting has to be called before
 * each trigger.
 */
#include "main_window_fixture.h"

#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "ranking/ranks.h"
#include "ui/grid/grid.h"

namespace brivol::app {
namespace {

using namespace test;

class PrintingWiring : public MainWindowFixture {
protected:
    void SetUp() override {
        generateMissingFormatStores(pc.station.folder(), pc.station.access(), Language::English,
                                    formats::writeBuiltInFormats);
        pc.settings.set("Preferencies/Impresora", "PDF");
        openNew("Trophy.mdb", [](Database& file) {
            for (const char* name : {"Ana", "Berta"})
                samples::addEntry(file, {name, "Junior", "Girona", {{Apparatus::Aro, "12"}}});
            // Ranks are calculated after both entries exist, so that they cover the whole list.
            ranking::CalcularRanquins(file, {});
        });
    }

    /// The dialog that opens next has `option` chosen, and prints.
    void expectPrinting(const QString& option) {
        modals.expect("Form19", [this, option](QWidget& dialog) {
            // The option is checked and not clicked, so the window that opened the dialog must
            // have preselected it.
            EXPECT_TRUE(find<QRadioButton>(dialog, option).isChecked());
            const QString path = pc.path(option + ".pdf");
            // The answer is queued before the click, because printing asks for the file name.
            // Naming the file after the option keeps the outputs apart.
            pc.prompts.chooseFile(path);
            click(dialog, "BtImprimir");
            EXPECT_TRUE(contentsOf(path).startsWith("%PDF"));
            click(dialog, "BtAnular");
        });
    }
};

TEST_F(PrintingWiring, EachWindowOpensTheDialogOnItsOwnDocument) {
    expectPrinting("OpClas(0)");
    trigger(mainWindow, "MnuFitxerImprimir");

    press(mainWindow, Qt::CTRL | Qt::Key_E);
    expectPrinting("OpClas(2)");
    trigger(find(mainWindow, "Form16"), "StFormat(7)");

    trigger(mainWindow, "MnuEditarDades");
    QWidget& organizer = *desktop.activeWindow();
    find<ui::Grid>(organizer, "SgGim").setSelected(1);
    expectPrinting("OpSelec1(0)");
    trigger(organizer, "MnuFitxerImprimir");
    organizer.close();
}

} // namespace
} // namespace brivol::app
