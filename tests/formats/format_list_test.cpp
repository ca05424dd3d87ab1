/*
 * Drives the window that lists the formats of a document by keys and clicks, then checks the grid,
 * the messages and the store. The list starts on the format number given to its constructor and
 * reports the one to print through `formatToPrint`. A dialog opened from the list must be
 * announced with `modals.expect` before the key that opens it, and its effects are read once that
 * key has been handled. Formats 9, built in, and 10, named "Mine", are the two rows that the tests
 * work with.
 */
#include "designer_fixture.h"

#include "formats/windows/format_list.h"
#include "ui/grid/grid.h"

namespace brivol::formats {
namespace {

using namespace test;

class FormatList : public DesignerTest {
protected:
    // The grid's keys are format numbers, so this is the number of the format on the current row.
    static RowKey selected(QWidget& list) { return find<ui::Grid>(list, "SgFormat").currentKey(); }
};

TEST_F(FormatList, RefusesBuiltInFormatsButOpensThemWithShiftQ) {
    FormatLlistat list(context, 9);
    list.show();
    EXPECT_EQ(list.windowTitle(), "Formats of impression : Classification for teams");
    EXPECT_EQ(find<ui::Grid>(list, "SgFormat").recordCount(), 2);
    // The list was opened on 9, and the messages below name 9, yet 10 heads the rows: the order
    // follows the default, not the starting selection.
    EXPECT_EQ(find<ui::Grid>(list, "SgFormat").key(0), 10) << "the default leads";

    type(list, "mE\nq");
    EXPECT_EQ(pc.prompts.takeText(), "You cannot modify the format 9  STOCK. It is a format of the system.\n"
                                     "You cannot erase the format 9  STOCK. It is a format of the system.\n"
                                     "You cannot access the format 9  STOCK. It is a format of the system.");
    // No dialog has been announced yet, so this combination with Ctrl must open nothing. Shift+Q
    // without Ctrl is the one that gets into a built-in format.
    press(list, Qt::CTRL | Qt::SHIFT | Qt::Key_Q);
    modals.expect("FormatAcces", [](QWidget& elements) { type(elements, "s"); });
    press(list, Qt::SHIFT | Qt::Key_Q);
    type(list, "s");
    EXPECT_FALSE(list.isVisible());
}

TEST_F(FormatList, OffersTheSelectedFormatAsTheDefaultOnClosing) {
    // Down moves from 10 to 9, and closing then asks about the new default. No comes first because
    // it leaves 10 at the head, so that Down reaches 9 in the second round too.
    for (const auto& [answer, toPrint] : {std::pair(Answer::No, 10), {Answer::Yes, 9}}) {
        FormatLlistat list(context, 10);
        list.show();
        press(list, Qt::Key_Down);
        pc.prompts.answer(answer);
        list.close();
        EXPECT_EQ(list.formatToPrint(), toPrint);
    }
}

TEST_F(FormatList, DeletesWholeOrNotAtAllAndThenReplacesTheDefaultUnasked) {
    FormatLlistat list(context, 10);
    list.show();
    // With writes to the page table failing, the deletion must be undone as a whole: the body
    // element is still there afterwards. The two messages are the question and the report of the
    // failure.
    failWrites(store, tablesOf(kind).page);
    pc.prompts.answer(Answer::Yes);
    type(list, "e");
    EXPECT_EQ(pc.prompts.take().size(), 2u);
    EXPECT_EQ(stored().body.size(), 1u);

    allowWrites(store, tablesOf(kind).page);
    pc.prompts.answer(Answer::Yes);
    // One question for two keys: `e` asks about the deletion, while `s` closes without asking
    // about a default, although the default has just gone and 9 takes its place.
    type(list, "es");
    EXPECT_EQ(pc.prompts.takeText(), "Are you sure you want to delete the format 10 MINE?.");
    EXPECT_FALSE(readFormat(store, kind, 10));
    EXPECT_EQ(list.formatToPrint(), 9);
}

TEST_F(FormatList, AddsAnEmptyFormatUnderANumberThatIsFreeAndNotBuiltIn) {
    FormatLlistat list(context, 10);
    list.show();
    modals.expect("FormatAlta", [&](QWidget& dialog) {
        const auto refusal = [&](const QString& number) {
            fill(dialog, "TxNum", number);
            click(dialog, "BtAcord");
            return pc.prompts.takeText();
        };
        EXPECT_EQ(refusal("20"), "You have not assigned the name.");
        EXPECT_EQ(focusedName(dialog), "TxNom");
        // The previous refusal left the focus on the name, so the text lands there. Its apostrophe
        // must survive storage, which a name pasted into SQL text would not.
        type(dialog, "L'Hospitalet");
        click(dialog, "OpPagina(1)");
        EXPECT_EQ(refusal(""), "You have not assigned the number.");
        EXPECT_EQ(refusal("0"), "The number of the format is duplicated.");
        // 12 is taken although the list has no row for it, so the check looks beyond the rows
        // shown.
        EXPECT_EQ(refusal("12"), "The number of the format is duplicated.");
        // 5 raises no message, but the format ends up under 13, as `stored(13)` shows.
        EXPECT_EQ(refusal("5"), "");
    });
    type(list, "a");

    const Format made = stored(13);
    EXPECT_EQ(made.header, (FormatHeader{13, "L'Hospitalet", "Horizontal"}));
    EXPECT_EQ(made.descriptor->TotalLinies, 100);
    EXPECT_TRUE(made.page.empty() && made.body.empty());
    EXPECT_EQ(selected(list), 13);

    // Once the highest number is taken there is nothing above it to propose, so the proposal falls
    // back to the lowest gap: 10, 12 and 13 are in use, which gives 11. Numbers are counted
    // separately for each document kind.
    ASSERT_EQ(createFormat(store, kind, {lastUserFormat, "Last"}, {}), Creation::Done);
    EXPECT_EQ(proposedNumber(store, kind), 11);
    EXPECT_EQ(proposedNumber(store, DocumentKind::Aparells), 10);
}

TEST_F(FormatList, CopiesAFormatWholeOrStaysOpen) {
    FormatLlistat list(context, 10);
    list.show();
    modals.expect("FormatAlta", [&](QWidget& dialog) {
        fill(dialog, "TxNom", "Copy");
        click(dialog, "OpPagina(1)");
        choose(dialog, "SdFormat", "10   Mine");
        // The body table fails while the page table can be written, so a copy made in steps would
        // leave half a format. No format 13 may remain, and the dialog stays open for the second
        // click.
        failWrites(store, tablesOf(kind).body);
        click(dialog, "BtAcord");
        EXPECT_EQ(pc.prompts.take().size(), 1u);
        EXPECT_FALSE(readFormat(store, kind, 13));
        allowWrites(store, tablesOf(kind).body);
        click(dialog, "BtAcord");
    });
    type(list, "a");

    const Format copy = stored(13);
    // The orientation comes from the copied format, in spite of the click on `OpPagina(1)`, and
    // the default mark is not copied, as two defaults would compete.
    EXPECT_EQ(copy.header, (FormatHeader{13, "Copy", "Vertical", false}));
    EXPECT_EQ(copy.descriptor->TotalLinies, 30);
    EXPECT_EQ(copy.page.size() + copy.body.size(), 3u);
    EXPECT_EQ(createFormat(store, kind, {14, "Lost"}, 77), Creation::NoSuchSource);
}

TEST_F(FormatList, RenamesAndTurnsAFormat) {
    FormatLlistat list(context, 10);
    list.show();
    const QByteArray before = contentsOf(store.path());
    modals.expect("FormatAlta", [](QWidget& dialog) { click(dialog, "BtAcord"); });
    type(list, "m");
    // Confirming without a change must not touch the store, down to its bytes.
    EXPECT_EQ(contentsOf(store.path()), before);

    modals.expect("FormatAlta", [](QWidget& dialog) {
        EXPECT_FALSE(find(dialog, "SdFormat").isVisible());
        // The name differs from "Mine" just in letter case, so the comparison for changes must
        // respect case. The line break is not stored.
        fill(dialog, "TxNom", "MINE\n");
        click(dialog, "OpPagina(1)");
        click(dialog, "BtAcord");
    });
    type(list, "m");
    EXPECT_EQ(stored().header, (FormatHeader{10, "MINE", "Horizontal", true}));
}

} // namespace
} // namespace brivol::formats
