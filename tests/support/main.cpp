/*
 * Runs the linked tests within one QApplication, whose platform must be set before its
 * construction.
 */
#include "ui/application.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    brivol::ui::applyLook();
    return RUN_ALL_TESTS();
}
