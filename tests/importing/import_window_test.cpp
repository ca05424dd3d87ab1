/*
 * Drives the import window as a user would, by clicking its buttons and picking from its lists,
 * and checks the resulting texts, enabled states, focus, messages, settings and database rows. The
 * fixture creates a competition, and its helpers write source files, show the window and examine a
 * path. Settings that a test wants remembered are stored before the window opens, because the
 * choices shown depend on them. The window, prompts, settings and competition belong to one
 * simulated computer, so the effect of a click can be read from each of them.
 */
#include "importing/windows/import_window.h"

#include "samples/sample_entries.h"
#include "support/access_writer.h"
#include "support/windows/window_test.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace brivol::importing {
namespace {

using test::AccessType;

const QString password = "brivol";

// Five of the ten fields have a column here, so a name shown for one of the others, such as
// Institution, cannot come from the file. The true Group values are what the query for Conjunt <>
// 0 finds after the import.
test::AccessTable exchange() {
    return {"Import",
            {{"Code Brivol", AccessType::LongInteger},
             {"Name", AccessType::Text},
             {"Team", AccessType::Text},
             {"Category", AccessType::Text},
             {"Group", AccessType::YesNo}},
            {{Value(), "Reus A", "Reus", "Junior", true}, {Value(), "Vic B", "Vic", "Senior", true}}};
}

// One text and one whole-number column leave a single candidate for each kind: Club for text
// fields, Codi for the code, and nothing for dates or yes/no fields.
test::AccessTable clubs() {
    return {"Clubs", {{"Club", AccessType::Text}, {"Codi", AccessType::LongInteger}}, {{"Reus", qint64(4)}}};
}

class ImportWindow : public test::WindowTest {
protected:
    // The member initialisers run before this body, so the competition already exists when its
    // title is set.
    ImportWindow() {
        pc.state().TitolCompeticio = "Spring Cup";
        pc.settings.set("Preferencies/FitxerInscriure", pc.path(""));
    }

    QString write(const QString& name, const test::AccessFile& file) const {
        test::writeAccessFile(pc.path(name), file);
        return pc.path(name);
    }

    void open() {
        window = std::make_unique<Importar>(desktop, BRIVOL_ACCESS_READER);
        window->show();
        test::processEvents();
    }

    // The path is queued first because the click itself asks for the file and needs the answer at
    // once.
    void examine(const QString& path) {
        pc.prompts.chooseFile(path);
        test::click(*window, "BtExaminar");
    }

    QComboBox& list(const QString& name) const { return test::find<QComboBox>(*window, name); }
    // The widget name carries the number of the enum value: Field::Group is 9, which gives
    // CbCamp(9).
    QComboBox& field(Field n) const { return list("CbCamp(" + QString::number(int(n)) + ")"); }
    QString label(const QString& name) const { return test::find<QLabel>(*window, name).text(); }
    bool importEnabled() const { return test::find<QPushButton>(*window, "BtImportar").isEnabled(); }

    QStringList fieldTexts() const {
        QStringList texts;
        for (int n = 0; n < fieldCount; ++n)
            texts += field(Field(n)).currentText();
        return texts;
    }

    Database& file = pc.newCompetition();
    // Declared last so that it is destroyed first, while the competition and the computer it works
    // with still exist.
    std::unique_ptr<Importar> window;
};

TEST_F(ImportWindow, ImportsTheExchangeTableOfAnAccessFile) {
    const QString source = write("federation.mdb", {1, "", {clubs(), exchange()}});
    // Both remembered values differ in case from the entries of the lists. Clubs is at position 0
    // and Import at 1, so ending on Import shows that case is ignored; after the import the
    // settings hold the spelling of the lists.
    pc.settings.set("Preferencies/FitxerInscriureTaula", "import");
    pc.settings.set("Preferencies/FitxerInscriureTaulaCamp2", "(none)");
    open();
    EXPECT_EQ(window->windowTitle(), "Import Gymnasts - [SPRING CUP]");
    EXPECT_EQ(label("LbFitxer"), "THERE IS NO SELECTED DATABASE.");
    EXPECT_EQ(label("LbCamp(5)"), "[INITIALS &FEDERATION]");
    EXPECT_FALSE(importEnabled());
    EXPECT_EQ(test::focusedName(*window), "BtExaminar");

    examine(source);
    EXPECT_EQ(pc.prompts.lastFileRequest.title, "Open file");
    EXPECT_EQ(pc.prompts.lastFileRequest.folder, pc.path(""));
    EXPECT_EQ(pc.prompts.lastFileRequest.description + " *." + pc.prompts.lastFileRequest.extension,
              "Files *.mdb");
    EXPECT_EQ(label("LbFitxer"), "FEDERATION.MDB");
    EXPECT_EQ(list("CbTaula").currentText(), "Import");
    EXPECT_FALSE(list("CbTaula").isEnabled()) << "The exact name keeps the exchange table chosen";
    // Surnames stands at None because of the remembered Camp2. Institution, Federation, Date and
    // No Team appear although the table has no such columns, since the names for an exchange table
    // are fixed.
    EXPECT_EQ(fieldTexts().join('|'),
              "Code Brivol|Name|(None)|Team|Institution|Federation|Category|Date|No Team|Group");
    EXPECT_TRUE(field(Field::Surnames).isEnabled());
    EXPECT_FALSE(field(Field::Code).isEnabled());
    EXPECT_EQ(test::focusedName(*window), "BtImportar");

    QSignalSpy imported(window.get(), &Importar::entriesImported);
    test::click(*window, "BtImportar");
    EXPECT_EQ(pc.prompts.takeText(), "Registered 2 gymnasts - groups.\t\n");
    EXPECT_EQ(imported.count(), 1);
    // Ordering by Dorsal checks that numbers were given in row order. With no surnames column
    // mapped, Cognoms takes the whole Name, so the first row reads Reus A, then club Reus and
    // category Junior.
    EXPECT_EQ(file.queryTexts("SELECT Cognoms || ' ' || Club || ' ' || Categoria FROM gim "
                              "WHERE Conjunt <> 0 AND Dorsal > 0 ORDER BY Dorsal"),
              QStringList({"Reus A Reus Junior", "Vic B Vic Senior"}));
    EXPECT_EQ(pc.settings.text("Preferencies/FitxerInscriureTaula"), "Import");
    EXPECT_EQ(pc.settings.text("Preferencies/FitxerInscriureTaulaCamp2"), "(None)");
    EXPECT_EQ(pc.settings.text("Preferencies/FitxerInscriureTaulaCamp9"), "Group");
    EXPECT_FALSE(importEnabled());
    EXPECT_EQ(test::focusedName(*window), "BtSortir");

    EXPECT_EQ(pc.settings.text("Preferencies/FitxerInscriure"), pc.path(""))
        << "Written when the window closes";
    // Emptied so that the folder found after closing must have been written by the close, not left
    // over from the start.
    pc.settings.set("Preferencies/FitxerInscriure", "");
    test::click(*window, "BtSortir");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(pc.settings.text("Preferencies/FitxerInscriure"), QFileInfo(source).absolutePath());
}

TEST_F(ImportWindow, MapsATableByItsColumnsAndDropsOneThatCannotBeRead) {
    // Under another name the same columns make an ordinary table, so the list of tables stays open
    // to choice.
    test::AccessTable altes = exchange();
    altes.name = "Altes";
    QByteArray bytes = test::accessFileBytes({1, "", {clubs(), altes}});
    // This is byte 20480, the first of the sixth block of 4096 bytes. The rest stays intact, so
    // the file still opens and lists both tables, and the failure comes when this one is chosen.
    bytes[5 * 4096] = '\x01'; // the second table's definition
    QFile damaged(pc.path("damaged.mdb"));
    ASSERT_TRUE(damaged.open(QFile::WriteOnly) && damaged.write(bytes) == bytes.size());
    damaged.close();
    const QString plain = write("plain.mdb", {0, "", {clubs(), {"Buida", {{"Nom", AccessType::Text}}, {}}}});
    pc.settings.set("Preferencies/FitxerInscriureTaulaCamp0", "codi");
    pc.settings.set("Preferencies/FitxerInscriureTaulaCamp3", "(None)");
    open();

    examine(plain);
    EXPECT_TRUE(list("CbTaula").isEnabled());
    EXPECT_EQ(list("CbTaula").currentText(), "Clubs");
    // Codi is the only whole number and Club the only text, so Club serves every text field except
    // Team, whose None was remembered. The last three find no date or yes/no column.
    EXPECT_EQ(fieldTexts().join('|'), "Codi|Club|Club|(None)|Club|Club|Club|(None)|(None)|(None)");
    EXPECT_FALSE(field(Field::Born).isEnabled());
    EXPECT_TRUE(importEnabled());

    test::choose(*window, "CbTaula", "Buida");
    EXPECT_EQ(fieldTexts().join('|'), QStringList(fieldCount, "(None)").join('|')) << "A table without rows";
    EXPECT_FALSE(field(Field::Name).isEnabled());

    examine(damaged.fileName());
    ASSERT_EQ(list("CbTaula").count(), 2);
    test::choose(*window, "CbTaula", "Altes");
    EXPECT_EQ(pc.prompts.takeText(), "THIS TABLE IS NOT CORRECT");
    // The unreadable table leaves the list, which drops from two entries to one with none
    // selected. The field lists are emptied completely, without even a None entry.
    EXPECT_EQ(list("CbTaula").count(), 1);
    EXPECT_EQ(list("CbTaula").currentIndex(), -1);
    EXPECT_EQ(field(Field::Name).count(), 0);
    EXPECT_FALSE(importEnabled());
}

TEST_F(ImportWindow, RefusesWhatCannotBeASource) {
    const QString source = write("federation.mdb", {1, "", {exchange()}});
    const QString locked = write("locked.mdb", {1, "secret", {exchange()}});
    // Named like a database but holding plain text, so the content and not the extension has to
    // decide.
    QFile text(pc.path("notes.mdb"));
    ASSERT_TRUE(text.open(QFile::WriteOnly) && text.write("No database at all\n") > 0);
    text.close();
    open();
    examine(source);
    ASSERT_EQ(list("CbTaula").currentText(), "Import");

    // The previous source stays.
    pc.prompts.chooseFile(pc.path("sub/TEMP.MDB"));
    test::click(*window, "BtExaminar");
    // No TEMP.MDB was written, so getting this message and not the one for a file that doesn't
    // exist shows that the name is tested first.
    EXPECT_EQ(pc.prompts.takeText(), "TEMP.MDB : SYSTEM KEY WORD WHICH CANNOT BE USED");
    // The open competition is not accepted as its own source. It is turned down without a message,
    // as is the empty path, and one check of the prompts covers both.
    examine(file.path());
    examine("");
    EXPECT_EQ(pc.prompts.takeText(), "");
    EXPECT_EQ(list("CbTaula").currentText(), "Import");
    EXPECT_EQ(label("LbFitxer"), "FEDERATION.MDB");

    const struct {
        QString path;
        const char* message;
    } refused[] = {
        {locked, "THIS FILE CANNOT BE OPENED .  ELIMINATE ACCESS KEY  "},
        {text.fileName(), "THIS FILE IS NOT BRIVOL OR IS FAULTY."},
    };
    for (const auto& each : refused) {
        // Starting each time from a good source proves that the refused file clears the label, the
        // tables and the button, not that they were empty already.
        examine(source);
        examine(each.path);
        EXPECT_EQ(pc.prompts.takeText(), each.message);
        EXPECT_EQ(label("LbFitxer"), "THERE IS NO SELECTED DATABASE.");
        EXPECT_EQ(list("CbTaula").count(), 0);
        EXPECT_FALSE(importEnabled());
    }

    examine(source);
    examine(pc.path("gone.mdb"));
    EXPECT_EQ(pc.prompts.takeText(), "THIS FILE DOESN'T EXIST.");
    EXPECT_EQ(list("CbTaula").count(), 0);
    test::click(*window, "BtImportar");
    EXPECT_FALSE(importEnabled()) << "With no table, Import only disables itself";
    EXPECT_EQ(test::focusedName(*window), "BtSortir");
    EXPECT_EQ(file.queryTexts("SELECT Cognoms FROM gim"), QStringList());
}

TEST_F(ImportWindow, AReaderThatFailsWhileImportingIsReportedAsAFaultyFileAndNothingIsWritten) {
    const QString source = write("federation.mdb", {1, "", {exchange()}});
    // The real reader, until the file turns out damaged further on than the first row.
    const QString damaged = pc.path("damaged-from-now");
    const QString reader = pc.path("reader.sh");
    QFile script(reader);
    ASSERT_TRUE(script.open(QFile::WriteOnly));
    // While the marker file is absent, exec replaces the shell with the real reader and passes on
    // its arguments. Once the marker exists, the shell kills itself, which the window sees as a
    // reader that crashed.
    script.write(QString("#!/bin/sh\n[ -e '%1' ] && kill -SEGV $$\nexec '%2' \"$@\"\n")
                     .arg(damaged, BRIVOL_ACCESS_READER)
                     .toUtf8());
    script.close();
    QFile::setPermissions(reader, QFile::ReadOwner | QFile::ExeOwner);
    // Built by hand because open() passes the real reader, and this test needs the script in its
    // place.
    window = std::make_unique<Importar>(desktop, reader);
    window->show();
    test::processEvents();
    examine(source);
    ASSERT_TRUE(importEnabled());

    // An empty file is enough, as the script tests only for existence. It is created after the
    // tables were read, so just the import meets the crash.
    QFile mark(damaged);
    ASSERT_TRUE(mark.open(QFile::WriteOnly));
    mark.close();
    test::click(*window, "BtImportar");
    const std::vector<Message> shown = pc.prompts.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Control to Open File");
    EXPECT_EQ(shown[0].text, "THIS FILE IS NOT BRIVOL OR IS FAULTY.");
    EXPECT_EQ(shown[0].severity, Severity::Critical);
    EXPECT_FALSE(importEnabled());
    EXPECT_EQ(file.queryTexts("SELECT Cognoms FROM gim"), QStringList());
}

TEST_F(ImportWindow, AnotherCompetitionOffersOnlyItsEntries) {
    const QString other = pc.path("other.mdb");
    ASSERT_TRUE(QFile::copy(file.path(), other));
    open();
    examine(other);
    EXPECT_EQ(list("CbTaula").count(), 1);
    EXPECT_EQ(list("CbTaula").currentText(), "gim");
    EXPECT_FALSE(list("CbTaula").isEnabled());
    EXPECT_EQ(fieldTexts().join('|'), QStringList(fieldCount, "(None)").join('|')) << "It has no entries";

    samples::addEntry(file, {"Ana Puig", "Junior", "Girona", {}});
    // QFile::copy does not overwrite an existing file, so the earlier copy without entries has to
    // go first.
    QFile::remove(other);
    ASSERT_TRUE(QFile::copy(file.path(), other));
    examine(other);
    EXPECT_EQ(fieldTexts().join('|'),
              "Licencia|cognoms||club|institucio|fed|categoria|dataneix|noequip|Conjunt");
    // Unlike the exchange table, gim leaves not even Surnames to choose.
    EXPECT_TRUE(std::ranges::none_of(std::array{Field::Code, Field::Surnames, Field::Group},
                                     [&](Field n) { return field(n).isEnabled(); }));

    // An Access file with the database password is taken for one of ours, whatever else it holds.
    const test::AccessTable gim{"gim", {{"cognoms", AccessType::Text}}, {{"Bea Vila"}}};
    examine(write("ours.mdb", {1, pc.settings.databasePassword(), {clubs(), gim}}));
    EXPECT_EQ(list("CbTaula").count(), 1);
    EXPECT_EQ(list("CbTaula").currentText(), "gim");
    EXPECT_FALSE(list("CbTaula").isEnabled());
    EXPECT_EQ(field(Field::Name).currentText(), "cognoms");
}

TEST_F(ImportWindow, OptionsChangeTheNameFormatAndAFolderAloneIsNotRemembered) {
    open();
    EXPECT_TRUE(window->nameFormat().isEmpty() || window->nameFormat().front().startsWith(" 1"));
    // Registered before the click because the dialog is modal: the handler has to add the format
    // and close it for the click to return.
    modals.expect("InscriureOpcions", [&](QWidget& options) {
        pc.station.general().insert("FormatCognoms", {{"Format", " 2 - Name"}});
        options.close();
    });
    test::click(*window, "BtOpcions");
    EXPECT_EQ(window->nameFormat().back(), " 2 - Name");
    EXPECT_EQ(test::focusedName(*window), "BtExaminar");

    // The missing file lies in another folder, so remembering a folder without a usable source
    // would show up as elsewhere in the setting.
    examine(pc.path("elsewhere/gone.mdb"));
    EXPECT_EQ(pc.prompts.takeText(), "THIS FILE DOESN'T EXIST.");
    test::click(*window, "BtSortir");
    EXPECT_EQ(pc.settings.text("Preferencies/FitxerInscriure"), pc.path("")) << "No source was chosen";
}

} // namespace
} // namespace brivol::importing
