#include "ranking/entry_table.h"

#include "common/names.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <limits>

namespace brivol::ranking {

ScoreKind scoreKindOf(QAnyStringView field) {
    const auto is = [&](const QString& name) {
        return field.size() == name.size() && QAnyStringView::compare(field, name, Qt::CaseInsensitive) == 0;
    };
    for (const Apparatus apparatus : allApparatus) {
        if (is(namesOf(apparatus).scoreField) || is(namesOf(apparatus).teamField))
            return ScoreKind::Apparatus;
    }
    return ScoreKind::Total;
}

Entry::FlagColumns Entry::flagColumnsOf(const Row& any) {
    return {any.indexOf(u"Conjunt"), any.indexOf(u"NoEquip"), any.indexOf(u"Club"), any.indexOf(u"Dorsal")};
}

Entry::Entry(Row stored, const FlagColumns& columns)
    : m_current(std::move(stored)), m_numberColumn(columns.number) {
    const auto valueAt = [&](int column) { return column >= 0 ? m_current[column] : Value(); };
    m_isGroup = valueAt(columns.group).toBool();
    m_countsForTeam = !valueAt(columns.noTeam).toBool();
    m_hasClub = !valueAt(columns.club).isNull();
}

int Entry::column(QAnyStringView field) const {
    // The row finds a field by a hash of its name, and throws when it has none.
    return int(&m_current[field] - &m_current[0]);
}

namespace {

// What Entry::m_scores holds for a column that is not yet parsed, or that holds no score.
constexpr std::int64_t unparsed = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t noScore = unparsed + 1;

} // namespace

std::optional<Score> Entry::storedScore(int column) const {
    if (m_scores.empty())
        m_scores.assign(m_current.names().size(), unparsed);
    std::int64_t& known = m_scores[column];
    // Both markers lie beyond the limits of readableScore(), so a parsed score equal to one of them still
    // comes out as unreadable.
    if (known == unparsed) {
        const std::optional<Score> stored = m_current[column].toScore();
        known = stored ? stored->thousandths() : noScore;
    }
    return known == noScore ? std::nullopt : std::optional(Score::fromThousandths(known));
}

std::optional<Score> Entry::score(ScoreColumn column) const {
    return readableScore(storedScore(column.index), column.kind);
}

void Entry::set(int column, Value value) {
    if (m_current[column] == value)
        return;
    if (std::ranges::find(m_stored, column, &std::pair<int, Value>::first) == m_stored.end()) {
        // A ranking changes a rank and a finals mark on each of its seven passes, and a tie-break value: room
        // for them at once spares an entry four moves of what it holds.
        constexpr std::size_t usualChanges = 16;
        if (m_stored.empty())
            m_stored.reserve(usualChanges);
        m_stored.emplace_back(column, m_current[column]);
    }
    m_current.set(column, std::move(value));
    if (!m_scores.empty())
        m_scores[column] = unparsed;
}

void Entry::clear(int column, Value empty) {
    if (!m_current[column].isEmpty())
        set(column, std::move(empty));
}

void Entry::setRank(int column, std::optional<int> place) {
    if (!place)
        return clear(column);
    // Most ranks stay as they were, and are compared before any text is made.
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), *place).ptr;
    const QLatin1StringView text(digits.data(), end);
    if (const auto* stored = std::get_if<QString>(&m_current[column].storage()); stored && *stored == text)
        return;
    set(column, QString(text));
}

bool Entry::differs() const {
    return std::ranges::any_of(m_stored,
                               [&](const auto& stored) { return m_current[stored.first] != stored.second; });
}

void Entry::addChanged(std::vector<int>& fields) const {
    for (const int column : changedColumns()) {
        if (!std::ranges::binary_search(fields, column))
            fields.insert(std::ranges::upper_bound(fields, column), column);
    }
}

std::vector<int> Entry::changedColumns() const {
    std::vector<int> columns;
    for (const auto& [column, stored] : m_stored) {
        if (m_current[column] != stored)
            columns.push_back(column);
    }
    std::ranges::sort(columns);
    return columns;
}

namespace {

/// From this many entries on, in a write of few fields, the new values go into a table of their own and one
/// statement writes them all: a row costs about two thirds as long so (9.5 against 14 microseconds on a
/// large competition), the statement of each row being left out. Each field of that statement looks its
/// value up twice in each row.
constexpr std::size_t fewestJoined = 32;
constexpr std::size_t mostJoinedFields = 8;
/// Within the engine's limit on the values of one statement.
constexpr std::size_t mostValues = 900;

void storeJoined(Database& file, const std::vector<Entry>& entries, const std::vector<int>& fields) {
    // One table of one shape serves every write, emptied before and after: a table made and dropped for each
    // write has the connection prepare its statements again, which costs as much as the join saves.
    const QString table = "temp.[changed entries]";
    QStringList columns{"[key] INTEGER PRIMARY KEY"};
    QStringList written{"[key]"};
    for (std::size_t field = 0; field < mostJoinedFields; ++field) {
        columns << "v" + QString::number(field);
        if (field < fields.size())
            written << columns.back();
    }
    file.execute("CREATE TABLE IF NOT EXISTS " + table + " (" + columns.join(", ") + ")");
    // Row by row, so that the handle's record of its writes (Database::writtenSince()) still holds: a table
    // emptied at once, with no condition, is not told of row by row.
    file.execute("DELETE FROM " + table + " WHERE 1");

    const std::size_t perRow = fields.size() + 1;
    const std::size_t rowsPerInsert = mostValues / perRow;
    const QString row = "(" + placeholders(qsizetype(perRow)) + ")";
    Params values;
    const auto insert = [&] {
        QStringList rows(qsizetype(values.size() / perRow), row);
        file.execute("INSERT INTO " + table + " (" + written.join(", ") + ") VALUES " + rows.join(", "),
                     values);
        values.clear();
    };
    for (const Entry& entry : entries) {
        if (!entry.differs())
            continue;
        values.push_back(entry.key());
        for (const int column : fields)
            values.push_back(entry[column]);
        if (values.size() == rowsPerInsert * perRow)
            insert();
    }
    if (!values.empty())
        insert();
    // A new value is compared as a bound one would be: "+" takes the affinity off the table's field, so that
    // the field of gim gives its own, and a text column holding '3' already is not written for a 3.
    const QStringList& names = entries.front().names();
    QStringList assignments;
    QStringList differences;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const QString name = quoted(names[fields[field]]);
        const QString value = "v" + QString::number(field);
        assignments << name + " = (SELECT " + value + " FROM " + table + " WHERE [key] = gim.rowid)";
        differences << "stored." + name + " IS NOT +changed." + value + " COLLATE BINARY";
    }
    file.execute("UPDATE gim SET " + assignments.join(", ") + " WHERE rowid IN (SELECT changed.[key] FROM " +
                 table + " AS changed JOIN main.gim AS stored ON stored.rowid = changed.[key] WHERE " +
                 differences.join(" OR ") + ")");
    file.execute("DELETE FROM " + table + " WHERE 1");
}

} // namespace

void storeEntries(Database& file, const std::vector<Entry>& entries,
                  const std::function<void(std::size_t)>& stored) {
    std::vector<int> fields;
    for (const Entry& entry : entries)
        entry.addChanged(fields);
    if (fields.empty())
        return;
    // Inside the transaction that read them the rows are still there; a row that holds these values already
    // is left untouched.
    const std::size_t changed = std::ranges::count_if(entries, &Entry::differs);
    if (changed >= fewestJoined && fields.size() <= mostJoinedFields) {
        storeJoined(file, entries, fields);
        if (stored) {
            for (std::size_t index = 0; index < entries.size(); ++index)
                stored(index);
        }
        return;
    }
    const QStringList& names = entries.front().names();
    // Each value is bound once, by its number, for both the assignment and the comparison.
    QStringList assignments;
    QStringList differences;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const QString name = quoted(names[fields[field]]);
        const QString value = "?" + QString::number(field + 1);
        assignments << name + " = " + value;
        differences << name + " IS NOT " + value + " COLLATE BINARY";
    }
    const QString sql = "UPDATE gim SET " + assignments.join(", ") + " WHERE rowid = ?" +
                        QString::number(fields.size() + 1) + " AND (" + differences.join(" OR ") + ")";
    Params values(fields.size() + 1);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (entry.differs()) {
            for (std::size_t field = 0; field < fields.size(); ++field)
                values[field] = entry[fields[field]];
            values[fields.size()] = entry.key();
            file.execute(sql, values);
        }
        if (stored)
            stored(index);
    }
}

bool isConsultation(Database& file) {
    return !file.hasField("gim", "NoEquip");
}

QStringList apparatusFields(QString ApparatusNames::*field) {
    QStringList fields;
    for (const Apparatus apparatus : allApparatus)
        fields << namesOf(apparatus).*field;
    return fields;
}

namespace {

QString entriesQuery(Database& file, QStringList fields, const Condition& where) {
    fields << "Categoria" << rowKeyField;
    if (!isConsultation(file))
        fields += {"Dorsal", "Conjunt", "NoEquip"};
    return "SELECT " + fields.join(", ") + " FROM gim WHERE " + where.sql + " ORDER BY RowKey";
}

Entry::FlagColumns flagColumnsOf(const Rows& rows) {
    return rows.empty() ? Entry::FlagColumns{-1, -1, -1, -1} : Entry::flagColumnsOf(rows.front());
}

} // namespace

std::vector<Entry> readEntries(Database& file, QStringList fields, const Condition& where) {
    Rows rows = file.query(entriesQuery(file, std::move(fields), where), where.params);
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    const Entry::FlagColumns columns = flagColumnsOf(rows);
    for (Row& row : rows)
        entries.emplace_back(std::move(row), columns);
    return entries;
}

EntriesAgain readEntriesAgain(Database& file, QStringList fields, const Condition& where,
                              std::vector<Entry>& earlier, std::vector<RowImage>* images) {
    EntriesAgain again;
    again.reused.assign(earlier.size(), false);
    const QString sql = entriesQuery(file, std::move(fields), where);
    std::vector<const Row*> rows;
    rows.reserve(earlier.size());
    for (const Entry& entry : earlier) {
        // Only what the file held can stand for what it holds.
        if (entry.differs()) {
            rows.clear();
            break;
        }
        rows.push_back(&entry.row());
    }
    RowsAgain read = images ? file.queryAgain(sql, where.params, rows,
                                              rows.empty() ? std::span<const RowImage>() : *images)
                            : file.queryAgain(sql, where.params, rows);
    again.entries.reserve(read.earlierOf.size());
    const Entry::FlagColumns columns = flagColumnsOf(read.rows);
    auto next = read.rows.begin();
    for (std::size_t index = 0; index < read.earlierOf.size(); ++index) {
        const std::ptrdiff_t same = read.earlierOf[index];
        if (same >= 0) {
            again.entries.push_back(std::move(earlier[same]));
            again.reused[same] = true;
            // An image left empty is the earlier one's.
            if (images && read.images[index].cells.empty() && std::size_t(same) < images->size())
                read.images[index] = std::move((*images)[same]);
        } else {
            again.fresh.push_back(again.entries.size());
            again.entries.emplace_back(std::move(*next++), columns);
        }
    }
    if (images)
        *images = std::move(read.images);
    return again;
}

std::vector<EntryList> groupedBy(const EntryList& entries, QAnyStringView field) {
    // Collating is slow, and a large competition has thousands of clubs: each spelling is ranked once.
    Spellings spellings;
    std::vector<std::size_t> spellingOf;
    spellingOf.reserve(entries.size());
    for (const Entry* entry : entries)
        spellingOf.push_back(spellings.add((*entry)[field].toText()));
    const std::vector<std::size_t> ranks = nameRanks(spellings.all());
    return groupedByRank(entries, ranks.size(),
                         [&](std::size_t position) { return ranks[spellingOf[position]]; });
}

std::vector<EntryList> groupedByRank(const EntryList& entries, std::size_t ranks,
                                     const std::function<std::size_t(std::size_t position)>& rankOf) {
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> groupOfRank(ranks, none);
    std::vector<EntryList> groups;
    for (std::size_t position = 0; position < entries.size(); ++position) {
        std::size_t& group = groupOfRank[rankOf(position)];
        if (group == none) {
            group = groups.size();
            groups.emplace_back();
        }
        groups[group].push_back(entries[position]);
    }
    return groups;
}

std::vector<EntryList> listsOf(std::vector<Entry>& entries, bool perCategory) {
    EntryList all;
    for (Entry& entry : entries)
        all.push_back(&entry);
    return perCategory ? groupedBy(all, u"Categoria") : std::vector<EntryList>{all};
}

EntryList ofKind(EntryList entries, bool groups) {
    std::erase_if(entries, [&](const Entry* entry) { return entry->isGroup() != groups; });
    return entries;
}

} // namespace brivol::ranking
