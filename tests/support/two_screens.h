#pragma once

namespace brivol::test {

/// Runs the tests of the program on an offscreen desktop of two screens side by side, the operator's on the
/// left (1366 x 768, the main one) and the hall's on the right (1920 x 1080). Returns what main() returns.
int runTestsOnTwoScreens(int argc, char** argv);

} // namespace brivol::test
