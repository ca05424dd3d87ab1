/*
 * Drives the name format window through its keys and buttons and compares the rows of
 * FormatCognoms after each step. Items are picked from the cell's list by position. The rows are
 * read back in RowKey order as one string, which shows both their content and their order.
 */
#include "masterdata/windows/name_format_window.h"

#include "support/windows/window_test.h"

namespace brivol::masterdata {
namespace {

using namespace test;

class NameFormat : public WindowTest {
protected:
    /// Picks the item of this code from the current cell's list.
    static void choose(QWidget& window, int code) {
        press(window, Qt::Key_F4);
        press(window, Qt::Key_Home);
        // Home stands on item 1, so code 7 takes six steps down and code 1 none.
        for (int item = 1; item < code; ++item)
            press(window, Qt::Key_Down);
        press(window, Qt::Key_Return);
    }

    QString stored() {
        return pc.station.general()
            .queryTexts("SELECT [Format] FROM FormatCognoms ORDER BY RowKey")
            .join('|');
    }
};

TEST_F(NameFormat, ItemsAreChosenInTurnAndDeletedOneByOneOrAllAfterAQuestion) {
    InscriureOpcions window(desktop);
    window.show();
    processEvents();
    for (const int code : {7, 11, 2}) {
        window.grid().moveToNewRow(0);
        choose(window, code);
    }
    EXPECT_EQ(stored(), " 7 - First Last name uppercase Letter|11 - Blank Space | 2 - Name");
    type(window, "x");
    // Two separators mean three rows still: the typed x has added none.
    EXPECT_EQ(stored().count('|'), 2);

    pc.prompts.answer(Answer::No);
    click(window, "BtNetejar");
    EXPECT_EQ(pc.prompts.take().at(0).text, "Are you sure you want to delete the Format ?");
    // Row 1 is the second one, code 11; all three are still there after the No.
    window.grid().moveTo(1, 0);
    click(window, "BtBorrar");
    EXPECT_EQ(stored(), " 7 - First Last name uppercase Letter| 2 - Name");

    pc.prompts.answer(Answer::Yes);
    click(window, "BtNetejar");
    pc.prompts.take();
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(window.grid().recordCount(), 0);
}

} // namespace
} // namespace brivol::masterdata
