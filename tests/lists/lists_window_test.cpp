#include "common/text.h"
#include "lists/windows/lists_window.h"
#include "support/shown_rows.h"
#include "support/windows/window_test.h"

#include <QLineEdit>
#include <QTest>

namespace brivol::lists {
namespace {

using namespace test;

class ListsWindow : public WindowTest {
protected:
    ListsWindow() {
        general.execute("DELETE FROM Federacio WHERE Federacio <> ?", {none});
        general.insert("Categoria",
                       {{"Categoria", "Junior"}, {"Rit", true}, {"DesCorI", "1"}, {"DesCor", "0"}});
        general.insert("Gimnasta", {{"licencia", 1},
                                    {"Gimnasta", "Vidal, Anna"},
                                    {"Nom", "Anna"},
                                    {"Cognom1", "Vidal"},
                                    {"Categoria", "Junior"},
                                    {"Rit", true}});
        general.insert("Gimnasta", {{"licencia", 12},
                                    {"Gimnasta", "Abad, Eva"},
                                    {"Nom", "Eva"},
                                    {"Cognom1", "Abad"},
                                    {"Rit", true}});
    }

    Database& general = pc.station.general();
    const QString none = pc.station.text(Text::NonePlaceholder);
};

TEST_F(ListsWindow, RenamesACategoryWithTheRowThatNamesIt) {
    Form7 window(desktop);
    window.show();
    processEvents();
    EXPECT_EQ(window.grid().recordCount(), 2);
    EXPECT_EQ(find<QLabel>(window, "LbOrdreNum").text(), "2");
    fill(window, "TxBus", "12");
    EXPECT_EQ(window.grid().cell(0).toInt(), 12);

    window.showList(ListKind::CategoriesGim);
    ui::Grid& grid = window.grid();
    ASSERT_EQ(grid.recordCount(), 1);
    pc.prompts.answer(Answer::Ok);
    grid.moveTo(0, 1);
    ASSERT_TRUE(grid.enterCell(1, "JUNIOR A"));
    EXPECT_TRUE(pc.prompts.takeText().startsWith("There are 1 gymnasts with the category JUNIOR."));
    ASSERT_TRUE(grid.commitRow());
    EXPECT_EQ(shownRows(general, "SELECT Categoria FROM Gimnasta WHERE licencia = 1"), "JUNIOR A");
    EXPECT_EQ(shownRows(general, "SELECT COUNT(*) FROM Categoria WHERE Categoria = 'JUNIOR A'"), "1");

    pc.prompts.answer(Answer::Yes);
    pc.prompts.answer(Answer::Yes);
    EXPECT_TRUE(grid.deleteSelection());
    pc.prompts.take();
    EXPECT_EQ(shownRows(general, "SELECT Categoria FROM Gimnasta WHERE licencia = 1"), "-");
    window.close();
}

TEST_F(ListsWindow, RefusesACategoryNamedLikeAnother) {
    Form7 window(desktop);
    window.show();
    processEvents();
    window.showList(ListKind::CategoriesGim);
    ui::Grid& grid = window.grid();
    grid.moveToNewRow(1);
    // A category without apparatus asks for them first.
    modals.expect("CatConju", [](QWidget& dialog) {
        click(dialog, "ChApaI(0)");
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {},
                          find(dialog, "BtAcord").geometry().center());
        click(dialog, "ChApa(0)");
        click(dialog, "BtAcord");
    });
    grid.enterCell(1, "junior");
    EXPECT_FALSE(grid.commitRow());
    EXPECT_TRUE(pc.prompts.takeText().contains("The Category JUNIOR it already exists."));
    EXPECT_EQ(
        shownRows(general,
                  "SELECT Categoria FROM Categoria WHERE Rit <> 0 AND Categoria <> 'junior' COLLATE BINARY"),
        none + " Junior");
    grid.cancelRow();
    window.close();
}

} // namespace
} // namespace brivol::lists
