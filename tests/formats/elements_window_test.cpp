/*
 * Works the designer's element list as a user would, with keys, clicks and filled boxes, and then
 * checks what reached the store. A window is opened on format 10, a command letter opens a dialog,
 * and a script queued beforehand plays inside that dialog. Answers to prompts are queued before
 * the keys that raise them in the same way, because the window asks while the key is still being
 * handled. Several tests change the store directly and open the window anew, so that it reads the
 * change.
 */
#include "designer_fixture.h"

#include "common/text.h"
#include "formats/kind_names.h"
#include "formats/windows/elements_window.h"
#include "ui/grid/grid.h"

#include <QColorDialog>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>

namespace brivol::formats {
namespace {

using namespace test;
using testing::ElementsAre;

class ElementsWindow : public DesignerTest {
protected:
    /// Opens the window afresh on format 10.
    QWidget& open(Section section = Section::Page) {
        // Replacing the optional destroys the earlier window before the new one is built.
        m_window.emplace(context, 10).show();
        find<QTabWidget>(*m_window, "TbFormat").setCurrentIndex(int(section));
        return *m_window;
    }

    /// Types the letter of a command, and plays `script` in the window that it opens.
    void run(const QString& letter, const QString& opened, const ModalScript::Script& script) {
        // The script must be queued first: a modal window holds up the typing until it closes.
        modals.expect(opened, script);
        type(*m_window, letter);
    }

    /// Adds ("a") or modifies ("m") an element, and returns what is stored for the row then selected.
    Element edit(const QString& letter, const ModalScript::Script& script) {
        run(letter, "FormatPartida", [&](QWidget& editor) {
            script(editor);
            click(editor, "BtAcord");
        });
        // The focused grid tells whether the page or the body was edited, and its current key is
        // the element's IdAuto. If no stored element has that key, an empty one is returned.
        const bool onPage = focusedName(*m_window) == "SgFormat";
        const RowKey key = find<ui::Grid>(*m_window, focusedName(*m_window)).currentKey();
        const std::vector<Element> elements = onPage ? stored().page : stored().body;
        const auto found = std::ranges::find(elements, key, &Element::IdAuto);
        return found == elements.end() ? Element() : *found;
    }

    void pickColour(QWidget& window, const QString& swatch, QColor colour) {
        modals.expect("CdColor", [colour](QWidget& chooser) {
            static_cast<QColorDialog&>(chooser).setCurrentColor(colour);
            static_cast<QDialog&>(chooser).accept();
        });
        click(window, swatch);
    }

    static QString shown(QWidget& window, const QString& box) { return find<QLineEdit>(window, box).text(); }

private:
    // As a member of the derived class it is destroyed before the store and context that the
    // window works on.
    std::optional<FormatAcces> m_window;
};

TEST_F(ElementsWindow, AddsAFixedTextOnceItHasWords) {
    open();
    const Element text = edit("a", [&](QWidget& editor) {
        // Accepting without words gives a prompt and leaves the editor open for the typing that
        // follows.
        click(editor, "BtAcord");
        EXPECT_EQ(pc.prompts.takeText(), "There is not Text.");
        // Enter moves on to the next box. The stray x is dropped from 12.5x, and 1,2,3 is no
        // number and becomes zero; a decimal point is shown as a comma.
        type(editor, "Judge's copy\n12.5x\n1,2,3\n");
        EXPECT_EQ(shown(editor, "TxLinI"), "12,5");
        EXPECT_EQ(shown(editor, "TxColI"), "0,0");
        type(editor, "40.26");
    });
    EXPECT_EQ(pc.prompts.beeps, 1);
    // Positions keep one decimal, so 40.26 is stored as 40.3. The store gives IdAuto, which is why
    // it is copied from the result.
    EXPECT_EQ(text, (Element{.IdAuto = text.IdAuto,
                             .NomCamp = "TEXT",
                             .Tipus = "TEXT DEFINED BY USER",
                             .Titol = "Judge's copy",
                             .LiniaInicial = 12.5,
                             .LiniaFinal = 40.3,
                             .TipusLletre = "Arial",
                             .Temany = 8,
                             .CFont1 = windowText}));
}

TEST_F(ElementsWindow, ModifyingKeepsAnUnknownLabelsCodeAndAMissingFont) {
    Element title = stored().page.front();
    title.Tipus = "TEXT D'UNA ALTRA LLENGUA";
    title.TipusLletre = "Not Installed Sans";
    title.Temany = 11.5;
    title.ColumnaInicial = -3;
    updateElement(store, kind, Section::Page, title);
    open();
    // Enter opens the editor just as "m" does. Nothing is lost by accepting: the unknown label,
    // the missing font and the negative column stay, and a size that is no number leaves 11.5 as
    // it was.
    EXPECT_EQ(edit("\n", [](QWidget& editor) { fill(editor, "CbTam", "x"); }), title);

    title.NomCamp = "Concurs";
    title.Tipus = title.Titol = "Competition";
    updateElement(store, kind, Section::Page, title);
    open();
    const Element contest = edit("m", [](QWidget&) {});
    EXPECT_EQ(contest.NomCamp, "Concurs");
    // For a known code the title follows the current label, not the older wording that was stored.
    EXPECT_EQ(contest.Titol, "Concourse competition");
}

TEST_F(ElementsWindow, ALineTurnsAndABoxProposesItsColours) {
    open();
    const auto label = [&](Text id) { return pc.station.text(id).toUpper(); };
    const Element box = edit("a", [&](QWidget& editor) {
        choose(editor, "CbTipus", label(Text::DrawBox));
        type(editor, "1\n2\n3\n4");
        pickColour(editor, "SpRFont", Qt::red);
        pickColour(editor, "SpRFons", Qt::yellow);
    });
    // Top, left, height and width were typed in that order. Colours are stored with red in the
    // lowest byte, so yellow is 0x00FFFF and red 0x0000FF.
    EXPECT_EQ(std::tuple(box.LiniaFinal, box.ColumnaFinal, box.CFons1.stored), std::tuple(3, 4, 0x00FFFF));

    Element line = edit("a", [&](QWidget& editor) {
        choose(editor, "CbTipus", label(Text::DrawLines));
        fill(editor, "TxLinF", "50");
    });
    // No colour was picked for the line: it takes over the red chosen for the box. A new line is
    // horizontal, so the 50 typed as its length goes to ColumnaFinal.
    EXPECT_EQ(std::tuple(line.LiniaFinal, line.ColumnaFinal, line.CFont1.stored),
              std::tuple(0, 50, 0x0000FF));
    // Ticking the box turns the line upright: the 50 moves to LiniaFinal, and the caption of its
    // field now speaks of height.
    line = edit("m", [](QWidget& editor) {
        click(editor, "ChSombra");
        EXPECT_EQ(find<QLabel>(editor, "LbDades3").text(), "Hei&ght");
    });
    EXPECT_EQ(std::tuple(line.LiniaFinal, line.ColumnaFinal, line.Sombrejat), std::tuple(50, 0, true));
}

TEST_F(ElementsWindow, APictureNeedsItsFile) {
    const QString file = pc.station.folder().dir().filePath("x.bmp");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file));
    open();
    const Element picture = edit("a", [&](QWidget& editor) {
        choose(editor, "CbTipus", pc.station.text(Text::Picture).toUpper());
        // Refused while no picture is chosen, so the editor is still there for the next click.
        click(editor, "BtAcord");
        modals.expect("Form23", [](QWidget& picker) { click(picker, "BtAcord"); });
        click(editor, "BtImatge");
    });
    // The file's name, without its folder, becomes both the title and the stored picture.
    EXPECT_THAT((QStringList{picture.NomCamp, picture.Titol, picture.Imatge}),
                ElementsAre("IMATGE", "x.bmp", "x.bmp"));

    // Once the file is gone the editor shows no picture and does not accept the element, so the
    // script has to cancel to get out.
    QFile::remove(file);
    run("m", "FormatPartida", [](QWidget& editor) {
        EXPECT_EQ(find<QLabel>(editor, "LbImatge").text(), "(None)");
        click(editor, "BtAcord");
        click(editor, "BtAnular");
    });
}

TEST_F(ElementsWindow, AMembersValueIsGroupedByItsLabel) {
    open(Section::Body);
    const Element name = edit("a", [](QWidget& editor) {
        EXPECT_TRUE(find(editor, "ChAgrupat").isVisible());
        choose(editor, "CbTipus", "(Contained) Name of gymnast");
        // The chosen label already says that the value belongs to a member, so the tick box
        // disappears and EsAgrupat is set without it.
        EXPECT_FALSE(find(editor, "ChAgrupat").isVisible());
    });
    EXPECT_EQ(name.NomCamp, "Cognoms");
    EXPECT_TRUE(name.EsAgrupat);
    EXPECT_EQ(name.TipusLletre, "");
}

TEST_F(ElementsWindow, DeletingSelectsTheElementBefore) {
    addElement(store, kind, 10, Section::Page, placedElement("TEXT", "Footer", 270, 0));
    QWidget& window = open();
    auto& list = find<ui::Grid>(window, "SgFormat");
    // Rows count from 0, so this is the footer, the lowest of the three elements.
    list.moveToRow(2);
    for (const Answer answer : {Answer::No, Answer::Yes, Answer::Yes, Answer::Yes})
        pc.prompts.answer(answer);
    // The first "e" is answered with No and deletes nothing; the second removes the footer and
    // selects the frame.
    type(window, "ee");
    EXPECT_EQ(list.text(list.currentRow(), 0), "Frame");
    // Two deletions empty the list. The third "e" and the "m" then find no element, and must
    // neither ask nor open an editor.
    type(window, "eeem");
    EXPECT_THAT(titles(), testing::IsEmpty());
}

TEST_F(ElementsWindow, StoresTheBodysSettingsByTheTimeItCloses) {
    QWidget& window = open(Section::Body);
    EXPECT_FALSE(find<QAction>(window, "TbManten(6)").isEnabled());
    // The number of rows is held between 1 and 100; zero and an empty box both give 1.
    for (const auto& [typed, kept] : {std::pair("0", "1"), {"", "1"}, {"250", "100"}}) {
        fill(window, "TxMulti", QString(typed) + "\n");
        EXPECT_EQ(shown(window, "TxMulti"), kept);
    }
    click(window, "ChOdd");
    pickColour(window, "SpOddFons", Qt::blue);
    // The colour is in the store while the window is still open. Blue fills the highest byte.
    EXPECT_EQ(stored().descriptor->CFons2.stored, 0xFF0000);

    // Left without Enter, the new position is still to be stored when the window closes. If that
    // write fails, the window reports it once and stays open, so the value is not lost.
    fill(window, "TxLinI", "42.5");
    failWrites(store, tablesOf(kind).page);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(pc.prompts.take().size(), 1u);
    allowWrites(store, tablesOf(kind).page);
    EXPECT_TRUE(window.close());
    const BodyDescriptor body = *stored().descriptor;
    EXPECT_EQ(std::tuple(body.LiniaInicial, body.TotalLinies, body.Multilinia), std::tuple(42.5, 100, true));
}

TEST_F(ElementsWindow, MovesTheTickedRowsEvenAfterTheirOrderHasChanged) {
    QWidget& window = open(Section::Body);
    // Also typed without Enter: it must survive both the change of tab and the move made in the
    // dialog.
    fill(window, "TxColI", "16");
    find<QTabWidget>(window, "TbFormat").setCurrentIndex(0);
    run("l", "FormatAliniar", [](QWidget& dialog) {
        EXPECT_EQ(find<QListWidget>(dialog, "LsImSeleccio").item(1)->text(), "BODY OF DOCUMENT");
        focus(dialog, "LsImSeleccio");
        type(dialog, "\n");
        click(dialog, "OpFila(1)");
        click(dialog, "OpSum(1)");
        // The body starts at 20 and the frame at 30, with the title at 10 left alone. Taking off
        // 25 gives -5 and 5, which puts both above the title; the further 0.5 must still reach the
        // same two, giving -5.5 and 4.5. After each move the amount has to be entered again before
        // the button works.
        for (const char* amount : {"25", "0.5"}) {
            EXPECT_FALSE(find(dialog, "BtAcord").isEnabled());
            fill(dialog, "TxLinI", amount);
            click(dialog, "BtAcord");
        }
        click(dialog, "BtAnular");
    });
    EXPECT_EQ(shown(window, "TxLinI"), "-5.5");
    window.close();
    const Format moved = stored();
    EXPECT_THAT(titles(), ElementsAre("Frame", "Title"));
    EXPECT_EQ(std::pair(moved.page[0].LiniaInicial, moved.page[1].LiniaInicial), std::pair(4.5, 10.0));
    EXPECT_EQ(std::pair(moved.descriptor->LiniaInicial, moved.descriptor->ColumnaInicial),
              std::pair(-5.5, 16.0));
}

TEST_F(ElementsWindow, CentresByWhatTheElementsCover) {
    // 161 mm wide and one line high: it reaches to 181 across, and to 262 down.
    Element footer = placedElement("TEXT", "Footer", 258, 20, 161);
    // The size matters for the height: one line at 12 points is what takes the footer from 258 to
    // about 262.
    footer.Temany = 12;
    addElement(store, kind, 10, Section::Page, footer);
    open();
    run("l", "FormatAliniar", [&](QWidget& dialog) {
        click(dialog, "BtSelec");
        // The horizontal proposal is accepted and the vertical one declined, so the tops stay
        // where they were.
        for (const Answer answer : {Answer::Ok, Answer::Cancel})
            pc.prompts.answer(answer);
        click(dialog, "BtCentrar");
        click(dialog, "BtAnular");
    });
    // Across, 10 to 181 has its centre at 95.5, which is 4.5 short of 100; down, 10 to 262 has it
    // at 136, which is 4 short of 140.
    EXPECT_EQ(pc.prompts.takeText(),
              "CENTERED HORIZONTAL\t\nSum : 4.5 m.m  (Right)\nCENTERED VERTICAL\t\nSum : 4 m.m  (Down)");
    EXPECT_EQ(std::pair(stored().page[0].ColumnaInicial, stored().page[0].LiniaInicial),
              std::pair(24.5, 10.0));
    // The body moves along with the page's elements, from 15 to 19.5.
    EXPECT_EQ(stored().descriptor->ColumnaInicial, 19.5);
}

TEST_F(ElementsWindow, CopiesTheTickedElementsOfAnotherKindAllOrNone) {
    const DocumentKind source = DocumentKind::LlistatJut;
    addFormat(store, source,
              {{3, "Panel", "Horizontal"},
               BodyDescriptor(),
               {placedElement("TEXT", "One", 40, 0), placedElement("TEXT", "Two", 50, 0)}});
    QWidget& window = open();
    modals.expect("FormatCopiar", [&](QWidget& dialog) {
        choose(dialog, "CbLlistat", "Competition : Judges");
        choose(dialog, "CbFormat", " 3  Panel");
        // Enter in the list leaves "One" out of the copy.
        type(dialog, "\n");
        // Stored after the dialog has listed the elements, and above them on the page. It must
        // neither be copied nor shift the choice to another row.
        addElement(store, source, 3, Section::Page, placedElement("TEXT", "Added meanwhile", 1, 0));
        failWrites(store, tablesOf(kind).page);
        // The failed attempt gives one prompt and keeps the dialog open with its choice, so the
        // second click can finish the work. A single "Two" afterwards shows that the first left
        // nothing behind.
        click(dialog, "BtAcord");
        EXPECT_EQ(pc.prompts.take().size(), 1u);
        allowWrites(store, tablesOf(kind).page);
        click(dialog, "BtAcord");
    });
    trigger(window, "TbManten(6)");
    EXPECT_THAT(titles(), ElementsAre("Title", "Frame", "Two"));
    EXPECT_EQ(find<ui::Grid>(window, "SgFormat").recordCount(), 3);

    // Every document table can be copied from, and the names follow the language asked for.
    EXPECT_EQ(copySources(Language::Catalan).size(), allDocumentTables().size());
    EXPECT_EQ(copySources(Language::Catalan).back().name, "Llistat de categories d'entrenadors");
}

} // namespace
} // namespace brivol::formats
