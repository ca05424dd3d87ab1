// The scoreboard's tests run on a desktop of two screens side by side, the operator's on the left and the
// hall's on the right, as the offscreen platform reads them from its configuration file. The platform lists
// its screens in the order of their names, the first being the main one.

#include "ui/application.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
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
    brivol::ui::applyLook();
    return RUN_ALL_TESTS();
}
