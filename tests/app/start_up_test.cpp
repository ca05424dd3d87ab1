/*
 * Covers starting the program, from a computer without stores or settings to later starts with
 * damaged files, lost passwords or an incomplete own club. Most tests call startUp in this process
 * and inspect the prompts, the stores and the settings file. FirstStartTest begins uninstalled,
 * and SettingsAtStartTest gives each start a Settings object and desktop of its own over the same
 * folder. The last test launches the real executable in an empty home folder.
 */
#include "app/windows/start_up.h"

#include "app/preferences.h"
#include "data/stores.h"
#include "main_window_fixture.h"
#include "scoreboard/layout_store.h"
#include "support/restricted_file.h"
#include "ui/application.h"

#include <QProcess>
#include <QSettings>

namespace brivol::app {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// The Spanish locale gives start-up a language to offer, and nothing is installed yet, so startUp
// has to generate the stores itself.
class FirstStartTest : public WindowTest {
protected:
    FirstStartTest() : WindowTest({.locale = QLocale(QLocale::Spanish), .installed = false}) {}
    ~FirstStartTest() override { ui::setToolkitLanguage(Language::English); }

    /// Starts without a saved language, is offered one and chooses another.
    void start(Language offered, Language chosen) {
        // The dialog runs inside startUp, so its script must be registered first. Button indexes
        // are one below the language values: Catalan is 1 and has OpIdioma(0).
        modals.expect("Preferencies", [=](QWidget& dialog) {
            EXPECT_TRUE(
                find<QRadioButton>(dialog, ui::indexedName("OpIdioma", int(offered) - 1)).isChecked());
            // At the first start there is nothing to go back to or apply step by step, so the
            // dialog shows neither button, nor the competition folder field.
            for (const char* hidden : {"BtAplica", "BtCancelar", "TxCompe(0)"})
                EXPECT_FALSE(find(dialog, hidden).isVisible());
            click(dialog, ui::indexedName("OpIdioma", int(chosen) - 1));
            click(dialog, "BtAcord");
        });
        startUp(desktop);
    }

    QStringList categories() {
        // Ordering by RowKey keeps the order in which the store lists them, and a second
        // generation would show up as duplicates.
        return pc.station.general().queryTexts("SELECT Categoria FROM Categoria ORDER BY RowKey");
    }
};

TEST_F(FirstStartTest, SetsEverythingUpInTheChosenLanguageAndOnlyOnce) {
    start(Language::Spanish, Language::Catalan);
    EXPECT_EQ(pc.settings.text(languageSetting), "1");
    const QStringList expected{"(Cap)", "Benjamí", "Aleví", "Infantil", "Junior", "Senior"};
    EXPECT_EQ(categories(), expected);
    EXPECT_GT(pc.station.general().queryValue("SELECT count(*) FROM Federacio").toInt(), 1);

    // No dialog is expected now: the saved language is enough, and the categories must not be
    // added twice.
    startUp(desktop);
    EXPECT_EQ(pc.state().Idioma, Language::Catalan);
    EXPECT_EQ(categories(), expected);
}

TEST_F(FirstStartTest, WithLostSettingsThePrintFormatsTellTheLanguage) {
    pc.settings.set(languageSetting, int(Language::Portuguese));
    startUp(desktop);
    // None of these values names a language. The offer is Portuguese although the locale is
    // Spanish, so it must come from the format store written by the first start.
    for (const char* nonsense : {"0", "7", "pt"}) {
        pc.settings.set(languageSetting, nonsense);
        start(Language::Portuguese, Language::Portuguese);
        EXPECT_EQ(categories().size(), 6);
    }
    // With all titles overwritten, the formats no longer match any language. The offer then is
    // English, not the Spanish of the locale.
    pc.station.open(pc.station.folder().formatStore()).execute("UPDATE FormatIndividual SET Titol = 'x'");
    pc.settings.set(languageSetting, "");
    start(Language::English, Language::English);
}

TEST_F(FirstStartTest, ADamagedStoreIsReportedAndLeftAsItIs) {
    // A saved language keeps the language dialog away, so the report on the store is the one thing
    // left to see.
    pc.settings.set(languageSetting, int(Language::English));
    QDir().mkpath(pc.station.folder().path());
    // A settings file under the store's name is no database. The folder must exist first, because
    // QFile::copy does not create it.
    QFile::copy(pc.path("settings.conf"), pc.station.folder().general());
    const QByteArray damaged = contentsOf(pc.station.folder().general());

    startUp(desktop);
    MDIForm1 mainWindow(desktop);
    mainWindow.show();
    // The messages of startUp and of the main window are taken together, so the damage must be
    // reported once, not by both.
    const std::vector<Message> shown = pc.prompts.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text.toStdString(), HasSubstr("General.mdb"));
    EXPECT_EQ(contentsOf(pc.station.folder().general()), damaged);
}

TEST_F(FirstStartTest, ADamagedLayoutStoreIsReportedAndLeftAsItIs) {
    pc.settings.set(languageSetting, int(Language::English));
    startUp(desktop);
    // Shows that an intact store raises no message and empties the prompts before the damaged
    // rounds.
    ASSERT_EQ(pc.prompts.take().size(), 0);
    const QString store = scoreboard::layoutStorePath(pc.station.folder());
    const QString whole = pc.path("whole.mdb");
    QFile::copy(store, whole);
    // The returned function copies the path and the statement, since it runs later, in the loop,
    // when the parameter of run is gone.
    const auto run = [&](const char* sql) { return [=, this] { pc.station.open(store).execute(sql); }; };
    // The damage ranges from a file of plain bytes to a readable database that lacks a single row,
    // and all of it has to be noticed.
    const struct {
        std::function<void()> spoil;
        const char* what;
    } cases[] = {
        {[&] {
             QFile file(store);
             file.open(QFile::WriteOnly | QFile::Truncate);
             file.write(QByteArray(8192, 'x'));
         },
         "no database"},
        {[&] { QFile(store).resize(QFileInfo(store).size() / 2); }, "cut off"},
        {run("DROP TABLE Notes"), "a table dropped"},
        {run("DELETE FROM Crono"), "a table emptied"},
        {run("DELETE FROM Llistats WHERE NomObjecte = '%NomE'"), "a row gone"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.what);
        // QFile::copy refuses to overwrite, so the store of the previous round has to be removed
        // first.
        QFile::remove(store);
        QFile::copy(whole, store);
        damage.spoil();
        // Taken after the damage is done, so the comparison below proves that start-up neither
        // repaired nor replaced the file.
        const QByteArray damaged = contentsOf(store);
        startUp(desktop);
        const std::vector<Message> shown = pc.prompts.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_THAT(shown[0].text.toStdString(), HasSubstr("RScreen.mdb"));
        EXPECT_EQ(contentsOf(store), damaged);
    }
}

/// Later starts of the program on this computer, each with settings of its own.
class SettingsAtStartTest : public WindowTest {
protected:
    /// Starts the program with `settings`, and returns what it said.
    std::vector<Message> startWith(Settings& settings) {
        // Folder, locale, clock and prompts are those of the test computer, and just the settings
        // differ. The clock reads pc.now at each call, so later changes to it are seen.
        Workstation station({.folder = pc.station.folder(),
                             .locale = pc.station.locale(),
                             .clock = [this] { return pc.now; }},
                            settings, pc.prompts);
        // Declared after the station it refers to, so it is destroyed before it.
        ui::Desktop secondDesktop(station);
        startUp(secondDesktop);
        return pc.prompts.take();
    }

    void writeSettings(const QByteArray& contents) {
        QFile file(path);
        // This ASSERT leaves the helper, not the test that called it. The file is closed and
        // flushed when the helper returns.
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(contents);
    }

    const QString path = pc.path("RG.conf");
};

TEST_F(SettingsAtStartTest, AFileThatCannotBeReadOrIsDamagedIsReportedWithItsPathAndLeftAsItIs) {
    struct Case {
        QByteArray contents;
        QFile::Permissions permissions;
        const char* said;
    };
    const QFile::Permissions usual = QFile::ReadOwner | QFile::WriteOwner;
    // The first file is well formed but has no permissions at all. The other two are readable and
    // lack a closing bracket, once after the language and once after a password that could still
    // be read.
    for (const auto& [contents, permissions, said] :
         {Case{"[Seguretat]\nContrasenya=mine\n", {}, "cannot be read"},
          Case{"[Preferencies]\nIdioma=3\n[Seguretat\n", usual, "is damaged"},
          Case{"[Seguretat]\nContrasenya=brivol\n[Preferencies\nIdioma=3\n", usual, "is damaged"}}) {
        writeSettings(contents);
        {
            // Declared before the settings, so the permissions still hold when Settings is
            // destroyed, and are lifted before the contents are compared.
            RestrictedFile restricted(path, permissions);
            Settings settings(path);
            const std::vector<Message> shown = startWith(settings);
            ASSERT_EQ(shown.size(), 1) << said;
            EXPECT_THAT(shown[0].text.toStdString(),
                        HasSubstr("The settings file " + path.toStdString() + ' ' + said));
            // A changed value must work for the running program even though it must not reach the
            // unreadable or damaged file.
            settings.set("Preferencies/Idioma", "2");
            EXPECT_EQ(settings.number("Preferencies/Idioma"), 2);
        }
        EXPECT_EQ(contentsOf(path), contents) << said;
    }
}

TEST_F(SettingsAtStartTest, ALostPasswordIsReportedAndThePublicOneIsNeverWrittenInItsPlace) {
    const ProgramFolder& folder = pc.station.folder();
    // The two rounds differ in the password of the general store. With "mine" the missing password
    // is reported and stays missing; with the public one the start is silent and writes it to the
    // settings.
    for (const QString storesPassword : {"mine", "brivol"}) {
        // The old store is removed to make way for one generated with this round's password.
        QFile::remove(folder.general());
        generateMissingStores(folder, {storesPassword}, Language::English);
        writeSettings("[Preferencies]\nIdioma=3\n");
        {
            Settings settings(path);
            const std::vector<Message> shown = startWith(settings);
            if (storesPassword == "brivol") {
                EXPECT_TRUE(shown.empty());
            } else {
                ASSERT_EQ(shown.size(), 1);
                EXPECT_THAT(shown[0].text.toStdString(),
                            HasSubstr("The settings file " + path.toStdString() +
                                      " has no password (Seguretat/Contrasenya)"));
            }
        }
        // A new Settings object shows what reached the file, after the one used for the start has
        // been destroyed.
        EXPECT_EQ(Settings(path).hasPassword(), storesPassword == "brivol") << storesPassword.toStdString();
    }
}

TEST_F(SettingsAtStartTest, AStoreThatCannotBeOpenedForAnotherReasonLeavesThePasswordUnwritten) {
    const ProgramFolder& folder = pc.station.folder();
    QFile::remove(folder.formatStore());
    writeSettings("[Preferencies]\nIdioma=3\n");
    {
        // The store is intact but cannot be opened, so the start cannot tell whether the public
        // password fits. It names the store in its one message and leaves the password out of the
        // settings.
        RestrictedFile restricted(folder.general(), {});
        Settings settings(path);
        const std::vector<Message> shown = startWith(settings);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_THAT(shown[0].text.toStdString(), HasSubstr(folder.general().toStdString()));
    }
    EXPECT_FALSE(Settings(path).hasPassword());
}

using FirstActivationTest = WindowTest;

TEST_F(FirstActivationTest, AsksOnceWhetherToGoOnFollowingTheSharedFile) {
    // An own club with name and picture keeps the MeuEquip dialog from opening in this test.
    saveOwnClub(pc.station.general(), {{"club", "Girona"}, {"Fotos", samplePicture()}});
    const QStringList keys{"LlistatCompe/Actualitzar", "LlistatCompe/PasarOrdrePas", "LlistatCompe/Terminal"};
    for (const auto& [answer, expected] : {std::pair{Answer::Ok, "112"}, {Answer::Cancel, "001"}}) {
        // Sets the keys to 1, 1 and 2. Ok keeps them, giving "112"; Cancel turns the first two off
        // and sets the last to 1, giving "001".
        for (const QString& key : keys)
            pc.settings.set(key, key.endsWith("Terminal") ? 2 : 1);
        pc.prompts.answer(answer);
        MDIForm1 mainWindow(desktop);
        mainWindow.show();
        mainWindow.hide();
        // One answer was queued, and showing the window again must not ask a second time. The next
        // round has a new main window, which does ask.
        mainWindow.show();
        EXPECT_EQ(pc.settings.text(keys[0]) + pc.settings.text(keys[1]) + pc.settings.text(keys[2]),
                  expected);
    }
}

TEST_F(FirstActivationTest, AsksForTheOwnClubUntilItHasANameAndALogo) {
    Database& general = pc.station.general();
    // Without its row the club has neither name nor logo, so showing the main window opens the
    // dialog.
    general.execute("DELETE FROM [El Meu Equip]");
    modals.expect("MeuEquip", [](QWidget& dialog) {
        EXPECT_FALSE(find<QLabel>(dialog, "LbAvis").text().isEmpty());
        press(dialog, Qt::Key_Left);
        // The x is not accepted in the licence: "1x7" is stored as 17, which starts the text
        // 17GironaCAT below.
        type(dialog, "1x7\nGirona");
        press(dialog, Qt::Key_Right);
        type(dialog, "CAT");
        EXPECT_TRUE(find(dialog, "LbCamp(2)").font().underline());
        EXPECT_FALSE(find(dialog, "LbCamp(1)").font().underline());
        click(dialog, "BtDire");
    });
    MDIForm1(desktop).show();
    EXPECT_THAT(general.queryTexts("SELECT licencia || club || fed FROM [El Meu Equip]"),
                ElementsAre("17GironaCAT"));

    QImage::fromData(samplePicture()).save(pc.station.folder().dir().filePath("logo.bmp"));
    // The club has a name by now but still no logo, so the dialog comes back. The picker is
    // expected from within this script, because it opens on top of the dialog.
    modals.expect("MeuEquip", [&](QWidget& dialog) {
        modals.expect("Form23", [](QWidget& picker) { click(picker, "BtAcord"); });
        click(dialog, "BtFoto");
        EXPECT_EQ(find<QLabel>(dialog, "LbAvis").text(), "");
        failWrites(general, "El Meu Equip");
        // The callback lifts the write failure as the prompt is answered, so the retry succeeds
        // and a single prompt is counted.
        pc.prompts.answer(Answer::Retry, [&] { allowWrites(general, "El Meu Equip"); });
        dialog.close();
        EXPECT_EQ(pc.prompts.take().size(), 1);
    });
    MDIForm1(desktop).show();
    // Name and logo are stored, so a further main window has to open without the dialog.
    MDIForm1(desktop).show();
}

TEST(ProgramTest, StartsInAnEmptyHomeFolder) {
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The XDG variables would take precedence over the paths under HOME, and LANGUAGE could
    // override the language given by LC_ALL.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "LANGUAGE"})
        environment.remove(name);
    environment.insert("HOME", home.path());
    environment.insert("LC_ALL", "pt_BR.UTF-8");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + "/../brivol-rg", QStringList());
    ASSERT_TRUE(program.waitForStarted());

    // The settings reach the disk once the program waits for its user.
    const auto savedLanguage = [&] {
        // A new QSettings object at each poll takes a fresh look at the file that the other
        // process writes.
        return QSettings(home.filePath(".config/Brivol/RG.conf"), QSettings::IniFormat)
            .value(languageSetting);
    };
    constexpr int patienceInMilliseconds = 60'000;
    // The wait also ends when the program stops, so a crash is reported with its error output at
    // once and not after the full minute.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return savedLanguage().isValid() || program.state() != QProcess::Running; },
                        patienceInMilliseconds));
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    EXPECT_EQ(savedLanguage().toInt(), int(Language::Portuguese));
    EXPECT_THAT(QDir(home.filePath(".local/share/Brivol/RG")).entryList({"*.mdb"}), testing::SizeIs(10));
    // The program is waiting for its user and would not end by itself. Waiting for its end lets
    // the temporary home be removed after it.
    program.kill();
    program.waitForFinished();
}

} // namespace
} // namespace brivol::app
