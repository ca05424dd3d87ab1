#include "entries/entry.h"

#include "common/names.h"

#include <numeric>
#include <span>
#include <variant>

namespace brivol::entries {
namespace {

QString selectEntries() {
    return "SELECT " + entryFields().join(", ") + ", RowKey FROM gim ";
}

/// One field of an order: a name, which compares as names do; a whole number; or a score, best first.
struct SortTerm {
    enum class Kind { Name, Number, Score };
    const char* field;
    Kind kind = Kind::Name;
};

std::vector<SortTerm> sortTerms(ListOrder order) {
    using enum SortTerm::Kind;
    switch (order) {
    case ListOrder::Name: break;
    case ListOrder::Number: return {{"Dorsal", Number}, {"Grup"}, {"Club"}};
    case ListOrder::Category: return {{"Categoria"}, {"Club"}, {"Cognoms"}};
    case ListOrder::Club: return {{"Club"}, {"Categoria"}, {"Cognoms"}};
    case ListOrder::Group: return {{"Grup"}, {"Club"}, {"Categoria"}, {"Cognoms"}};
    case ListOrder::Total: return {{"Total", Score}, {"Cognoms"}};
    }
    return {{"Cognoms"}};
}

/// Where each of `values` stands in the order of `term` as ORDER BY would have it: Null first, then numbers,
/// then texts, then anything else; a score descends, Null last. Values that compare equal share a place.
std::vector<qint64> placesOf(const std::vector<const Value*>& values, const SortTerm& term) {
    using enum SortTerm::Kind;
    std::vector<qint64> places(values.size());
    // Numbers and scores order by value; texts by spelling, each spelling ranked once.
    std::vector<std::pair<double, std::size_t>> numbers;
    Spellings texts;
    std::vector<std::pair<std::size_t, std::size_t>> textOf; // Row, spelling.
    // The engine puts an empty name before any other, even one that collates as empty.
    constexpr std::size_t empty = std::numeric_limits<std::size_t>::max();
    std::vector<std::pair<QByteArray, std::size_t>> others;
    for (std::size_t row = 0; row < values.size(); ++row) {
        const Value& value = *values[row];
        if (term.kind == Score) {
            if (const std::optional<brivol::Score> score = value.toScore())
                numbers.emplace_back(double(score->thousandths()), row);
            else
                places[row] = std::numeric_limits<qint64>::max();
            continue;
        }
        std::visit(
            [&](const auto& stored) {
                using Stored = std::decay_t<decltype(stored)>;
                if constexpr (std::is_same_v<Stored, std::monostate>)
                    places[row] = std::numeric_limits<qint64>::min();
                else if constexpr (std::is_same_v<Stored, QString>)
                    textOf.emplace_back(row, stored.isEmpty() ? empty : texts.add(stored));
                else if constexpr (std::is_same_v<Stored, QByteArray>)
                    others.emplace_back(stored, row);
                else
                    numbers.emplace_back(double(stored), row);
            },
            value.storage());
    }

    qint64 next = 0;
    std::ranges::sort(numbers);
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        if (index > 0 && numbers[index].first != numbers[index - 1].first)
            ++next;
        places[numbers[index].second] = term.kind == Score ? -next : next;
    }
    next += qint64(numbers.size()) + 2;
    const std::vector<std::size_t> spellingRanks =
        term.kind == Name ? nameRanks(texts.all())
                          : ranksBy(texts.all().size(), [&](std::size_t a, std::size_t b) {
                                return texts.all()[a].compare(texts.all()[b]);
                            });
    for (const auto& [row, spelling] : textOf)
        places[row] = spelling == empty ? next - 1 : next + qint64(spellingRanks[spelling]);
    next += qint64(texts.all().size()) + 1;
    std::ranges::sort(others);
    for (std::size_t index = 0; index < others.size(); ++index) {
        if (index > 0 && others[index].first != others[index - 1].first)
            ++next;
        places[others[index].second] = next;
    }
    return places;
}

/// Puts `rows` in the order of `terms` and then of their row keys. Sorted here rather than by the engine,
/// which sorts rows as wide as these many times slower and compares a name at every step.
Rows sortedBy(Rows rows, const std::vector<SortTerm>& terms) {
    if (rows.empty())
        return rows;
    const std::size_t count = terms.size();
    std::vector<qint64> places(rows.size() * (count + 1));
    std::vector<const Value*> values(rows.size());
    for (std::size_t term = 0; term < count; ++term) {
        const int column = rows.front().column(QLatin1StringView(terms[term].field));
        for (std::size_t row = 0; row < rows.size(); ++row)
            values[row] = &rows[row][column];
        const std::vector<qint64> placed = placesOf(values, terms[term]);
        for (std::size_t row = 0; row < rows.size(); ++row)
            places[row * (count + 1) + term] = placed[row];
    }
    for (std::size_t row = 0; row < rows.size(); ++row)
        places[row * (count + 1) + count] = rows[row].key();

    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto placesOfRow = [&](std::size_t row) {
        return std::span(places).subspan(row * (count + 1), count + 1);
    };
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::ranges::lexicographical_compare(placesOfRow(a), placesOfRow(b));
    });
    Rows sorted;
    sorted.reserve(rows.size());
    for (const std::size_t row : order)
        sorted.push_back(std::move(rows[row]));
    return sorted;
}

} // namespace

QString sortKeys(ListOrder order) {
    QStringList keys;
    for (const SortTerm& term : sortTerms(order))
        keys << (term.kind == SortTerm::Kind::Score ? QString("score(%1) DESC").arg(term.field)
                                                    : QString(term.field));
    return keys.join(", ");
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
    return sortedBy(competition.query(selectEntries() + "WHERE length(Cognoms) > 0"), sortTerms(order));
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
    return allAroundTotal([&](Apparatus apparatus) { return entry[namesOf(apparatus).scoreField]; });
}

Value allAroundTotal(const std::function<Value(Apparatus)>& scoreOf) {
    std::optional<Score> total;
    for (const Apparatus apparatus : allApparatus) {
        if (const std::optional<Score> score =
                readableScore(scoreOf(apparatus).toScore(), ScoreKind::Apparatus))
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
