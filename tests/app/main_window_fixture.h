#pragma once

#include "app/records.h"
#include "app/windows/wiring/wiring.h"
#include "support/windows/window_test.h"

#include <QBuffer>

namespace brivol::test {

/// The bytes of a small picture file.
inline QByteArray samplePicture() {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QBuffer encoded;
    picture.save(&encoded, "BMP");
    return encoded.data();
}

/// The whole program with its main window shown, on a computer that has been set up before.
class MainWindowFixture : public WindowTest {
protected:
    explicit MainWindowFixture(const ComputerOptions& options = {}) : WindowTest(options) {
        app::saveOwnClub(pc.station.general(), {{"club", "Girona"}, {"Fotos", samplePicture()}});
        app::wireWindows(mainWindow);
        mainWindow.show();
    }

    /// Opens a file through the menu.
    void open(const QString& path) {
        pc.prompts.chooseFile(path);
        trigger(mainWindow, "MnuFitxerObrir");
    }

    /// Makes a competition, lets `fill` add to it, and opens it.
    Database& openNew(const QString& name, const std::function<void(Database&)>& fill = {}) {
        samples::createCompetition(pc.path(name), pc.station.access(), fill);
        open(pc.path(name));
        return pc.station.competition();
    }

    QAction& action(const QString& name) { return find<QAction>(mainWindow, name); }

    app::MDIForm1 mainWindow{desktop};
};

} // namespace brivol::test
