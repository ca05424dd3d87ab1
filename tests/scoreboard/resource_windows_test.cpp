// The resource list and editor.

#include "scoreboard/layout_store.h"
#include "scoreboard/windows/resource_editor.h"
#include "scoreboard/windows/resource_list.h"
#include "support/restricted_file.h"
#include "support/windows/window_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace brivol::scoreboard {
namespace {

using test::click;
using testing::ElementsAre;

// Sets up a layout store with two resources, the category key of Junior on J and the video Himne
// on H, and opens the resource list over it. The tests work the list through TbGrup(1), which
// adds, TbGrup(2), which modifies, and TbGrup(3), which deletes. The editor opens during the
// trigger, so what is to happen in it is queued with modals.expect beforehand. Results are checked
// twice: items() tells what the list shows, stored() what the store holds on disk.
class ResourceWindows : public test::WindowTest {
protected:
    // The store has to be generated before add() can open it, and both resources are in it before
    // the list is built, so each test starts with two rows.
    ResourceWindows() {
        generateLayoutStore(pc.station.folder(), pc.station.access());
        for (const char* category : {"Senior", "Junior"})
            samples::addEntry(file, {"Ana", category});
        pc.reload();
        add({.Nom = categoryKeyName("Junior"), .Recurs = categoryKeyName("Junior"), .Tecla = "J"});
        add({.Nom = "Himne",
             .Recurs = videoKind,
             .Tecla = "H",
             .Direccio = "/media/himne.avi",
             .Enllas = "{brivol} 03.Classificació de Corda"});
        lists.emplace(desktop);
        lists->show();
    }

    void add(const Resource& resource) {
        Database store = pc.station.open(layoutStorePath(pc.station.folder()));
        addResource(store, resource);
    }
    std::optional<Resource> stored(const QString& Nom) {
        return findResource(readResources(pc.station.folder(), pc.station.access()), Nom);
    }
    QStringList items() {
        QStringList texts;
        const auto& shown = test::find<QListWidget>(list(), "LsRecurs");
        for (int row = 0; row < shown.count(); ++row)
            texts << shown.item(row)->text();
        return texts;
    }
    static QStringList entries(QWidget& window, const QString& name) {
        QStringList texts;
        const auto& combo = test::find<QComboBox>(window, name);
        for (int index = 0; index < combo.count(); ++index)
            texts << combo.itemText(index);
        return texts;
    }

    // A reference into pc, made before the constructor's body runs, so the entries can be added
    // there. The list is optional instead, because it has to wait for the seeded store and one
    // test builds it a second time.
    Database& file = pc.newCompetition();
    std::optional<PanelRecurs> lists;
    PanelRecurs& list() { return *lists; }
};

TEST_F(ResourceWindows, ANewPictureAsksForItsFileAndANameThatExistsInOtherCapitalsIsRefused) {
    EXPECT_THAT(items(), ElementsAre("  H\tHimne", "  J\t{brivol} Junior"));
    modals.expect("PanelRecurs2", [&](QWidget& editor) {
        // The category key of Junior exists already.
        EXPECT_THAT(entries(editor, "CbRecurs(0)"), ElementsAre("Images", "Video", "{brivol} Senior"));
        EXPECT_EQ(entries(editor, "CbRecurs(2)").mid(0, 4),
                  QStringList({"(None)", "{brivol} 01.Individual Classification",
                               "{brivol} 02.Classification for Teams", "{brivol} 03.Rope Classification"}));
        EXPECT_FALSE(test::find<QComboBox>(editor, "CbRecurs(2)").isEnabled());
        test::fill(editor, "TxRecurs(0)", "L'entrada");
        test::choose(editor, "CbRecurs(1)", "E");
        test::find<QCheckBox>(editor, "ChComplert").setChecked(false);
        // The file is queued before the clicks: the first click on BtTancar takes it from the file
        // prompt, and the second one saves.
        pc.prompts.chooseFile("/media/entrada.jpg");
        click(editor, "BtTancar"); // Without a file it only browses.
        EXPECT_FALSE(stored("L'entrada"));
        click(editor, "BtTancar");
    });
    test::trigger(list(), "TbGrup(1)");
    // Looked up with a small l although it was typed with a capital, as names match in any
    // capitals. The apostrophe has to come through the store unharmed too.
    const std::optional<Resource> saved = stored("l'entrada");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Recurs, pictureKind);
    EXPECT_EQ(saved->Direccio, "/media/entrada.jpg");
    EXPECT_EQ(saved->Completa, false);
    EXPECT_EQ(saved->Enllas, std::nullopt);
    EXPECT_THAT(items(), ElementsAre("  E\tL'entrada", "  H\tHimne", "  J\t{brivol} Junior"));
    // E sorts before H and J, so the new resource lands in row 0, and the list has moved its
    // selection there.
    EXPECT_EQ(test::find<QListWidget>(list(), "LsRecurs").currentRow(), 0);

    modals.expect("PanelRecurs2", [&](QWidget& editor) {
        test::choose(editor, "CbRecurs(0)", "Video");
        EXPECT_TRUE(test::find<QComboBox>(editor, "CbRecurs(2)").isEnabled());
        EXPECT_FALSE(test::find<QCheckBox>(editor, "ChComplert").isEnabled());
        // Differs from the stored Himne in capitals alone. The first click on BtTancar picks the
        // file, so the refusal comes with the second one, and the editor stays open until the test
        // closes it.
        test::fill(editor, "TxRecurs(0)", "HIMNE");
        pc.prompts.chooseFile("/media/other.avi");
        click(editor, "BtTancar");
        click(editor, "BtTancar");
        EXPECT_EQ(pc.prompts.takeText(), "HIMNE it already exists.");
        EXPECT_TRUE(editor.isVisible());
        editor.close();
    });
    test::trigger(list(), "TbGrup(1)");
    EXPECT_EQ(items().size(), 3);
}

TEST_F(ResourceWindows, ASaveThatFailsIsReportedAndKeepsTheEditorOpenWithWhatWasTyped) {
    // Read-only until the end of the test. The fixture has already written its rows, and the list
    // can still read them.
    const test::RestrictedFile locked(layoutStorePath(pc.station.folder()), test::readOnly);
    modals.expect("PanelRecurs2", [&](QWidget& editor) {
        test::fill(editor, "TxRecurs(0)", "Podium");
        pc.prompts.chooseFile("/media/podium.jpg");
        click(editor, "BtTancar");
        click(editor, "BtTancar");
        const std::vector<Message> shown = pc.prompts.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.front().severity, Severity::Critical);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(test::find<QLineEdit>(editor, "TxRecurs(0)").text(), "Podium");
        editor.close();
    });
    test::trigger(list(), "TbGrup(1)");
    EXPECT_EQ(items().size(), 2);
    EXPECT_FALSE(stored("Podium"));
}

TEST_F(ResourceWindows, ModifyingKeepsTheNameAndAStoredLinkThatMatchesNoChoice) {
    // Row 0 is Himne, as H sorts before J.
    test::find<QListWidget>(list(), "LsRecurs").setCurrentRow(0);
    modals.expect("PanelRecurs2", [&](QWidget& editor) {
        EXPECT_EQ(editor.windowTitle(), "Modify : Himne");
        EXPECT_FALSE(test::find<QLineEdit>(editor, "TxRecurs(0)").isEnabled());
        // The resource's own kind is the single choice, so modifying can't turn a video into a
        // picture or a key.
        EXPECT_THAT(entries(editor, "CbRecurs(0)"), ElementsAre("Video"));
        // Saved in Catalan, it is none of the English choices.
        EXPECT_EQ(test::find<QComboBox>(editor, "CbRecurs(2)").currentIndex(), -1);
        test::choose(editor, "CbRecurs(1)", "Z");
        click(editor, "BtTancar");
    });
    test::trigger(list(), "TbGrup(2)");
    const Resource saved = *stored("Himne");
    EXPECT_EQ(saved.Tecla, "Z");
    // The link combo stood at -1, with nothing chosen. Saving from that state must keep the stored
    // text instead of clearing it.
    EXPECT_EQ(saved.Enllas, "{brivol} 03.Classificació de Corda");
    EXPECT_EQ(saved.Direccio, "/media/himne.avi");
    EXPECT_THAT(items(), ElementsAre("  J\t{brivol} Junior", "  Z\tHimne"));
    // The new letter Z moves Himne from the first row to the last, and the selection follows the
    // resource, not the row number.
    EXPECT_EQ(test::find<QListWidget>(list(), "LsRecurs").currentItem()->text(), "  Z\tHimne");

    // A category key has neither file, link nor full-screen switch.
    test::find<QListWidget>(list(), "LsRecurs").setCurrentRow(0);
    modals.expect("PanelRecurs2", [&](QWidget& editor) {
        EXPECT_THAT(entries(editor, "CbRecurs(0)"), ElementsAre("{brivol} Junior"));
        for (const char* off : {"BtDir(0)", "CbRecurs(2)", "ChComplert"})
            EXPECT_FALSE(test::find<QWidget>(editor, off).isEnabled()) << off;
        test::choose(editor, "CbRecurs(1)", "K");
        click(editor, "BtTancar");
    });
    test::trigger(list(), "TbGrup(2)");
    EXPECT_EQ(stored("{brivol} Junior")->Tecla, "K");
}

TEST_F(ResourceWindows, ADeleteAsksFirstAndOneThatFailsLeavesTheListAndTheStoreAsTheyWere) {
    auto& shown = test::find<QListWidget>(list(), "LsRecurs");
    shown.setCurrentRow(1);
    pc.prompts.answer(Answer::No);
    test::trigger(list(), "TbGrup(3)");
    // take() also empties the recorded messages, so the count of two further down covers that
    // attempt alone: the question and the report of the failure.
    EXPECT_EQ(pc.prompts.take().at(0).text, "Are you sure you want to delete {BRIVOL} JUNIOR?");
    EXPECT_EQ(items().size(), 2);

    {
        // The block gives write access back at its end, which the deletions below need.
        const test::RestrictedFile locked(layoutStorePath(pc.station.folder()), test::readOnly);
        pc.prompts.answer(Answer::Yes);
        test::trigger(list(), "TbGrup(3)");
        const std::vector<Message> shownMessages = pc.prompts.take();
        ASSERT_EQ(shownMessages.size(), 2);
        EXPECT_EQ(shownMessages.at(1).severity, Severity::Critical);
    }
    EXPECT_EQ(items().size(), 2);
    EXPECT_TRUE(stored("{brivol} Junior"));

    // Row 1, the key of Junior, is still current, so it goes first and leaves one row. The second
    // pass works only if the list has then made Himne current by itself; it leaves none.
    for (int left = 1; left >= 0; --left) {
        pc.prompts.answer(Answer::Yes);
        test::trigger(list(), "TbGrup(3)");
        pc.prompts.take();
        EXPECT_EQ(items().size(), left);
    }
    EXPECT_EQ(shown.currentItem(), nullptr);
    EXPECT_TRUE(readResources(pc.station.folder(), pc.station.access()).empty());
}

TEST_F(ResourceWindows, TheListKeepsItsItemsByKeyLetterAndThenByNameAsADictionaryOrdersThem) {
    // Plain character codes would give Berta, Zeta, beta, Àlex. Dictionary order takes À as A and
    // b as B, and puts Berta before beta because r comes before t.
    for (const char* name : {"beta", "Zeta", "Àlex", "Berta"})
        add({.Nom = name, .Recurs = pictureKind, .Tecla = "B", .Direccio = "/media/b.jpg"});
    // The four were written straight to the store, behind the open list, so a new list is built to
    // read them.
    lists->close();
    lists.emplace(desktop);
    lists->show();
    EXPECT_THAT(items(), ElementsAre("  B\tÀlex", "  B\tBerta", "  B\tbeta", "  B\tZeta", "  H\tHimne",
                                     "  J\t{brivol} Junior"));
}

} // namespace
} // namespace brivol::scoreboard
