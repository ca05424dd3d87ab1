/*
 * Keeps scoring criteria as rows of `Puntuacio`, one for each place, held together by nothing but
 * the name in `Nom`. criterionPoints gives them as a map from place to points; for editing,
 * createCriterion makes the rows without points, criterionRows lists them with their keys and
 * storePoints fills them one at a time. The default is a mere name in the settings, stored without
 * a look at whether such a criterion exists.
 */
#include "consultations/criteria.h"

#include "common/names.h"

#include <algorithm>

namespace brivol::consultations {
namespace {

const QString defaultKey = QStringLiteral("Criteri de puntuacio/NomCriteri");

} // namespace

bool isReservedName(const QString& name) {
    const QString upper = name.toUpper();
    return upper == u"BRIVOL" || upper == u"(BRIVOL)";
}

int steppedPlaces(int places, int step) {
    // Only the sign of the step counts: a step of 5 from 10 gives 11.
    if (step > 0)
        return places < mostPlaces ? places + 1 : places;
    // Going down from 1 passes through 0, which stands for 1.
    return std::max(1, places > 0 ? places - 1 : places);
}

std::map<int, qint64> criterionPoints(Database& general, const QString& name) {
    std::map<int, qint64> points;
    // Should a place occur twice, the row with the lower key wins, because try_emplace keeps what
    // is there: (1, 10) followed by (1, 8) gives 10 points.
    for (const Row& row : general.query("SELECT NumPunt, NumVal FROM Puntuacio WHERE Nom = ? COLLATE NOCASE"
                                        " AND NumPunt IS NOT NULL AND NumVal IS NOT NULL ORDER BY RowKey",
                                        {name}))
        points.try_emplace(int(row["NumPunt"].toInt64()), row["NumVal"].toInt64());
    return points;
}

QStringList criterionNames(Database& general) {
    return general.queryTexts("SELECT Nom FROM Puntuacio WHERE Nom IS NOT NULL AND Nom <> ''"
                              " GROUP BY Nom COLLATE NOCASE ORDER BY Nom COLLATE NOCASE");
}

bool criterionExists(Database& general, const QString& name) {
    return general.queryRow("SELECT 1 FROM Puntuacio WHERE Nom = ? COLLATE NOCASE LIMIT 1", {name})
        .has_value();
}

Rows criterionRows(Database& general, const QString& name) {
    // Places without points are kept here, unlike in criterionPoints, since a new criterion has no
    // others.
    return general.query("SELECT RowKey, NumPunt, NumVal FROM Puntuacio WHERE Nom = ? COLLATE NOCASE"
                         " ORDER BY NumPunt, RowKey",
                         {name});
}

void storePoints(Database& general, RowKey place, const Value& points) {
    general.update("Puntuacio", place, {{"NumVal", points}});
}

void createCriterion(Database& general, const QString& name, int places) {
    Transaction write(general);
    for (int place = 1; place <= places; ++place)
        general.insert("Puntuacio", {{"Nom", name}, {"NumPunt", place}});
    write.commit();
}

void deleteCriterion(Database& general, const QString& name) {
    // The rows of one criterion are found as its window and the build find them, ignoring case; so is the
    // built-in one, which no spelling may reach.
    if (!sameName(name, builtInCriterion))
        general.execute("DELETE FROM Puntuacio WHERE Nom = ? COLLATE NOCASE", {name});
}

QString defaultCriterion(const Settings& settings) {
    return settings.text(defaultKey);
}

void setDefaultCriterion(Settings& settings, const QString& name) {
    settings.set(defaultKey, name);
}

} // namespace brivol::consultations
