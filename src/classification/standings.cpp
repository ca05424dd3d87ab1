#include "classification/standings.h"

#include "classification/standings_reading.h"
#include "common/names.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace brivol::classification {

bool breaksTies(const GIM11& state) {
    return state.AmbDesempat && !state.ModeConsulta;
}

bool marksFinalists(const GIM11& state) {
    return state.AmbQualificacio && !state.ModeConsulta;
}

Rows readEntries(Database& file, const QStringList& fields, const Condition& condition) {
    return file.query(
        QString("SELECT %1 FROM gim WHERE %2 ORDER BY RowKey").arg(fields.join(", "), condition.sql),
        condition.params);
}

namespace {

Condition ofKind(bool Conjunt) {
    return {Conjunt ? "Conjunt <> 0" : "Conjunt = 0", {}};
}

/// One term of the order of a list, as ORDER BY would take it: an expression that gives a whole number or
/// Null, or a name field, which compares as names do. Null comes first, and last when descending.
struct OrderTerm {
    QString expression;
    bool descending = false;
    bool isName = false;
    bool shown = false; ///< A name field that the rows hold already, which is not read a second time.
};

OrderTerm descending(const QString& field) {
    return {"score(" + field + ")", true};
}

OrderTerm byRank(const QString& field) {
    return {"CAST(" + field + " AS INTEGER)"};
}

OrderTerm byName(const QString& field) {
    return {field, false, true};
}

/// Where a value goes among those of a name field: Null, then numbers, then texts, then anything else.
int classOf(const Value& value) {
    if (value.isNull())
        return 0;
    if (std::holds_alternative<QString>(value.storage()))
        return 2;
    return std::holds_alternative<QByteArray>(value.storage()) ? 3 : 1;
}

int compareAsNames(const Value& a, const Value& b) {
    if (const int order = classOf(a) - classOf(b))
        return order;
    switch (classOf(a)) {
    case 0: return 0;
    case 1: return a.toDouble() < b.toDouble() ? -1 : a.toDouble() > b.toDouble() ? 1 : 0;
    case 2: return compareNames(std::get<QString>(a.storage()), std::get<QString>(b.storage()));
    default: return a.toText().compare(b.toText());
    }
}

/// What reads the entries that meet `condition`, to be sorted by sortRead() on the same `terms`.
QString unsortedQuery(const QStringList& fields, const Condition& condition,
                      const std::vector<OrderTerm>& terms) {
    QStringList selected = fields;
    for (const OrderTerm& term : terms) {
        if (!term.shown)
            selected << term.expression;
    }
    selected << rowKeyField;
    return QString("SELECT %1 FROM gim WHERE %2").arg(selected.join(", "), condition.sql);
}

Rows readUnsorted(Database& file, const QStringList& fields, const Condition& condition,
                  const std::vector<OrderTerm>& terms) {
    return file.query(unsortedQuery(fields, condition, terms), condition.params);
}

/// A later name of an order, which only breaks ties: the names are taken out of the rows in their stored
/// order, so that a comparison reaches no row. A key for each would cost more than the few comparisons that
/// each tie makes.
class TieNames {
public:
    explicit TieNames(std::size_t rowCount) { m_names.reserve(rowCount); }

    void add(const Value& name) { m_names.push_back(name); }
    int compare(std::size_t a, std::size_t b) const { return compareAsNames(m_names[a], m_names[b]); }

private:
    std::vector<Value> m_names;
};

/// How many columns readUnsorted() adds for `terms` to the fields read.
int addedColumns(const std::vector<OrderTerm>& terms) {
    return 1 + int(std::ranges::count(terms, false, &OrderTerm::shown));
}

/// Where each of `terms`, and then the key, is among the columns of rows read by readUnsorted(): `width`
/// columns, of which `column` finds a name.
template <typename Column>
std::vector<int> termColumns(const std::vector<OrderTerm>& terms, int width, const Column& column) {
    const int count = int(terms.size()) + 1;
    // The terms that were read follow the fields, which may be "*", and the key comes last.
    std::vector<int> columns(count);
    for (int term = 0, next = width - addedColumns(terms); term < count; ++term)
        columns[term] =
            term < int(terms.size()) && terms[term].shown ? column(terms[term].expression) : next++;
    return columns;
}

/// The `rowCount` rows of readUnsorted(), whose cells `cell(row, column)` gives, in the order of `terms` and
/// then of their keys: the indices of the first `limit` of them, or of all with -1. `columns` are those of
/// termColumns(). Reads no file.
template <typename Cell>
std::vector<std::size_t> sortedOrder(std::size_t rowCount, const std::vector<OrderTerm>& terms,
                                     const std::vector<int>& columns, int limit, const Cell& cell) {
    // Every term that is not a name becomes a number. So does a leading name, which every comparison reaches:
    // its spellings are ranked once. A later name only breaks ties, and is compared when one is reached.
    // All that the sort needs is taken out of the rows, in their stored order: the sort itself then touches
    // none of them.
    const int count = int(terms.size()) + 1;
    constexpr qint64 null = std::numeric_limits<qint64>::min();
    std::vector<qint64> numbers(rowCount * count);
    const auto number = [&](std::size_t row, int term) -> qint64& { return numbers[row * count + term]; };
    std::vector<std::optional<TieNames>> tieNames(count);
    std::vector<int> numberTerms;
    std::optional<int> leadingName;
    for (int term = 0; term < count; ++term) {
        const bool isName = term < int(terms.size()) && terms[term].isName;
        if (isName && term > 0)
            tieNames[term].emplace(rowCount);
        else if (isName)
            leadingName = term;
        else
            numberTerms.push_back(term);
    }
    // Row by row, so that each row is reached once however many terms there are: the rows of a long list lie
    // all over memory.
    for (std::size_t row = 0; row < rowCount; ++row) {
        for (const int term : numberTerms) {
            const Value& value = cell(row, columns[term]);
            number(row, term) = value.isNull() ? null : value.toInt64();
        }
        for (int term = 1; term < count; ++term) {
            if (tieNames[term])
                tieNames[term]->add(cell(row, columns[term]));
        }
    }
    if (leadingName) {
        const int term = *leadingName;
        std::array<QHash<QString, std::size_t>, 4> spellings; // By class.
        std::vector<const Value*> distinct;
        std::vector<std::size_t> spellingOf(rowCount);
        for (std::size_t row = 0; row < rowCount; ++row) {
            const Value& value = cell(row, columns[term]);
            QHash<QString, std::size_t>& known = spellings[classOf(value)];
            auto spelling = known.find(value.toText());
            if (spelling == known.end()) {
                spelling = known.insert(value.toText(), distinct.size());
                distinct.push_back(&value);
            }
            spellingOf[row] = *spelling;
        }
        const std::vector<std::size_t> ordinals = ranksBy(distinct.size(), [&](std::size_t a, std::size_t b) {
            return compareAsNames(*distinct[a], *distinct[b]);
        });
        for (std::size_t row = 0; row < rowCount; ++row)
            number(row, term) = qint64(ordinals[spellingOf[row]]);
    }

    // The first two terms decide most comparisons, and sit beside the row's index unless the second is a
    // name: turned over (~) where they descend, which also puts Null last. The sort then reaches the rows'
    // numbers only for the ties of both.
    const auto descendsAt = [&](int term) { return term < int(terms.size()) && terms[term].descending; };
    const auto packed = [&](std::size_t row, int term) {
        return descendsAt(term) ? ~number(row, term) : number(row, term);
    };
    const bool packsSecond = count > 1 && !tieNames[1];
    const auto precedes = [&, firstUnpacked = packsSecond ? 2 : 1](std::size_t a, std::size_t b) {
        for (int term = firstUnpacked; term < count; ++term) {
            int order = 0;
            if (tieNames[term]) {
                order = tieNames[term]->compare(a, b);
            } else {
                const qint64 x = number(a, term);
                const qint64 y = number(b, term);
                order = x < y ? -1 : x > y ? 1 : 0;
            }
            if (order != 0)
                return descendsAt(term) ? order > 0 : order < 0;
        }
        return false;
    };
    struct Keyed {
        qint64 lead;
        qint64 second;
        std::size_t row;
    };
    std::vector<Keyed> order;
    order.reserve(rowCount);
    for (std::size_t row = 0; row < rowCount; ++row)
        order.push_back({packed(row, 0), packsSecond ? packed(row, 1) : 0, row});
    const auto before = [&](const Keyed& a, const Keyed& b) {
        if (a.lead != b.lead)
            return a.lead < b.lead;
        return a.second != b.second ? a.second < b.second : precedes(a.row, b.row);
    };
    const std::size_t kept = limit < 0 ? order.size() : std::min(order.size(), std::size_t(limit));
    if (kept == order.size())
        std::sort(order.begin(), order.end(), before);
    else
        std::partial_sort(order.begin(), order.begin() + std::ptrdiff_t(kept), order.end(), before);

    std::vector<std::size_t> sorted;
    sorted.reserve(kept);
    for (std::size_t index = 0; index < kept; ++index)
        sorted.push_back(order[index].row);
    return sorted;
}

/// Puts the `rows` of readUnsorted() in the order of `terms` and then of their keys, and keeps the first
/// `limit` of them, or all with -1. Sorted here: the engine takes many times as long to sort rows as wide as
/// these, and more per row the more there are. The terms read and the key are dropped, unless `keepRead`:
/// rows that are to be compared with a later reading keep all that was read. Reads no file.
Rows sortRead(Rows rows, const std::vector<OrderTerm>& terms, int limit, bool keepRead = false) {
    if (rows.empty())
        return rows;
    const Row& first = rows.front();
    const std::vector<int> columns = termColumns(terms, int(first.names().size()),
                                                 [&](const QString& name) { return first.column(name); });
    const std::vector<std::size_t> order =
        sortedOrder(rows.size(), terms, columns, limit,
                    [&](std::size_t row, int column) -> const Value& { return rows[row][column]; });
    Rows sorted;
    sorted.reserve(order.size());
    for (const std::size_t row : order)
        sorted.push_back(std::move(rows[row]));
    if (!keepRead)
        dropLastFields(sorted, addedColumns(terms));
    return sorted;
}

/// What a screen shows of an entry, her federation too for the scoreboard's flags, with the results of each
/// apparatus in an all-around list `withApparatus`. It leaves out above all her picture.
QStringList shownFields(const GIM11& state, std::optional<Apparatus> only, bool withApparatus) {
    QStringList names{"Cognoms", "Categoria", "Club",
                      "Fed",     "Conjunt",   state.ModeConsulta ? "Licencia" : "Dorsal"};
    const auto add = [&](const ResultFields& fields) {
        names << fields.score << fields.rank;
        if (state.ModeConsulta)
            names << fields.points << fields.count;
    };
    add(resultFields(only));
    if (!only && withApparatus) {
        for (const Apparatus apparatus : allApparatus)
            add(resultFields(apparatus));
    }
    return names;
}

/// Groups have no finals on one apparatus.
std::optional<QString> finalsField(const GIM11& state, const EntryList& list) {
    if (!marksFinalists(state) || (list.apparatus && list.Conjunt))
        return std::nullopt;
    if (list.apparatus)
        return namesOf(*list.apparatus).finalsField;
    return list.Conjunt ? "QConjun" : "QTot";
}

const QString& valueField(const EntryList& list) {
    const ResultFields& fields = resultFields(list.apparatus);
    return list.order == Order::Points ? fields.points : fields.score;
}

Condition listed(Database& file, const GIM11& state, const EntryList& list) {
    const ResultFields& fields = resultFields(list.apparatus);
    const bool paper = list.medium == Medium::Paper;
    Condition condition =
        list.filter.conditionIn(file) &&
        Condition{"score(" + (paper ? valueField(list) : fields.score) + ") IS NOT NULL", {}};
    if (!state.ModeConsulta)
        condition =
            condition && Condition{fields.rank + (paper && !list.apparatus ? " <> ''" : " IS NOT NULL"), {}};
    if (!state.ModeConsulta || (paper && list.apparatus))
        condition = condition && ofKind(list.Conjunt);
    return condition;
}

std::vector<OrderTerm> orderOf(const GIM11& state, const EntryList& list) {
    const ResultFields& fields = resultFields(list.apparatus);
    std::vector<OrderTerm> order;
    if (list.order == Order::Points)
        order.push_back(descending(fields.points));
    order.push_back(descending(fields.score));
    if (!state.ModeConsulta)
        order.push_back(byRank(fields.rank));
    if (list.apparatus)
        order.push_back(descending("Total"));
    order.push_back(byName("Cognoms"));
    return order;
}

/// What readStandings() asks of the file, and how it walks the rows.
class ListQuery {
public:
    ListQuery(const GIM11& state, const EntryList& list)
        : m_state(state), m_list(list), m_finals(finalsField(state, list)) {}

    int places() const { return std::max(m_list.places.value_or(std::numeric_limits<int>::max()), 0); }

    /// What is read of each entry, beside the terms of the order that it holds not already.
    QStringList fields() const {
        if (m_list.medium == Medium::Paper)
            return {"*"};
        QStringList fields = shownFields(m_state, m_list.apparatus, m_list.withApparatus);
        if (m_finals)
            fields << *m_finals;
        return fields;
    }

    /// The entries of `filter` in the order of the list, after the name fields of `first`.
    Rows read(Database& file, const EntryFilter& filter, const QStringList& first, int limit = -1) const {
        return sortRead(readUnsorted(file, filter, first), orderAfter(first), limit);
    }

    /// The same rows, to be put in order by sortRead() on orderAfter(first).
    Rows readUnsorted(Database& file, const EntryFilter& filter, const QStringList& first = {}) const {
        EntryList list = m_list;
        list.filter = filter;
        return classification::readUnsorted(file, fields(), listed(file, m_state, list), orderAfter(first));
    }

    /// readUnsorted() of the whole list in the order of the keys, beside `earlier` rows of the same reading.
    RowsAgain readAgain(Database& file, std::span<const Row* const> earlier) const {
        const Condition condition = listed(file, m_state, m_list);
        return file.queryAgain(unsortedQuery(fields(), condition, orderAfter({})) + " ORDER BY " +
                                   rowKeyField,
                               condition.params, earlier);
    }

    /// readUnsorted() of the whole list's entries among `keys`, in no order.
    Rows readAmong(Database& file, const std::vector<RowKey>& keys) const {
        const Condition condition = listed(file, m_state, m_list);
        // The keys come first, a few hundred to a statement of one shape, and the condition's values after.
        return queryEach(
            file, unsortedQuery(fields(), Condition{"RowKey IN (%1)", {}} && condition, orderAfter({})),
            {keys.begin(), keys.end()}, condition.params);
    }

    /// The text and the values of what readUnsorted() asks of the whole list.
    QString queryText(Database& file) const {
        const Condition condition = listed(file, m_state, m_list);
        QStringList parts{unsortedQuery(fields(), condition, orderAfter({}))};
        for (const Value& param : condition.params)
            parts << (param.isNull() ? QStringLiteral("\x01") : param.toText());
        return parts.join(QChar(0));
    }

    /// The limit of a list that is sorted.
    int sortedLimit() const { return m_list.medium == Medium::Paper ? -1 : places(); }

    std::vector<OrderTerm> orderAfter(const QStringList& first) const {
        std::vector<OrderTerm> order;
        for (const QString& field : first)
            order.push_back(byName(field));
        std::ranges::copy(orderOf(m_state, m_list), std::back_inserter(order));
        const QStringList read = fields();
        for (OrderTerm& term : order)
            term.shown = term.isName &&
                         (read == QStringList("*") || read.contains(term.expression, Qt::CaseInsensitive));
        return order;
    }

    /// The places of `count` sorted rows, whose cells `cell(row, column)` gives and `column` finds by name,
    /// down to the place limit and those who tie with it: `each(row, place, value)` for each placed row.
    /// Rows that still hold the first term of the order, the value in thousandths, give it at `read`; the
    /// others, as stored.
    template <typename Column, typename Cell, typename Each>
    void placeRows(std::size_t count, const Column& column, const Cell& cell, const Each& each,
                   std::optional<int> read = std::nullopt) const {
        if (count == 0)
            return;
        // The rows of one reading share their columns.
        const int valueColumn = read.value_or(column(valueField(m_list)));
        const auto valueAt = [&](std::size_t row) {
            const Value& value = cell(row, valueColumn);
            if (!read)
                return value.toScore().value_or(Score());
            return value.isNull() ? Score() : Score::fromThousandths(value.toInt64());
        };
        const int rankColumn = column(resultFields(m_list.apparatus).rank);
        const int finalsColumn = m_finals ? column(*m_finals) : -1;
        const std::size_t limit = std::size_t(places());
        PlaceCounter counter(breaksTies(m_state));
        std::optional<Score> last;
        for (std::size_t row = 0; row < count; ++row) {
            const Score value = valueAt(row);
            if (row >= limit && (!last || value != *last))
                break;
            Place place = counter.next(value, cell(row, rankColumn).toOptionalInt());
            if (finalsColumn >= 0)
                place.mark = finalsMark(cell(row, finalsColumn));
            if (!each(row, place, value))
                break;
            last = value;
        }
    }

    /// The standings of the rows from `first` to `end`, down to the place limit and those who tie with it.
    std::vector<Standing> standingsOf(Rows::iterator first, Rows::iterator end) const {
        std::vector<Standing> standings;
        if (first == end)
            return standings;
        standings.reserve(std::size_t(std::min<std::ptrdiff_t>(end - first, places())));
        placeRows(
            std::size_t(end - first), [&](const QString& name) { return first->column(name); },
            [&](std::size_t row, int column) -> const Value& { return first[std::ptrdiff_t(row)][column]; },
            [&](std::size_t row, const Place& place, Score value) {
                standings.push_back({std::move(first[std::ptrdiff_t(row)]), place, value});
                return true;
            });
        return standings;
    }

    /// The standings of `entries`, sorted, which keep all that was read so that a later reading can be
    /// compared with them.
    std::vector<Standing> keptStandingsOf(Rows entries) const {
        entries = sortRead(std::move(entries), orderAfter({}), sortedLimit(), true);
        return standingsOf(entries.begin(), entries.end());
    }

    /// readStandings() walked: see walkStandings().
    void walk(Database& file, const StandingWalk& each) const {
        const Condition condition = listed(file, m_state, m_list);
        const std::vector<OrderTerm> terms = orderAfter({});
        std::optional<Columns> columns;
        // The rows are kept in blocks of a fixed number of them, which a long list adds to without moving
        // those read before: a block is allocated once, and a row never spans two.
        constexpr std::size_t rowsPerBlock = 512;
        std::vector<std::vector<Value>> blocks;
        std::size_t width = 0;
        std::size_t rowCount = 0;
        file.walk(unsortedQuery(fields(), condition, terms), condition.params,
                  [&](const Columns& read, std::span<Value> values) {
                      if (!columns) {
                          columns.emplace(read);
                          width = values.size();
                      }
                      if (rowCount % rowsPerBlock == 0)
                          blocks.emplace_back().reserve(rowsPerBlock * width);
                      std::ranges::move(values, std::back_inserter(blocks.back()));
                      ++rowCount;
                      return true;
                  });
        if (!columns)
            return;
        const auto rowAt = [&](std::size_t row) {
            return std::span(blocks[row / rowsPerBlock]).subspan(row % rowsPerBlock * width, width);
        };
        const auto column = [&](const QString& name) {
            const int index = columns->indexOf(name);
            if (index < 0)
                throw DatabaseError(DatabaseError::Kind::NoSuchField, "no such column: " + name, file.path());
            return index;
        };
        const std::vector<int> termAt = termColumns(terms, int(width), column);
        const std::vector<std::size_t> order =
            sortedOrder(rowCount, terms, termAt, sortedLimit(),
                        [&](std::size_t row, int at) -> const Value& { return rowAt(row)[std::size_t(at)]; });
        placeRows(
            order.size(), column,
            [&](std::size_t row, int at) -> const Value& { return rowAt(order[row])[std::size_t(at)]; },
            [&](std::size_t row, const Place& place, Score) {
                return each(*columns, rowAt(order[row]), place);
            },
            termAt.front());
    }

private:
    const GIM11& m_state;
    const EntryList& m_list;
    std::optional<QString> m_finals;
};

} // namespace

const ResultFields& resultFields(std::optional<Apparatus> apparatus) {
    static const ResultFields allAround{"Total", "RanTot", "PuntTot", "NumCom", "EquipTot", "PuntEquipTot"};
    static const PerApparatus<ResultFields> perApparatus = [] {
        PerApparatus<ResultFields> fields;
        for (const Apparatus each : allApparatus) {
            const ApparatusNames& names = namesOf(each);
            fields[each] = {names.scoreField,     names.rankField, "Punt" + names.suffix,
                            "Num" + names.suffix, names.teamField, "PuntEquip" + names.suffix};
        }
        return fields;
    }();
    return apparatus ? perApparatus[*apparatus] : allAround;
}

std::vector<Standing> readStandings(Database& file, const GIM11& state, const EntryList& list) {
    return readStandingsForLater(file, state, list)();
}

void walkStandings(Database& file, const GIM11& state, const EntryList& list, const StandingWalk& each) {
    ListQuery(state, list).walk(file, each);
}

StandingsRead readStandingsForLater(Database& file, const GIM11& state, const EntryList& list) {
    auto read = std::make_shared<Rows>(ListQuery(state, list).readUnsorted(file, list.filter));
    return [read, &state, list] {
        const ListQuery query(state, list);
        Rows entries = sortRead(std::move(*read), query.orderAfter({}), query.sortedLimit());
        return query.standingsOf(entries.begin(), entries.end());
    };
}

StandingsRead readStandingsAgainForLater(Database& file, const GIM11& state, const EntryList& list,
                                         std::vector<Standing>& earlier) {
    // The earlier rows in the order of their keys, as the file gives them; rows without a key (of another
    // reading) are compared with none.
    std::vector<std::pair<RowKey, std::size_t>> keys;
    if (!earlier.empty()) {
        if (const int key = earlier.front().entry.indexOf(rowKeyField); key >= 0) {
            keys.reserve(earlier.size());
            for (std::size_t index = 0; index < earlier.size(); ++index)
                keys.emplace_back(earlier[index].entry[key].toInt64(), index);
            std::ranges::sort(keys);
        }
    }
    std::vector<std::size_t> byKey;
    std::vector<const Row*> rows;
    byKey.reserve(keys.size());
    rows.reserve(keys.size());
    for (const auto& [key, index] : keys) {
        byKey.push_back(index);
        rows.push_back(&earlier[index].entry);
    }
    auto read = std::make_shared<RowsAgain>(ListQuery(state, list).readAgain(file, rows));
    return [read, byKey = std::move(byKey), &earlier, &state, list] {
        const ListQuery query(state, list);
        if (read->earlierOf.empty() || query.places() == 0)
            return std::vector<Standing>();
        Rows entries;
        entries.reserve(read->earlierOf.size());
        auto fresh = read->rows.begin();
        for (const std::ptrdiff_t same : read->earlierOf)
            entries.push_back(same >= 0 ? std::move(earlier[byKey[std::size_t(same)]].entry)
                                        : std::move(*fresh++));
        return query.keptStandingsOf(std::move(entries));
    };
}

StandingsRead readStandingsOfWrittenForLater(Database& file, const GIM11& state, const EntryList& list,
                                             std::vector<Standing>& earlier, std::vector<RowKey> written) {
    const int key = earlier.empty() ? -1 : earlier.front().entry.indexOf(rowKeyField);
    if (!earlier.empty() && key < 0)
        return readStandingsAgainForLater(file, state, list, earlier);
    std::ranges::sort(written);
    written.erase(std::ranges::unique(written).begin(), written.end());
    auto read = std::make_shared<Rows>(ListQuery(state, list).readAmong(file, written));
    return [read, key, written = std::move(written), &earlier, &state, list] {
        const ListQuery query(state, list);
        if (query.places() == 0)
            return std::vector<Standing>();
        Rows entries;
        entries.reserve(earlier.size() + read->size());
        // The earlier rows of the entries written are replaced by what the file now holds of them, or dropped
        // when the list no longer holds them.
        for (Standing& standing : earlier) {
            Row& entry = standing.entry;
            if (!std::ranges::binary_search(written, entry[key].toInt64()))
                entries.push_back(std::move(entry));
        }
        std::ranges::move(*read, std::back_inserter(entries));
        return query.keptStandingsOf(std::move(entries));
    };
}

QString standingsQuery(Database& file, const GIM11& state, const EntryList& list) {
    return ListQuery(state, list).queryText(file);
}

StandingsByCategory readStandingsPerCategory(Database& file, const GIM11& state, const EntryList& list) {
    const ListQuery query(state, list);
    Rows entries = query.read(file, list.filter, {"Categoria"});
    StandingsByCategory lists;
    // No category is Null, which comes first.
    const auto named =
        std::ranges::find_if(entries, [](const Row& entry) { return !entry["Categoria"].isNull(); });
    for (auto first = named, end = first; first != entries.end(); first = end) {
        const QString category = (*first)["Categoria"].toText();
        while (end != entries.end() && sameName((*end)["Categoria"].toText(), category))
            ++end;
        lists.try_emplace(category, query.standingsOf(first, end));
    }
    return lists;
}

} // namespace brivol::classification
