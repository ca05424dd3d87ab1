/*
 * Maintains the age rules of the listed categories and applies them to the gymnasts. A rule holds
 * a range of ages and the category that follows; controlCategories sorts the gymnasts that have a
 * rule into unchanged, moved or misfit and writes the moves in groups. The misfits' keys are
 * returned rather than stored, and readSheet takes them back to list those gymnasts. Changes that
 * span several rows run in one transaction, which also covers the reading they rest on.
 */
#include "masterdata/category_control.h"

#include "common/names.h"

#include <algorithm>
#include <map>
#include <set>

namespace brivol::masterdata {
namespace {

constexpr auto sheetColumns = "SELECT RowKey, Gimnasta, Club, Categoria, Categoria2, Dataneix FROM Gimnasta ";
constexpr int keysPerStatement = 500;
/// A gymnast of this discipline, in the form that the index on the flag serves: the flag is stored after the
/// photo, and a scan that reads it reads the photo's pages too.
constexpr auto ownGymnast = "(Rit < 0 OR Rit > 0)";

// Both bounds belong to the range: with De 8 and A 10, ages 8 and 10 fit and 11 does not. A
// missing bound fits nothing, nor does a negative age, which ageIn gives for an invalid birth
// date.
struct AgeRule {
    std::optional<int> De;
    std::optional<int> A;
    QString Categoria2;

    bool fits(int age) const { return De && A && age >= 0 && *De <= age && age <= *A; }
};

// The outer brackets keep the OR from escaping the test for this discipline; IFNULL makes a null
// count as an empty text.
QString incomplete(ControlledField field) {
    return ownGymnast + QString(" AND (IFNULL(") + fieldName(field) +
           ", '') = '' OR IFNULL(Dataneix, '') = '')";
}

Fields withoutEmpties(const Fields& fields) {
    Fields stored;
    for (const Field& field : fields)
        stored.push_back({field.name, field.value.orNull()});
    return stored;
}

} // namespace

QString fieldName(ControlledField field) {
    return field == ControlledField::Categoria ? "Categoria" : "Categoria2";
}

QStringList listedCategories(Database& general, const QString& TextCap) {
    return general.queryTexts("SELECT Categoria FROM Categoria WHERE Grup = 0 AND Rit <> 0 AND "
                              "IFNULL(Categoria, '') <> '' AND Categoria <> ? ORDER BY Categoria, RowKey",
                              {TextCap});
}

// With A and B listed and rules for B and C, C's rule is removed, A gets an empty one and B's
// keeps its ages.
void synchroniseRules(Database& general, const QString& TextCap) {
    Transaction write(general);
    const QStringList listed = listedCategories(general, TextCap);
    std::set<QString, NameLess> ruled;
    for (const Row& rule : general.query("SELECT RowKey, Categoria1 FROM CategoriaAuto WHERE Rit <> 0")) {
        const QString name = rule["Categoria1"].toText();
        if (std::ranges::none_of(listed, [&](const QString& category) { return sameName(category, name); }))
            general.remove("CategoriaAuto", rule.key());
        else
            ruled.insert(name);
    }
    for (const QString& category : listed) {
        // The set refuses a name that already has a rule, so categories whose names NameLess holds
        // equal get one new rule between them.
        if (ruled.insert(category).second)
            general.insert("CategoriaAuto", {{"Categoria1", category}, {"Rit", true}});
    }
    write.commit();
}

Rows readRules(Database& general) {
    return general.query("SELECT RowKey, Categoria1, De, A, Categoria2 FROM CategoriaAuto WHERE Rit <> 0 "
                         "ORDER BY Categoria1, RowKey");
}

void storeRule(Database& general, RowKey rule, const Fields& fields) {
    Transaction write(general);
    general.update("CategoriaAuto", rule, withoutEmpties(fields));
    write.commit();
}

void clearRules(Database& general, const QStringList& categories, const QString& TextCap) {
    Transaction write(general);
    const QStringList listed = listedCategories(general, TextCap);
    for (const QString& category : categories) {
        if (std::ranges::any_of(listed, [&](const QString& name) { return sameName(name, category); }))
            general.execute(
                "UPDATE CategoriaAuto SET De = NULL, A = NULL, Categoria2 = NULL WHERE Rit <> 0 AND "
                "Categoria1 = ? AND (De IS NOT NULL OR A IS NOT NULL OR IFNULL(Categoria2, '') <> '')",
                {category});
        else
            general.execute("DELETE FROM CategoriaAuto WHERE Rit <> 0 AND Categoria1 = ?", {category});
    }
    write.commit();
}

bool isWholeRule(const Value& De, const Value& A, const Value& Categoria2) {
    const int given = int(!De.isEmpty()) + int(!A.isEmpty()) + int(!Categoria2.isEmpty());
    return given == 0 || given == 3;
}

// Only the years count: a birth on 31 December 2010 gives 10 for 2020, whatever the day of the
// control.
int ageIn(int year, QDate birth) {
    return birth.isValid() ? year - birth.year() : -1;
}

int countIncomplete(Database& general, ControlledField field) {
    return general.queryValue("SELECT COUNT(*) FROM Gimnasta WHERE " + incomplete(field)).toInt();
}

ControlResult controlCategories(Database& general, ControlledField field, int year) {
    const QString name = fieldName(field);
    Transaction write(general);
    std::map<QString, AgeRule, NameLess> rules;
    // When a name has several rules, the one with the lowest RowKey counts: the query is in that
    // order and try_emplace keeps the first.
    for (const Row& rule : general.query("SELECT Categoria1, De, A, Categoria2 FROM CategoriaAuto "
                                         "WHERE Rit <> 0 ORDER BY RowKey")) {
        rules.try_emplace(rule["Categoria1"].toText(), rule["De"].toOptionalInt(), rule["A"].toOptionalInt(),
                          rule["Categoria2"].toText());
    }
    ControlResult result;
    std::map<QString, std::vector<Value>> moves; // By the exact name of the following category.
    // Gymnasts without a category or birth date are left out here and appear in no part of the
    // result; countIncomplete finds them.
    const Rows gymnasts =
        general.query("SELECT RowKey, " + name + ", Dataneix FROM Gimnasta WHERE " + ownGymnast + " AND " +
                      name + " <> '' AND IFNULL(Dataneix, '') <> ''");
    for (const Row& gymnast : gymnasts) {
        const auto rule = rules.find(gymnast[1].toText());
        if (rule == rules.end())
            continue;
        const int age = ageIn(year, gymnast[2].toDate());
        // With A for 8 to 10 followed by B for 11 to 13, a gymnast in A aged 9 stays, one aged 12
        // moves to B and one aged 14 is a misfit. Only one step is tried, even if B's own follower
        // would fit.
        if (rule->second.Categoria2.isEmpty() || rule->second.fits(age)) {
            ++result.unchanged;
            continue;
        }
        const auto following = rules.find(rule->second.Categoria2);
        if (following != rules.end() && following->second.fits(age)) {
            moves[rule->second.Categoria2].push_back(gymnast.key());
            ++result.modified;
        } else {
            result.misfits.push_back(gymnast.key());
        }
    }
    for (const auto& [category, keys] : moves) {
        // A statement takes at most 500 keys, so 501 parameters with the category: 1200 keys go in
        // groups of 500, 500 and 200.
        for (qsizetype from = 0; from < qsizetype(keys.size()); from += keysPerStatement) {
            const qsizetype count = std::min<qsizetype>(keysPerStatement, qsizetype(keys.size()) - from);
            Params params{category};
            params.insert(params.end(), keys.begin() + from, keys.begin() + from + count);
            general.execute(
                "UPDATE Gimnasta SET " + name + " = ? WHERE RowKey IN (" + placeholders(count) + ")", params);
        }
    }
    write.commit();
    return result;
}

Rows readSheet(Database& general, ControlledField field, const std::vector<RowKey>& misfits) {
    if (misfits.empty())
        return general.query(sheetColumns + ("WHERE " + incomplete(field)) + " ORDER BY Gimnasta, RowKey");
    Rows rows = queryEach(general, sheetColumns + QString("WHERE RowKey IN (%1)"),
                          std::vector<Value>(misfits.begin(), misfits.end()));
    // Rows found by key are put in order here, by name and then by RowKey, whatever order the
    // misfits came in.
    std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
        const int order = compareNames(a["Gimnasta"].toText(), b["Gimnasta"].toText());
        return order != 0 ? order < 0 : a.key() < b.key();
    });
    return rows;
}

void storeSheetRow(Database& general, RowKey gymnast, const Fields& fields) {
    Transaction write(general);
    general.update("Gimnasta", gymnast, withoutEmpties(fields));
    write.commit();
}

} // namespace brivol::masterdata
