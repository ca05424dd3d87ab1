#include "classification/standings.h"

#include "common/names.h"
#include "ranking/teams.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <numeric>
#include <unordered_map>

namespace brivol::classification {
namespace {

bool breaksTies(const GIM11& state) {
    return state.AmbDesempat && !state.ModeConsulta;
}

bool marksFinalists(const GIM11& state) {
    return state.AmbQualificacio && !state.ModeConsulta;
}

Condition ofKind(bool Conjunt) {
    return {Conjunt ? "Conjunt <> 0" : "Conjunt = 0", {}};
}

Rows readEntries(Database& file, const QStringList& fields, const Condition& condition) {
    return file.query(
        QString("SELECT %1 FROM gim WHERE %2 ORDER BY RowKey").arg(fields.join(", "), condition.sql),
        condition.params);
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
    template <typename Cell>
    TieNames(std::size_t rowCount, int column, const Cell& cell) {
        m_names.reserve(rowCount);
        for (std::size_t row = 0; row < rowCount; ++row)
            m_names.push_back(cell(row, column));
    }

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
    for (int term = 0; term < count; ++term) {
        const bool isName = term < int(terms.size()) && terms[term].isName;
        if (isName && term > 0) {
            tieNames[term].emplace(rowCount, columns[term], cell);
            continue;
        }
        if (!isName) {
            for (std::size_t row = 0; row < rowCount; ++row) {
                const Value& value = cell(row, columns[term]);
                number(row, term) = value.isNull() ? null : value.toInt64();
            }
            continue;
        }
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

    const auto precedes = [&](std::size_t a, std::size_t b) {
        for (int term = 1; term < count; ++term) {
            int order = 0;
            if (tieNames[term]) {
                order = tieNames[term]->compare(a, b);
            } else {
                const qint64 x = number(a, term);
                const qint64 y = number(b, term);
                order = x < y ? -1 : x > y ? 1 : 0;
            }
            if (order != 0)
                return term < int(terms.size()) && terms[term].descending ? order > 0 : order < 0;
        }
        return false;
    };
    // The first term decides most comparisons, and sits beside the row's index: turned over (~) when it
    // descends, which also puts Null last.
    struct Keyed {
        qint64 lead;
        std::size_t row;
    };
    std::vector<Keyed> order;
    order.reserve(rowCount);
    const bool descends = !terms.empty() && terms.front().descending;
    for (std::size_t row = 0; row < rowCount; ++row)
        order.push_back({descends ? ~number(row, 0) : number(row, 0), row});
    const auto before = [&](const Keyed& a, const Keyed& b) {
        return a.lead != b.lead ? a.lead < b.lead : precedes(a.row, b.row);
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

/// What a screen shows of a team's member.
QStringList shownTeamFields(const GIM11& state) {
    QStringList names{"Cognoms", "Club", "EquipTot", "ClasMillor", "PenEquip", "RanEquip"};
    names += state.ModeConsulta ? QStringList{"Licencia", "NumCom", "PuntEquipTot", "PuntEquipTotal"}
                                : QStringList{"QEquip"};
    for (const Apparatus apparatus : allApparatus) {
        const ResultFields& fields = resultFields(apparatus);
        names << fields.score << fields.rank << fields.countedScore;
        if (state.ModeConsulta)
            names << fields.points << fields.countedPoints;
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

/// Where the fields of MemberKey are, in every row of one reading; -1 for those that do not rank.
struct MemberColumns {
    MemberColumns(const Row& any, const GIM11& state, Order order)
        : club(any.column(u"Club")), name(any.column(u"Cognoms")), teamScore(any.column(u"ClasMillor")),
          share(any.column(u"EquipTot")), rank(state.ModeConsulta ? -1 : any.column(u"RanEquip")),
          teamPoints(order == Order::Points ? any.column(u"PuntEquipTotal") : -1),
          sharePoints(order == Order::Points ? any.column(u"PuntEquipTot") : -1) {}

    int club, name, teamScore, share, rank, teamPoints, sharePoints;
};

/// The text of a name field without a copy; `spare` keeps the text of a cell that holds another type.
const QString& nameIn(const Value& cell, std::deque<QString>& spare) {
    if (const auto* text = std::get_if<QString>(&cell.storage()))
        return *text;
    return spare.emplace_back(cell.toText());
}

/// What gives a gymnast her place in the list of teams.
struct MemberKey {
    /// The club's points and score, and her own share of both. Points are left out when they do not rank.
    std::array<std::optional<Score>, 2> team, share;
    std::optional<int> rank;
    /// Where her club's name comes among the clubs' names: equal for names that compare as one.
    std::size_t club = 0;
    QStringView Cognoms; ///< Into her row, which stays in its place while the keys are sorted.
    Row* member;

    MemberKey(Row& row, const MemberColumns& columns, std::deque<QString>& spare)
        : Cognoms(nameIn(row[columns.name], spare)), member(&row) {
        const auto points = [&](int column) { return column >= 0 ? row[column].toScore() : std::nullopt; };
        team = {points(columns.teamPoints), row[columns.teamScore].toScore()};
        share = {points(columns.sharePoints), row[columns.share].toScore()};
        if (columns.rank >= 0)
            rank = row[columns.rank].toOptionalInt();
    }

    bool precedes(const MemberKey& other) const {
        if (team != other.team)
            return team > other.team;
        if (rank != other.rank)
            return rank < other.rank;
        if (club != other.club)
            return club < other.club;
        if (share != other.share)
            return share > other.share;
        return compareNames(Cognoms, other.Cognoms) < 0;
    }
};

/// The members of the teams in the order of the list, each with where her club's name comes among the
/// clubs' names: equal for names that compare as one.
struct SortedMembers {
    Rows rows;
    std::vector<std::size_t> clubOf;
    std::size_t clubs = 0;
};

/// Sorted here, since the engine takes several times as long to sort rows as wide as these. The members of
/// `oneClub` are known to have names of their club that compare as one.
SortedMembers sortedMembers(Rows stored, const GIM11& state, Order order, bool oneClub = false) {
    SortedMembers sorted;
    if (stored.empty())
        return sorted;
    const MemberColumns columns(stored.front(), state, order);
    std::deque<QString> spare;
    std::vector<MemberKey> keys;
    keys.reserve(stored.size());
    // Collating is slow, and a large competition has thousands of clubs: each spelling is ranked once.
    Spellings clubs;
    std::vector<std::size_t> spellingOf;
    spellingOf.reserve(stored.size());
    for (Row& member : stored) {
        keys.emplace_back(member, columns, spare);
        if (!oneClub)
            spellingOf.push_back(clubs.add(nameIn(member[columns.club], spare)));
    }
    const std::vector<std::size_t> ranks = oneClub ? std::vector<std::size_t>{0} : nameRanks(clubs.all());
    for (std::size_t index = 0; index < keys.size() && !oneClub; ++index)
        keys[index].club = ranks[spellingOf[index]];
    std::ranges::stable_sort(keys, &MemberKey::precedes);

    sorted.rows.reserve(keys.size());
    sorted.clubOf.reserve(keys.size());
    for (const MemberKey& key : keys) {
        sorted.rows.push_back(std::move(*key.member));
        sorted.clubOf.push_back(key.club);
    }
    sorted.clubs = std::ranges::max(ranks) + 1;
    return sorted;
}

SortedMembers readTeamMembers(Database& file, const GIM11& state, const TeamList& list) {
    Condition condition = list.filter.condition() && Condition{"Club IS NOT NULL", {}};
    if (!state.ModeConsulta)
        condition = condition && Condition{"Conjunt = 0 AND NoEquip = 0", {}};
    return sortedMembers(readEntries(file,
                                     list.medium == Medium::Paper ? QStringList("*") : shownTeamFields(state),
                                     condition),
                         state, list.order);
}

/// Those of the `selected` entries that readTeamMembers() would read, in stored order.
std::vector<const Row*> membersAmong(const std::vector<const Row*>& selected, const GIM11& state) {
    const auto isZero = [](const Value& flag) { return !flag.isNull() && flag.toInt64() == 0; };
    std::vector<const Row*> members;
    if (selected.empty())
        return members;
    const Row& any = *selected.front();
    const int club = any.column(u"Club");
    const int group = state.ModeConsulta ? -1 : any.column(u"Conjunt");
    const int noTeam = state.ModeConsulta ? -1 : any.column(u"NoEquip");
    members.reserve(selected.size());
    for (const Row* entry : selected) {
        if (!(*entry)[club].isNull() &&
            (state.ModeConsulta || (isZero((*entry)[group]) && isZero((*entry)[noTeam]))))
            members.push_back(entry);
    }
    return members;
}

void addTo(std::optional<Score>& sum, const Value& value) {
    if (const std::optional<Score> score = value.toScore())
        sum = sum.value_or(Score()) + *score;
}

struct TeamSums {
    PerApparatus<std::optional<Score>> scores;
    PerApparatus<std::optional<Score>> points;
};

/// Where the shares that a team sums are, in every row of one reading; -1 for those that it does not sum.
class SumColumns {
public:
    SumColumns(const Row& any, const GIM11& state, Medium medium)
        : m_group(medium == Medium::Paper ? any.column(u"Conjunt") : -1) {
        for (const Apparatus apparatus : allApparatus) {
            m_scores[apparatus] = any.column(resultFields(apparatus).countedScore);
            m_points[apparatus] = state.ModeConsulta ? any.column(resultFields(apparatus).countedPoints) : -1;
        }
    }

    /// Adds what `member` adds to her team; a paper list keeps the groups apart.
    void add(TeamSums& sums, const Row& member) const {
        if (m_group >= 0 && member[m_group].toBool())
            return;
        for (const Apparatus apparatus : allApparatus) {
            addTo(sums.scores[apparatus], member[m_scores[apparatus]]);
            if (m_points[apparatus] >= 0)
                addTo(sums.points[apparatus], member[m_points[apparatus]]);
        }
    }

private:
    int m_group;
    PerApparatus<int> m_scores;
    PerApparatus<int> m_points;
};

/// The sums of each club, in the place of the club's name among those of the members.
std::vector<TeamSums> clubSums(const SortedMembers& members, const GIM11& state, Medium medium) {
    std::vector<TeamSums> sums(members.clubs);
    if (members.rows.empty())
        return sums;
    const SumColumns columns(members.rows.front(), state, medium);
    for (std::size_t index = 0; index < members.rows.size(); ++index)
        columns.add(sums[members.clubOf[index]], members.rows[index]);
    return sums;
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
    template <typename Column, typename Cell, typename Each>
    void placeRows(std::size_t count, const Column& column, const Cell& cell, const Each& each) const {
        if (count == 0)
            return;
        // The rows of one reading share their columns.
        const int valueColumn = column(valueField(m_list));
        const int rankColumn = column(resultFields(m_list.apparatus).rank);
        const int finalsColumn = m_finals ? column(*m_finals) : -1;
        const std::size_t limit = std::size_t(places());
        PlaceCounter counter(breaksTies(m_state));
        std::optional<Score> last;
        for (std::size_t row = 0; row < count; ++row) {
            const Score value = cell(row, valueColumn).toScore().value_or(Score());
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

    /// readStandings() walked: see walkStandings().
    void walk(Database& file, const StandingWalk& each) const {
        const Condition condition = listed(file, m_state, m_list);
        const std::vector<OrderTerm> terms = orderAfter({});
        std::optional<Columns> columns;
        std::vector<Value> cells;
        file.walk(unsortedQuery(fields(), condition, terms), condition.params,
                  [&](const Columns& read, std::span<Value> values) {
                      if (!columns)
                          columns.emplace(read);
                      std::ranges::move(values, std::back_inserter(cells));
                      return true;
                  });
        if (!columns)
            return;
        const std::size_t width = columns->names().size();
        const auto column = [&](const QString& name) {
            const int index = columns->indexOf(name);
            if (index < 0)
                throw DatabaseError(DatabaseError::Kind::NoSuchField, "no such column: " + name, file.path());
            return index;
        };
        const std::vector<std::size_t> order =
            sortedOrder(cells.size() / width, terms, termColumns(terms, int(width), column), sortedLimit(),
                        [&](std::size_t row, int at) -> const Value& { return cells[row * width + at]; });
        placeRows(
            order.size(), column,
            [&](std::size_t row, int at) -> const Value& { return cells[order[row] * width + at]; },
            [&](std::size_t row, const Place& place, Score) {
                return each(*columns, std::span(cells).subspan(order[row] * width, width), place);
            });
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
        entries = sortRead(std::move(entries), query.orderAfter({}), query.sortedLimit(), true);
        return query.standingsOf(entries.begin(), entries.end());
    };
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

namespace {

/// Where the club's own fields of a member are, in every row of one reading.
struct ClubColumns {
    ClubColumns(const Row& any, const TeamList& list)
        : score(any.column(u"ClasMillor")), rank(any.column(u"RanEquip")),
          value(list.order == Order::Points ? any.column(u"PuntEquipTotal") : score),
          finals(any.indexOf(u"QEquip")) {}

    /// Whether the team of `member` is listed: it has a score and, in a competition, a rank.
    bool listed(const Row& member, const GIM11& state) const {
        return !member[score].isEmpty() && (state.ModeConsulta || !member[rank].isNull());
    }

    int score, rank, value, finals;
};

/// Gives each team, in the order of the list, its value, its place and its finals mark from its first member.
void placeTeams(std::vector<TeamStanding>& teams, const GIM11& state, const TeamList& list) {
    if (teams.empty())
        return;
    const ClubColumns columns(teams.front().members.front(), list);
    PlaceCounter counter(breaksTies(state));
    for (TeamStanding& team : teams) {
        const Row& first = team.members.front();
        team.value = first[columns.value].toScore().value_or(Score());
        team.place = counter.next(team.value, first[columns.rank].toOptionalInt());
        if (marksFinalists(state))
            team.place.mark = finalsMark(columns.finals >= 0 ? first[columns.finals] : first["QEquip"]);
    }
}

std::vector<TeamStanding> teamStandingsOf(SortedMembers members, const GIM11& state, const TeamList& list) {
    if (members.rows.empty())
        return {};
    const std::vector<TeamSums> sums = clubSums(members, state, list.medium);
    const ClubColumns columns(members.rows.front(), list);
    std::vector<TeamStanding> teams;
    // The club of the last team, which each member is compared with.
    std::optional<std::size_t> teamClub;
    for (std::size_t index = 0; index < members.rows.size(); ++index) {
        Row& member = members.rows[index];
        if (!columns.listed(member, state))
            continue;
        const std::size_t club = members.clubOf[index];
        if (club != teamClub) {
            TeamStanding& team = teams.emplace_back();
            team.scoreSums = sums[club].scores;
            team.pointSums = sums[club].points;
            teamClub = club;
        }
        teams.back().members.push_back(std::move(member));
    }
    placeTeams(teams, state, list);
    return teams;
}

/// A list of teams read again, as decided while the rows it is made from are at hand: each club of the new
/// list, in the order of their names, either taken over from the earlier list or copied, to be sorted.
struct TeamsPlan {
    struct Club {
        std::size_t rank = 0;               ///< Where its name comes among the clubs' names.
        std::optional<std::size_t> earlier; ///< The team of the earlier list that it takes over.
        Rows members;                       ///< Else its members, in stored order.
    };
    std::vector<Club> clubs;
    /// Every member, in stored order, when the members of a club differ in the club's own values, which no
    /// totalling of this list leaves: their teams are then formed as readTeamStandings() forms them.
    std::optional<Rows> all;
};

/// Whether two rows of the same fields hold exactly the same. A text copied from the other shares its
/// characters, which then need no comparing.
bool sameRow(const Row& a, const Row& b) {
    const qsizetype count = a.names().size();
    for (int column = 0; column < count; ++column) {
        const Value::Storage& one = a[column].storage();
        const Value::Storage& other = b[column].storage();
        const auto* text = std::get_if<QString>(&one);
        const auto* otherText = std::get_if<QString>(&other);
        if (text && otherText && text->constData() == otherText->constData() &&
            text->size() == otherText->size())
            continue;
        if (one != other)
            return false;
    }
    return true;
}

/// Whether `now` holds the rows of `kept`, in any order, each exactly as it was.
bool sameRows(const Rows& kept, const std::vector<const Row*>& now, int keyColumn) {
    if (kept.size() != now.size())
        return false;
    std::vector<const Row*> byKey;
    byKey.reserve(kept.size());
    for (const Row& row : kept)
        byKey.push_back(&row);
    const auto key = [&](const Row* row) { return (*row)[keyColumn].toInt64(); };
    std::ranges::sort(byKey, {}, key);
    // Both come in stored order, which is that of their keys.
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (key(byKey[index]) != key(now[index]) || !sameRow(*byKey[index], *now[index]))
            return false;
    }
    return true;
}

TeamsPlan planTeams(const std::vector<const Row*>& selected, const GIM11& state, const TeamList& list,
                    const std::vector<TeamStanding>& earlier) {
    TeamsPlan plan;
    const std::vector<const Row*> members = membersAmong(selected, state);
    if (members.empty())
        return plan;
    const Row& any = *members.front();
    const MemberColumns columns(any, state, list.order);
    std::deque<QString> spare;
    Spellings spellings;
    // Rows read together share the texts of their names, which are then looked up once.
    std::unordered_map<const QChar*, std::pair<qsizetype, std::size_t>> sharedSpellings;
    std::vector<std::size_t> spellingOf;
    spellingOf.reserve(members.size());
    for (const Row* member : members) {
        const QString& club = nameIn((*member)[columns.club], spare);
        if (club.isDetached()) {
            spellingOf.push_back(spellings.add(club));
            continue;
        }
        const auto [shared, isNew] = sharedSpellings.try_emplace(club.constData(), club.size(), 0);
        if (isNew)
            shared->second.second = spellings.add(club);
        spellingOf.push_back(shared->second.first == club.size() ? shared->second.second
                                                                 : spellings.add(club));
    }
    const std::vector<std::size_t> ranks = nameRanks(spellings.all());
    std::vector<std::vector<const Row*>> byClub(std::ranges::max(ranks) + 1);
    for (std::size_t index = 0; index < members.size(); ++index)
        byClub[ranks[spellingOf[index]]].push_back(members[index]);

    // A member places her team by her club's values: each team sorts alone only while they agree.
    const auto sameClubValues = [&](const Row& first, const Row& member) {
        return std::ranges::all_of(std::array{columns.teamScore, columns.rank, columns.teamPoints},
                                   [&](int column) { return column < 0 || first[column] == member[column]; });
    };
    for (const std::vector<const Row*>& club : byClub) {
        if (!std::ranges::all_of(club,
                                 [&](const Row* member) { return sameClubValues(*club.front(), *member); })) {
            plan.all.emplace();
            plan.all->reserve(members.size());
            for (const Row* member : members)
                plan.all->push_back(*member);
            return plan;
        }
    }

    // The earlier team of each club; none where the earlier list had two.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    constexpr std::size_t twice = none - 1;
    std::vector<std::size_t> earlierOf(byClub.size(), none);
    if (!earlier.empty() && earlier.front().members.front().names() == any.names()) {
        for (std::size_t index = 0; index < earlier.size(); ++index) {
            if (const std::optional<std::size_t> spelling = spellings.find(earlier[index].name())) {
                std::size_t& team = earlierOf[ranks[*spelling]];
                team = team == none ? index : twice;
            }
        }
    }
    const int keyColumn = any.column(rowKeyField);
    plan.clubs.reserve(byClub.size());
    for (std::size_t rank = 0; rank < byClub.size(); ++rank) {
        TeamsPlan::Club& club = plan.clubs.emplace_back();
        club.rank = rank;
        const std::size_t team = earlierOf[rank];
        if (team < twice && sameRows(earlier[team].members, byClub[rank], keyColumn)) {
            club.earlier = team;
            continue;
        }
        club.members.reserve(byClub[rank].size());
        for (const Row* member : byClub[rank])
            club.members.push_back(*member);
    }
    return plan;
}

/// The teams of `plan`, best first, taking over those of `earlier` that it names.
std::vector<TeamStanding> teamsOf(TeamsPlan& plan, std::vector<TeamStanding>& earlier, const GIM11& state,
                                  const TeamList& list) {
    if (plan.all)
        return teamStandingsOf(sortedMembers(std::move(*plan.all), state, list.order), state, list);
    std::vector<TeamStanding> teams;
    std::vector<std::size_t> clubOf;
    std::optional<ClubColumns> clubColumns;
    teams.reserve(plan.clubs.size());
    for (TeamsPlan::Club& club : plan.clubs) {
        TeamStanding team;
        if (club.earlier) {
            team = std::move(earlier[*club.earlier]);
        } else {
            // Its members share the club's values and name, which leaves their shares and names to order
            // them.
            SortedMembers sorted = sortedMembers(std::move(club.members), state, list.order, true);
            TeamSums sums;
            const SumColumns columns(sorted.rows.front(), state, list.medium);
            for (const Row& member : sorted.rows)
                columns.add(sums, member);
            team.members = std::move(sorted.rows);
            team.scoreSums = sums.scores;
            team.pointSums = sums.points;
        }
        if (!clubColumns)
            clubColumns.emplace(team.members.front(), list);
        if (!clubColumns->listed(team.members.front(), state))
            continue;
        teams.push_back(std::move(team));
        clubOf.push_back(club.rank);
    }
    if (teams.empty())
        return teams;

    // Teams go as their first members would among all members.
    const MemberColumns columns(teams.front().members.front(), state, list.order);
    std::deque<QString> spare;
    std::vector<MemberKey> keys;
    keys.reserve(teams.size());
    for (std::size_t index = 0; index < teams.size(); ++index) {
        keys.emplace_back(teams[index].members.front(), columns, spare);
        keys.back().club = clubOf[index];
    }
    std::vector<std::size_t> order(teams.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return keys[a].precedes(keys[b]); });
    std::vector<TeamStanding> listed;
    listed.reserve(teams.size());
    for (const std::size_t index : order)
        listed.push_back(std::move(teams[index]));
    placeTeams(listed, state, list);
    return listed;
}

/// Whether a screen's list of the run's own selection can be made from the entries just totalled, as they
/// are stored: sorting and grouping them needs no lock.
bool listsTheTotalled(const GIM11& state, const ranking::TeamRun& run, const TeamList& list, bool keep) {
    return keep && !(state.ModeConsulta && state.ConsultaPerPunts) && list.medium == Medium::Screen &&
           run.selection == list.filter.condition();
}

/// totalTeamsAgainForLater() when listsTheTotalled().
TeamsRead totalTheTotalled(Database& file, const GIM11& state, const ranking::TeamRun& run,
                           const TeamList& list, std::vector<TeamStanding>& earlier) {
    auto plan = std::make_shared<TeamsPlan>();
    ranking::CreraMillorEquipResultats(
        file, run, shownTeamFields(state),
        [&](const std::vector<const Row*>& stored) { *plan = planTeams(stored, state, list, earlier); });
    return [plan, &state, list, &earlier] { return teamsOf(*plan, earlier, state, list); };
}

} // namespace

std::vector<TeamStanding> readTeamStandings(Database& file, const GIM11& state, const TeamList& list) {
    return teamStandingsOf(readTeamMembers(file, state, list), state, list);
}

std::vector<TeamStanding> totalTeams(Database& file, const GIM11& state, const ranking::TeamRun& run,
                                     const TeamList& list, bool keep) {
    return totalTeamsForLater(file, state, run, list, keep)();
}

TeamsRead totalTeamsForLater(Database& file, const GIM11& state, const ranking::TeamRun& run,
                             const TeamList& list, bool keep) {
    if (listsTheTotalled(state, run, list, keep)) {
        auto none = std::make_shared<std::vector<TeamStanding>>();
        TeamsRead read = totalTheTotalled(file, state, run, list, *none);
        return [none, read] { return read(); };
    }
    std::vector<TeamStanding> teams;
    if (keep && !(state.ModeConsulta && state.ConsultaPerPunts)) {
        // Computed before the write lock is taken, and read while it is held.
        ranking::CreraMillorEquipResultats(file, run, [&] { teams = readTeamStandings(file, state, list); });
    } else {
        Transaction write(file);
        ranking::CreraMillorEquipResultats(file, run);
        if (state.ModeConsulta && state.ConsultaPerPunts)
            ranking::CreraMillorEquipPunts(file, run);
        teams = readTeamStandings(file, state, list);
        if (keep)
            write.commit();
    }
    auto listed = std::make_shared<std::vector<TeamStanding>>(std::move(teams));
    return [listed] { return std::move(*listed); };
}

TeamsRead totalTeamsAgainForLater(Database& file, const GIM11& state, const ranking::TeamRun& run,
                                  const TeamList& list, std::vector<TeamStanding>& earlier) {
    if (listsTheTotalled(state, run, list, true))
        return totalTheTotalled(file, state, run, list, earlier);
    return totalTeamsForLater(file, state, run, list);
}

std::optional<Score> memberValue(const Row& member, Order order) {
    const ResultFields& fields = resultFields(std::nullopt);
    if (order == Order::Points)
        return member[fields.countedPoints].toScore().value_or(Score());
    return member[fields.countedScore].toScore();
}

} // namespace brivol::classification
