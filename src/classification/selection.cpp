/*
 * Words the chosen category and club as captions, and reads the available choices: clubs and
 * categories from the entries in `gim`, groups and their members from `CategoriaGrup` in the
 * general database.
 */
#include "classification/selection.h"

#include "common/names.h"
#include "common/text.h"

#include <set>

namespace brivol::classification {
namespace {

// `field` becomes part of the statement's text, since SQL cannot bind a column name: pass only
// fixed names. The `<> ''` test drops Null as well as empty text.
QStringList namesIn(Database& file, const QString& field) {
    return file.queryTexts(QString("SELECT DISTINCT %1 FROM gim WHERE %1 <> '' ORDER BY %1").arg(field));
}

} // namespace

QStringList selectionCaptions(const Selection& selection, int gymnasts, Language language) {
    const auto chosen = [&](Text what, const std::optional<QString>& name, Text all) {
        return name ? text(language, what) + " : " + name->trimmed() : text(language, all);
    };
    return {chosen(Text::CategoryCaption, selection.category, Text::AllCategoriesCaption),
            chosen(Text::Team, selection.club, Text::AllTeamsCaption),
            text(language, Text::GymnastTotalPrefix) + QString::number(gymnasts)};
}

QStringList clubsOf(Database& file) {
    return namesIn(file, "Club");
}

QStringList categoriesOf(Database& file) {
    return namesIn(file, "Categoria");
}

QStringList groupsHolding(Database& general, const QStringList& categories) {
    const std::set<QString, NameLess> present(categories.begin(), categories.end());
    std::set<QString> groups;
    for (const Row& member :
         general.query("SELECT Grup, Categoria FROM CategoriaGrup WHERE Rit <> 0 AND Grup <> ''")) {
        // Capitals merge spellings in the set: "Junior" and "JUNIOR" give one group.
        if (present.contains(member["Categoria"].toText()))
            groups.insert(member["Grup"].toText().toUpper());
    }
    return {groups.begin(), groups.end()};
}

QStringList categoriesCalled(Database& general, const QString& name) {
    const QStringList members = general.queryTexts(
        "SELECT Categoria FROM CategoriaGrup WHERE Grup = ? AND Rit <> 0 ORDER BY RowKey", {name});
    // A name without group members stands for itself, unchecked, so the result is never empty.
    return members.isEmpty() ? QStringList(name) : members;
}

} // namespace brivol::classification
