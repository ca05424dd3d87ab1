#include "computer.h"
#include "roles.h"
#include "scoring/windows/judging_desk.h"
#include "support/child_processes.h"
#include "support/windows/user.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brivol::rehearsal {
namespace {

using namespace test;

/// Chooses a command, unless the file has made the program withhold it.
void tryCommand(QWidget* window, const QString& name) {
    if (window && window->isVisible() && find<QAction>(*window, name).isEnabled())
        trigger(*window, name);
}

void printEveryDocument(Computer& computer, QWidget& dialog, const QString& pdf) {
    computer.user.chosenFile = pdf;
    for (QRadioButton* option : dialog.findChildren<QRadioButton*>(QRegularExpression("^Op(Clas|Com)"))) {
        if (!option->isEnabled() || !find(dialog, "BtImprimir").isEnabled())
            continue;
        QFile::remove(pdf);
        const int messages = computer.user.messages;
        click(dialog, option->objectName());
        click(dialog, "BtImprimir");
        if (QFile::exists(pdf))
            report("printed", option->text());
        else if (option->objectName().startsWith("OpClas") && computer.user.messages == messages)
            ADD_FAILURE() << "Nothing came of " << qPrintable(option->text());
    }
}

void tourOrganizer(Computer& computer) {
    if (!find<QAction>(*computer.mainWindow, "MnuEditarDades").isEnabled())
        return;
    const QPointer window = computer.openOrganizer();
    for (const char* command :
         {"MnuOpcionsOrdre(6)", "MnuEditarEditar", "MnuFitxerEntrena", "MnuFitxerJutges", "MnuFitxerRotacio",
          "MnuFitxerGrups", "MnuFitxerPenal", "MnuBlocVisual", "MnuOpcionsSeleccio", "MnuFitxerImprimir",
          "MnuOpcionsMarcador", "MnuFitxerImportar"})
        tryCommand(window, command);

    if (window && window->judgingDesk().focusNumberBox()) {
        type(*window, "2\n");
        if (focusedName(*window).startsWith("TxD"))
            type(*window, "7.5+");
    }
    // Closing ranks, and marks that cannot be stored are only given up by Abort.
    computer.station.state().HiHaCanviResultats = true;
    computer.user.afterFailedStep = Answer::Abort;
    if (window)
        window->close();
    processEvents();
    EXPECT_FALSE(window && window->isVisible()) << "The organizer cannot be closed";
}

/// An imported gymnast, as the import has filled her in; a card that cannot store her is cancelled.
void saveOrLeave(QWidget& card) {
    if (find(card, "BtGravar").isEnabled())
        click(card, "BtGravar");
    if (card.isVisible())
        click(card, find(card, "BtBorrar").isEnabled() ? "BtBorrar" : "BtDire(4)");
}

/// Its lists, pages and keys, over the organizer, and last its layout editor.
void playScoreboard(QWidget& scoreboard) {
    report("scoreboard");
    for (const Qt::Key key :
         {Qt::Key_F2, Qt::Key_2, Qt::Key_Plus, Qt::Key_3, Qt::Key_Home, Qt::Key_0, Qt::Key_F12})
        QTest::keyClick(&scoreboard, key);
    processEvents();
}

/// Examines `source` and imports from it what the window allows.
void importFrom(Computer& computer, QWidget& window, const QString& source) {
    computer.user.chosenFile = source;
    click(window, "BtExaminar");
    if (find(window, "BtImportar").isEnabled()) {
        click(window, "BtImportar");
        report("imported");
    }
}

} // namespace

void tourFile(const QDir& home, const QString& path, const QString& importSource, bool printing) {
    Computer computer(home, {});
    computer.modals.otherwise([&](QWidget& dialog) {
        if (dialog.objectName() == "Form19" && printing)
            printEveryDocument(computer, dialog, home.filePath("printout.pdf"));
        else if (dialog.objectName() == "RestringPanel")
            report("layouts");
        else if (dialog.objectName() == "Panel")
            playScoreboard(dialog);
        else if (dialog.objectName() == "Importar" && !importSource.isEmpty())
            importFrom(computer, dialog, importSource);
        else if (dialog.objectName() == "ImportarBus")
            click(dialog, "BtAceptar"); // The choice that the import proposes.
        else if (dialog.objectName() == "FitxesGim")
            saveOrLeave(dialog);
        dialog.close();
    });
    if (!computer.open(path)) {
        EXPECT_GT(computer.user.messages, 0) << "The file was refused without a word";
        report("refused");
        return;
    }
    report("opened");

    tourOrganizer(computer);
    for (const char* command :
         {"MnuClassificacioCaball", "MnuClassificacioRanquin", "MnuClassificacioClubs", "MnuOpcionsClassi",
          "MnuEditarTitol", "MnuFitxerImprimir", "MnuFitxerFitxer", "MnuClassificacioConsul"})
        tryCommand(&*computer.mainWindow, command);
    EXPECT_TRUE(computer.mainWindow->close());
    processEvents();
    // A reader that has crashed or run out of time is gone with its time limit.
    EXPECT_EQ(childProcesses(), QStringList()) << "Left running";
}

void startOnly(const QDir& home) {
    Computer computer(home, {});
}

} // namespace brivol::rehearsal
