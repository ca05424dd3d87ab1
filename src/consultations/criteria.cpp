#include "consultations/criteria.h"

namespace brivol::consultations {
namespace {

const QString defaultKey = QStringLiteral("Criteri de puntuacio/NomCriteri");

} // namespace

std::map<int, qint64> criterionPoints(Database& general, const QString& name) {
    std::map<int, qint64> points;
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

void createCriterion(Database& general, const QString& name, int places) {
    Transaction write(general);
    for (int place = 1; place <= places; ++place)
        general.insert("Puntuacio", {{"Nom", name}, {"NumPunt", place}});
    write.commit();
}

void deleteCriterion(Database& general, const QString& name) {
    if (!isBuiltIn(name))
        general.execute("DELETE FROM Puntuacio WHERE Nom = ?", {name});
}

QString defaultCriterion(const Settings& settings) {
    return settings.text(defaultKey);
}

void setDefaultCriterion(Settings& settings, const QString& name) {
    settings.set(defaultKey, name);
}

} // namespace brivol::consultations
