// Writes a generated and ranked competition, with the user's own database password, to try the program on.

#include "common/settings.h"
#include "ranking/finals.h"
#include "ranking/ranks.h"
#include "samples/generated_competition.h"
#include "samples/sample_entries.h"

#include <QCoreApplication>

using namespace brivol;

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int entries = arguments.value(1).toInt();
    // A missing or unreadable number gives 0, so one test covers both.
    if (arguments.size() != 3 || entries <= 0) {
        qWarning("usage: brivol-sample ENTRIES FILE.mdb");
        return 2;
    }
    try {
        // The ranking options are read only after generateCompetition() has written its own
        // settings to Dades, and the finals are marked after the ranking. The program returns 2
        // for wrong arguments, 1 for a database error and 0 otherwise.
        samples::createCompetition(arguments[2], {Settings().databasePassword()}, [&](Database& file) {
            samples::generateCompetition(file, entries);
            ranking::CalcularRanquins(file, ranking::storedOptions(file));
            ranking::MarcarClassificatsFinals(file);
        });
    } catch (const DatabaseError& error) {
        qWarning("%s", qPrintable(error.explanation(Language::English)));
        return 1;
    }
}
