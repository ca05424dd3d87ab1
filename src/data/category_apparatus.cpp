#include "data/category_apparatus.h"

namespace brivol {

CategoryApparatus CategoryApparatus::fromRow(const Row& row) {
    CategoryApparatus category;
    for (const Apparatus apparatus : allApparatus) {
        category.individuals[apparatus] = !row[namesOf(apparatus).individualField].isEmpty();
        category.groups[apparatus] = row[namesOf(apparatus).groupField].toOptionalInt();
    }
    return category;
}

QStringList CategoryApparatus::fieldNames() {
    QStringList names;
    for (const Field& field : CategoryApparatus().fields())
        names << field.name;
    return names;
}

Fields CategoryApparatus::fields() const {
    Fields fields;
    for (const Apparatus apparatus : allApparatus) {
        const std::optional<int> composition = groups[apparatus];
        fields.push_back(
            {namesOf(apparatus).groupField, composition ? QString::number(*composition) : Value()});
        fields.push_back({namesOf(apparatus).individualField, individuals[apparatus] ? "1" : Value()});
    }
    return fields;
}

bool CategoryApparatus::performs(Apparatus apparatus, bool Conjunt) const {
    return Conjunt ? groups[apparatus].has_value() : individuals[apparatus];
}

std::vector<Apparatus> CategoryApparatus::performed(bool Conjunt) const {
    std::vector<Apparatus> list;
    for (const Apparatus apparatus : allApparatus) {
        if (performs(apparatus, Conjunt))
            list.push_back(apparatus);
    }
    return list;
}

ApparatusByCategory readCategoryApparatus(Database& competition) {
    ApparatusByCategory categories;
    if (competition.hasTable("AparellsConjunts")) {
        for (const Row& row : competition.query("SELECT * FROM AparellsConjunts ORDER BY RowKey"))
            categories.try_emplace(row["Categoria"].toText(), CategoryApparatus::fromRow(row));
    }
    return categories;
}

std::optional<Apparatus> secondApparatus(Apparatus apparatus, int composition) {
    if (composition < 1 || composition >= int(allApparatus.size()))
        return std::nullopt;
    return Apparatus(composition < int(apparatus) ? composition : composition + 1);
}

QString compositionText(Language language, Apparatus apparatus, int composition) {
    const QString name = text(language, namesOf(apparatus).name);
    if (const std::optional<Apparatus> second = secondApparatus(apparatus, composition))
        return "3 " + name + " 2 " + text(language, namesOf(*second).name);
    return composition == 0 ? "5 " + name : QString();
}

} // namespace brivol
