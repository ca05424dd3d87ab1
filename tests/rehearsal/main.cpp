// The rehearsals run on a desktop of two screens side by side, as a hall has them: the operator's on the left
// and the scoreboard's on the right.

#include "support/two_screens.h"

int main(int argc, char** argv) {
    return brivol::test::runTestsOnTwoScreens(argc, argv);
}
