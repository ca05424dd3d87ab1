#include "support/two_screens.h"

#include "ui/application.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace brivol::test {

int runTestsOnTwoScreens(int argc, char** argv) {
    // The platform reads its screens from a file, and lists them in the order of their names, the first
    // being the main one.
    const QTemporaryDir folder;
    const QString screens = folder.filePath("screens.json");
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "main", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "second", "x": 1366, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    ui::applyLook();
    return RUN_ALL_TESTS();
}

} // namespace brivol::test
