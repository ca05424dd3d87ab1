// The scoreboard's tests run on a desktop of two screens side by side, the operator's on the left and the
// hall's on the right.

#include "support/two_screens.h"

int main(int argc, char** argv) {
    return brivol::test::runTestsOnTwoScreens(argc, argv);
}
