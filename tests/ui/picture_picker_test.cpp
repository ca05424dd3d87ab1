/*
 * Runs the picture picker as a modal dialog over temporary folders and checks which files it
 * offers, what path and picture it returns and how it treats bad files and drives. Each test
 * passes choose a script that operates the open dialog; the resulting choice is inspected or
 * applied to a PictureBox.
 */
#include "ui/picture_picker.h"

#include "common/text.h"
#include "support/windows/window_test.h"

#include <QListWidget>

namespace brivol::ui {
namespace {

using namespace test;
using testing::HasSubstr;

class PicturePickerTest : public WindowTest {
protected:
    // Writes BMP data whatever the extension says, so a ".jpg" made here holds a bitmap. It
    // creates the folder first, since QImage::save does not.
    static void savePicture(const QString& path, QSize size = {4, 4}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(picture.save(path, "BMP"));
    }

    // The script is registered before the dialog opens, because the call returns only once the
    // dialog is closed. Cancelling gives an empty optional.
    std::optional<PictureChoice> choose(const ModalScript::Script& script) {
        modals.expect("Form23", script);
        return Form23(desktop, Text::MyTeam, {pc.path("Brivol"), pc.path("Stick")}).choose();
    }

    static void confirm(QWidget& picker) { click(picker, "BtAcord"); }
    static FolderBrowser& folders(QWidget& picker) { return *picker.findChild<FolderBrowser*>(); }
};

TEST_F(PicturePickerTest, PathsAreRelativeOnlyInsideTheProgramFolder) {
    // RG2 begins with the same letters as RG but is a sibling folder, so a mere prefix comparison
    // would wrongly shorten its path.
    const std::pair<QString, QString> cases[] = {{"Brivol/RG", "x.BMP"},
                                                 {"Brivol/RG/.Logos", ".Logos/x.BMP"},
                                                 {"Brivol/RG2", pc.path("Brivol/RG2/x.BMP")}};
    for (const auto& [folder, expected] : cases) {
        savePicture(pc.path(folder + "/x.BMP"), {2000, 1000});
        pc.settings.set("Preferencies/Imatges", pc.path(folder));
        const auto choice = choose([](QWidget& picker) {
            EXPECT_TRUE(find<PictureBox>(picker, "Image1").hasPicture());
            confirm(picker);
        });
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->path, expected);
        EXPECT_EQ(choice->fileName, "x.BMP");
        // The picture is shrunk in proportion: 2000 x 1000 times 0.4 is 800 x 400.
        EXPECT_EQ(QImage::fromData(choice->picture).size(), QSize(800, 400));
    }
}

TEST_F(PicturePickerTest, ListsPortableNetworkGraphicsBesideTheOlderKinds) {
    QImage logo(QSize(4, 4), QImage::Format_ARGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(pc.path("Brivol/RG/Logo.png"), "PNG"));
    savePicture(pc.path("Brivol/RG/Photo.jpg"));
    QFile notes(pc.path("Brivol/RG/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    const auto choice = choose([](QWidget& picker) {
        const auto& files = find<QListWidget>(picker, "File1");
        QStringList listed;
        for (int row = 0; row < files.count(); ++row)
            listed << files.item(row)->text();
        EXPECT_EQ(listed, QStringList({"Logo.png", "Photo.jpg"}));
        confirm(picker);
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fileName, "Logo.png");
    // Blue proves that the bytes come from Logo.png, the first in the list; Photo.jpg is red.
    EXPECT_EQ(QImage::fromData(choice->picture).pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PicturePickerTest, OnlyAReadablePictureOrTheTickReplacesTheOldOne) {
    PictureBox box("ImFoto", {10, 10});
    box.setStored("old");
    // Confirming with no picture to choose still returns a choice, but applying it leaves the box
    // alone.
    choose(confirm)->applyTo(box);
    EXPECT_EQ(box.stored(), "old");

    // A copy of a file that is no picture, under a picture's name: it is listed, then reported as
    // faulty.
    QFile::copy(pc.station.folder().general(), pc.path("Brivol/RG/broken.jpg"));
    choose(confirm)->applyTo(box);
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("broken.jpg is faulty"));
    EXPECT_EQ(box.stored(), "old");

    EXPECT_FALSE(choose([](QWidget& picker) { click(picker, "BtAnular"); }));
    choose([](QWidget& picker) {
        click(picker, "ChGrafic");
        confirm(picker);
    })->applyTo(box);
    EXPECT_TRUE(box.stored().isEmpty());
}

TEST_F(PicturePickerTest, AnUnreadableDriveIsRetriedOrGivenUp) {
    savePicture(pc.path("Brivol/RG/x.bmp"));
    choose([&](QWidget& picker) {
        // Answers are queued before the key press, as the prompt appears while the key is being
        // handled.
        pc.prompts.answer(Answer::Cancel);
        focus(picker, "Drive1");
        press(picker, Qt::Key_Down);
        EXPECT_EQ(folders(picker).folder(), pc.station.folder().path());

        // Cancel put the drive back, so Down reaches Stick a second time. The callback creates the
        // folder before the retry, which then succeeds.
        pc.prompts.answer(Answer::Retry, [&] { QDir().mkpath(pc.path("Stick")); });
        press(picker, Qt::Key_Down);
        EXPECT_EQ(folders(picker).folder(), pc.path("Stick"));
        EXPECT_FALSE(find<PictureBox>(picker, "Image1").hasPicture());

        // Returning to the first drive lists x.bmp again.
        press(picker, Qt::Key_Up);
        EXPECT_EQ(find<QListWidget>(picker, "File1").count(), 1);
        confirm(picker);
    });
}

} // namespace
} // namespace brivol::ui
