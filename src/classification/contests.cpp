/*
 * Keeps one contest row per category in the competition and records which contest each has. A
 * contest's number is its position in the list of names, counted from 1, so callers must pass the
 * names in the order that contestNames() gives. prepareContests() sets the marks, setContest()
 * updates them, and finishContests() clears them.
 */
#include "classification/contests.h"

#include "classification/selection.h"
#include "common/names.h"

#include <set>

namespace brivol::classification {
namespace {

// Both the limit on the names read and the one number for which setContest() writes 1 to `Opti`.
constexpr int modifiedContest = 5;

} // namespace

QStringList contestNames(Database& general) {
    return general.queryTexts("SELECT Concurs FROM Concurs ORDER BY RowKey LIMIT ?", {modifiedContest});
}

void prepareContests(Database& competition, const QStringList& names) {
    Transaction write(competition);
    const QStringList categories = categoriesOf(competition);
    std::set<QString, NameLess> lacking(categories.begin(), categories.end());
    for (const Row& row : readContests(competition)) {
        // Nothing is erased for a category without entries, nor for one that an earlier row has
        // claimed, so surplus rows go too and the first by RowKey stays.
        if (lacking.erase(row["Categoria"].toText()) == 0) {
            competition.remove("Concurs", row.key());
            continue;
        }
        // Number 2 takes names[1]. A number outside the list gives an empty text, stored as null
        // with `Control` 1.
        const Value name = Value(names.value(qsizetype(row["Concurs"].toInt()) - 1)).orNull();
        competition.update("Concurs", row.key(), {{"NomConcurs", name}, {"Control", int(name.isNull())}});
    }
    for (const QString& category : lacking)
        competition.insert("Concurs", {{"Categoria", category}, {"Control", 1}});
    write.commit();
}

Rows readContests(Database& competition) {
    return competition.query("SELECT * FROM Concurs ORDER BY Categoria, RowKey");
}

void setContest(Database& competition, const std::vector<RowKey>& rows, const QString& name,
                const QStringList& names) {
    // An unknown name gives -1 + 1 = 0, which clears the three contest fields and sets `Control`.
    const int number = int(names.indexOf(name)) + 1;
    const auto ifChosen = [&](const Value& value) { return number > 0 ? value : Value(); };
    Transaction write(competition);
    for (const RowKey row : rows)
        competition.update("Concurs", row,
                           {{"NomConcurs", ifChosen(name)},
                            {"Concurs", ifChosen(number)},
                            {"Opti", ifChosen(number == modifiedContest ? 1 : 2)},
                            {"Control", int(number == 0)}});
    write.commit();
}

void finishContests(Database& competition, bool dropNames) {
    Transaction write(competition);
    // IS NOT also matches a null `Control`, which <> would pass over.
    competition.execute("UPDATE Concurs SET Control = 0 WHERE Control IS NOT 0");
    if (dropNames)
        competition.execute("UPDATE Concurs SET NomConcurs = NULL WHERE NomConcurs IS NOT NULL");
    write.commit();
}

} // namespace brivol::classification
