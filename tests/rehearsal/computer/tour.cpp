#include "computer.h"
#include "roles.h"
#include "scoring/windows/judging_desk.h"
#include "support/windows/user.h"

#include <QRadioButton>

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
          "MnuFitxerGrups", "MnuFitxerPenal", "MnuBlocVisual", "MnuOpcionsSeleccio", "MnuFitxerImprimir"})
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

} // namespace

void tourFile(const QDir& home, const QString& path) {
    Computer computer(home, {});
    computer.modals.otherwise([&](QWidget& dialog) {
        if (dialog.objectName() == "Form19")
            printEveryDocument(computer, dialog, home.filePath("printout.pdf"));
        dialog.close();
    });
    if (!computer.open(path)) {
        EXPECT_GT(computer.user.messages, 0) << "The file was refused without a word";
        report("refused");
        return;
    }
    report("opened");

    tourOrganizer(computer);
    for (const char* command : {"MnuClassificacioCaball", "MnuClassificacioRanquin", "MnuClassificacioClubs",
                                "MnuOpcionsClassi", "MnuEditarTitol", "MnuFitxerImprimir"})
        tryCommand(&*computer.mainWindow, command);
    EXPECT_TRUE(computer.mainWindow->close());
    processEvents();
}

} // namespace brivol::rehearsal
