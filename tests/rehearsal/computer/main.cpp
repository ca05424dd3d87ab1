// brivol-computer HOME FILE control [closing COUNT]
// brivol-computer HOME FILE terminal APPARATUS [GYMNAST milliseconds|writes COUNT]
// brivol-computer HOME FILE rival APPARATUS GYMNAST PANEL replace|keep
// brivol-computer HOME FILE scoreboard
// brivol-computer HOME FILE tour [IMPORT SOURCE]
// brivol-computer HOME FILE screens         the tour without printing
// brivol-computer HOME - start
//
// See roles.h. An exception that would reach the event loop ends the process, as a crash does.

#include "computer.h"
#include "faults.h"
#include "roles.h"
#include "ui/application.h"

#include <gtest/gtest.h>

using namespace brivol;
using namespace brivol::rehearsal;

namespace {

std::optional<Fate> fateFrom(const QStringList& words) {
    if (words.size() != 3)
        return std::nullopt;
    const int count = words[2].toInt();
    if (words[1] == "writes")
        return Fate{words[0].toInt(), [count] { killAtWrite(count); }};
    return Fate{words[0].toInt(), [count] { killAfter(std::chrono::milliseconds(count)); }};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    ui::applyLook();
    endWithParent();
    reportQuietFailures();

    const QStringList arguments = QApplication::arguments();
    const QDir home(arguments.value(1));
    const QString path = arguments.value(2);
    watchLockWaits(path);
    const QString role = arguments.value(3);
    const std::optional<Apparatus> apparatus = apparatusFromNumber(arguments.value(4).toInt());
    if (role == "control")
        runControl(home, path,
                   arguments.value(4) == "closing" ? std::optional(arguments.value(5).toInt())
                                                   : std::nullopt);
    else if (role == "terminal" && apparatus)
        runTerminal(home, path, *apparatus, fateFrom(arguments.mid(5)));
    else if (role == "rival" && apparatus)
        runRival(home, path, *apparatus, arguments.value(5).toInt(), arguments.value(6).toInt(),
                 arguments.value(7) == "replace");
    else if (role == "scoreboard")
        runScoreboard(home, path);
    else if (role == "tour")
        tourFile(home, path, arguments.value(4));
    else if (role == "screens")
        tourFile(home, path, {}, false);
    else if (role == "start")
        startOnly(home);
    else
        ADD_FAILURE() << "No such role";
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
