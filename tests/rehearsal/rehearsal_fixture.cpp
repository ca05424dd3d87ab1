/*
 * Drives the whole program by key presses, menus and clicks, and turns what it shows or prints
 * into lines that a test can compare. The constructor makes the chosen locale the process's
 * default and prepares the installation before a test body runs; the destructor puts the former
 * default back.
 */
#include "rehearsal/rehearsal_fixture.h"

#include "app/installation.h"

#include <QRegularExpression>

namespace brivol::rehearsal {

using namespace test;

RehearsalFixture::RehearsalFixture(char separator, Language language)
    : MainWindowFixture({.language = language, .locale = QLocale(separator == ',' ? "ca_ES" : "en_GB")}),
      m_separator(separator) {
    // The former default was copied into m_usualLocale when the members were built, before this
    // line replaces it.
    QLocale::setDefault(pc.station.locale());
    // As the program's start leaves the program folder: the print formats and the scoreboard's layouts too.
    EXPECT_EQ(app::prepareInstallation(pc.station, [](Language) {}), app::Installation::Ready);
    pc.settings.set("Preferencies/Impresora", "PDF");
}

RehearsalFixture::~RehearsalFixture() {
    QLocale::setDefault(m_usualLocale);
}

Lines RehearsalFixture::onScreen(Qt::Key key, const QString& list) {
    press(mainWindow, Qt::CTRL | key);
    // The list is read before the second press closes its window.
    Lines lines = linesOf(*desktop.activeWindow(), list);
    press(mainWindow, Qt::CTRL | key);
    // Only between digits: a name may hold a comma too.
    return lines.replaceInStrings(QRegularExpression(QString(R"((\d)\%1(\d))").arg(m_separator)), R"(\1.\2)");
}

Lines RehearsalFixture::onPaper(const QString& document, const QString& path,
                                const std::function<void(QWidget&)>& choose) {
    // The handler is set before the menu opens the dialog, and ends by cancelling it, so the PDF
    // is read only after printing.
    modals.expect("Form19", [&](QWidget& dialog) {
        click(dialog, document);
        if (choose)
            choose(dialog);
        pc.prompts.chooseFile(path);
        click(dialog, "BtImprimir");
        click(dialog, "BtAnular");
    });
    trigger(mainWindow, "MnuFitxerImprimir");
    return linesOfPdf(path);
}

QWidget& RehearsalFixture::organizer() {
    QWidget& window = *desktop.activeWindow();
    // A wrong window is reported but still returned.
    EXPECT_EQ(window.objectName(), "Form2");
    return window;
}

QString RehearsalFixture::shown(const QString& name) {
    return find(organizer(), name).property("text").toString();
}

QString RehearsalFixture::withSeparator(QString text) const {
    return text.replace(u'.', QChar(m_separator));
}

} // namespace brivol::rehearsal
