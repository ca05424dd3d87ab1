#include "entries/entry.h"

#include "common/names.h"

namespace brivol::entries {
namespace {

QString selectEntries() {
    return "SELECT " + entryFields().join(", ") + ", RowKey FROM gim ";
}

} // namespace

QString sortKeys(ListOrder order) {
    switch (order) {
    case ListOrder::Name: break;
    case ListOrder::Number: return "Dorsal, Grup, Club";
    case ListOrder::Category: return "Categoria, Club, Cognoms";
    case ListOrder::Club: return "Club, Categoria, Cognoms";
    case ListOrder::Group: return "Grup, Club, Categoria, Cognoms";
    case ListOrder::Total: return "score(Total) DESC, Cognoms";
    }
    return "Cognoms";
}

const QStringList& entryFields() {
    static const QStringList fields = [] {
        QStringList names{"Cognoms", "Dorsal", "Categoria", "Dataneix", "Club", "Grup"};
        for (const Apparatus apparatus : allApparatus)
            names << namesOf(apparatus).scoreField;
        return names + QStringList{"Total", "Licencia", "Fed", "NoEquip", "Institucio", "Conjunt"};
    }();
    return fields;
}

Row makeEntry(RowKey key, std::vector<Value> values) {
    static const auto columns = std::make_shared<const Columns>(entryFields() + QStringList{rowKeyField}, "");
    values.resize(entryFields().size());
    values.emplace_back(key);
    return {columns, std::move(values)};
}

Rows listEntries(Database& competition, ListOrder order) {
    return competition.query(selectEntries() + "WHERE length(Cognoms) > 0 ORDER BY " + sortKeys(order) +
                             ", RowKey");
}

Row readEntry(Database& competition, RowKey key) {
    std::optional<Row> entry = competition.queryRow(selectEntries() + "WHERE RowKey = ?", {key});
    if (!entry)
        throw DatabaseError(DatabaseError::Kind::RowGone, "no such row in gim", competition.path());
    return *std::move(entry);
}

std::optional<Row> entryWithNumber(Database& competition, int Dorsal) {
    return competition.queryRow(selectEntries() + "WHERE Dorsal = ? ORDER BY RowKey", {Dorsal});
}

bool isTaken(Database& competition, const QString& field, const Value& value, RowKey except) {
    return competition
        .queryRow("SELECT 1 FROM gim WHERE " + quoted(field) + " = ? AND RowKey <> ? LIMIT 1",
                  {value, except})
        .has_value();
}

std::optional<int> highestNumber(Database& competition) {
    return competition.queryValue("SELECT max(Dorsal) FROM gim").toOptionalInt();
}

bool holdsPerson(Database& competition, const QString& table, const Row& person) {
    const QString select = "SELECT Categoria, Dataneix, Club FROM " + quoted(table);
    // The withdrawals keep the code as text.
    if (const std::optional<int> code = person["Licencia"].toOptionalInt();
        code && competition.queryRow(select + " WHERE CAST(Licencia AS INTEGER) = ?", {code}))
        return true;

    const auto namesake =
        competition.queryRow(select + " WHERE Cognoms = ? ORDER BY RowKey LIMIT 1", {person["Cognoms"]});
    return namesake && std::ranges::all_of(namesake->names(), [&](const QString& field) {
               return sameName((*namesake)[field].toText(), person[field].toText());
           });
}

std::optional<Apparatus> apparatusOfField(const QString& field) {
    for (const Apparatus apparatus : allApparatus) {
        if (field == namesOf(apparatus).scoreField)
            return apparatus;
    }
    return std::nullopt;
}

Value allAroundTotal(const Row& entry) {
    std::optional<Score> total;
    for (const Apparatus apparatus : allApparatus) {
        if (const std::optional<Score> score =
                readableScore(entry[namesOf(apparatus).scoreField].toScore(), ScoreKind::Apparatus))
            total = total.value_or(Score()) + *score;
    }
    return total ? Value(total->totalText()) : Value();
}

Fields changedFields(const Row& before, const Row& after) {
    Fields edited;
    for (const QString& field : entryFields())
        edited.push_back({field, after[field]});
    return brivol::changedFields(before, edited);
}

} // namespace brivol::entries
