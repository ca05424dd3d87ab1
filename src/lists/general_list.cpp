/*
 * Builds and runs the queries behind the general lists, and derives from them the printed
 * listings, counts, narrowing values and the search by typed text. readList and readKeys share
 * readFields, so both apply the same conditions and order. A count or the narrowing values can
 * come from the database or from rows already read, which saves a query. Printing captures a copy
 * of the list's state and reads the rows only when asked. Finder works on its own copy of names
 * and codes, so it must be built again when the rows change.
 */
#include "lists/general_list.h"
#include "common/text.h"

#include "common/names.h"

namespace brivol::lists {
namespace {

bool isPicture(const QString& field) {
    return field.compare("Fotos", Qt::CaseInsensitive) == 0 ||
           field.compare("Logo", Qt::CaseInsensitive) == 0;
}

/// The other disciplines' flags, which a person's or a club's row keeps after its picture.
bool isOtherDiscipline(const QString& field) {
    return QStringList{"Mas", "Fem", "Tra", "Air"}.contains(field, Qt::CaseInsensitive);
}

// Pictures are read one row at a time, by whoever shows or prints them. A field stored after a picture is
// reached only through the picture's pages, so a record list leaves out the flags that it never shows.
QString shownFields(Database& general, ListKind kind) {
    // Fields are taken from the database and not from a fixed list, so a column added to the table
    // appears by itself.
    QStringList fields;
    for (const QString& field : general.fieldsOf(tableOf(kind))) {
        if (!isPicture(field) && !(isRecordList(kind) && isOtherDiscipline(field)))
            fields << quoted(field);
    }
    // An empty field list would make a malformed SELECT, so it is reported as an error that names
    // the table and the database.
    if (fields.isEmpty())
        throw DatabaseError(DatabaseError::Kind::NoSuchField, tableOf(kind), general.path());
    return fields.join(", ");
}

/// Rit <> 0, in the form that an index on the flag serves: a person's flag is stored after the photo, and a
/// scan that reads it reads the photo's pages too.
const QString ownDiscipline = "(Rit < 0 OR Rit > 0)";

// The terms are joined with AND, so a term that contains OR needs its own parentheses. The
// parameters must stand in the order of the question marks in the terms.
struct Condition {
    QStringList terms;
    Params params;
};

// The rows of the whole list of this discipline, before any narrowing.
Condition listCondition(ListKind kind, const QString& TextCap) {
    Condition condition;
    if (hasDisciplineFlag(kind))
        condition.terms << ownDiscipline;
    const QString name = quoted(nameFieldOf(kind));
    // Leaves out the placeholder row, in every kind but the three of persons. The NULL test is
    // needed because NULL <> ? is not true in SQL, and rows without a name would vanish from the
    // list.
    if (kind != ListKind::Gimnastes && kind != ListKind::Jutges && kind != ListKind::Entrenadors) {
        condition.terms << "(" + name + " IS NULL OR " + name + " <> ?)";
        condition.params.push_back(TextCap);
    }
    // Only federations that belong to no other are listed; the territorial ones are read by
    // readTerritorials.
    if (kind == ListKind::Federacions)
        condition.terms << "IFNULL(Ter, '') = ''";
    return condition;
}

// Each order ends in RowKey, so rows with equal names keep a fixed order from one read to the
// next.
QString orderOf(const GeneralList& list) {
    const QString name = quoted(nameFieldOf(list.kind));
    if (list.kind == ListKind::CategoriesGim)
        return "Grup, " + name + ", RowKey"; // A group is stored as -1, so the groups come first.
    const auto orders = ordersOf(list.kind);
    if (orders.empty())
        return name + ", RowKey";
    // An order out of range falls to the nearest valid one: with three orders, 7 becomes 2 and -1
    // becomes 0. The empty case must be dealt with before, as the upper bound would then be below
    // the lower.
    const int order = std::clamp(list.order, 0, int(orders.size()) - 1);
    return quoted(orders[order].field) + ", " + name + ", RowKey";
}

QString where(const Condition& condition) {
    return condition.terms.isEmpty() ? QString() : " WHERE " + condition.terms.join(" AND ");
}

Rows readFields(Database& general, const GeneralList& list, const QString& TextCap, const QString& fields) {
    Condition condition;
    // A narrowed list is read without the index on the flag: the narrowing comes first, so that a row that it
    // leaves out is not read as far as the flag, after its photo.
    if (const auto field = selectionFieldOf(list.kind); field && list.selection) {
        // The selection's term and parameter both go in first, ahead of those of the whole list,
        // so that each value meets its own question mark.
        condition.terms << quoted(*field) + " = ?";
        condition.params.push_back(*list.selection);
    }
    const Condition whole = listCondition(list.kind, TextCap);
    condition.terms << whole.terms;
    condition.params.insert(condition.params.end(), whole.params.begin(), whole.params.end());
    return general.query("SELECT " + fields + " FROM " + quoted(tableOf(list.kind)) + where(condition) +
                             " ORDER BY " + orderOf(list),
                         condition.params);
}

// Empty text is no number, so Finder looks it up among the names.
bool isNumber(const QString& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

} // namespace

GeneralList startList(ListKind kind, Language language) {
    GeneralList list;
    list.kind = kind;
    list.caption = windowCaption(kind, language);
    if (isRecordList(kind)) {
        // front() relies on each record list having at least one order; the first is the one that
        // a new list starts with.
        list.orderCaption = ordersOf(kind).front().caption.in(language);
        list.selectionCaption = text(language, allChoiceOf(kind));
    }
    return list;
}

Rows readList(Database& general, const GeneralList& list, const QString& TextCap) {
    return readFields(general, list, TextCap, shownFields(general, list.kind));
}

// Reads the keys alone, in the order of readList, so a key's position is also its row's position
// as long as the data has not changed between the two reads.
std::vector<RowKey> readKeys(Database& general, const GeneralList& list, const QString& TextCap) {
    std::vector<RowKey> keys;
    for (const Row& row : readFields(general, list, TextCap, "RowKey"))
        keys.push_back(row.key());
    return keys;
}

printing::GeneralListing printable(const GeneralList& list, const QString& TextCap) {
    // The document kind is found by offset, so the general documents must follow GeneralGim in the
    // same order as the values of ListKind. The function in `rows` holds copies, so it stays valid
    // when the list shown changes or goes.
    return {.kind = DocumentKind(int(DocumentKind::GeneralGim) + int(list.kind)),
            .caption = list.caption,
            .orderCaption = list.orderCaption,
            .selectionCaption = list.selectionCaption,
            .count = list.count,
            .selectedCount = list.selectedCount,
            .chosen = int(list.selectedKeys.size()),
            .photoTable = isRecordList(list.kind) ? tableOf(list.kind) : QString(),
            .rows = [list, TextCap](Database& general, bool onlyChosen) {
                return readChosenRows(general, list, TextCap, onlyChosen);
            }};
}

Rows readChosenRows(Database& general, const GeneralList& list, const QString& TextCap, bool onlyChosen) {
    Rows rows = readList(general, list, TextCap);
    // With nothing chosen, asking for only the chosen rows gives the whole list.
    if (!onlyChosen || list.selectedKeys.empty())
        return rows;
    const std::set<RowKey> chosen(list.selectedKeys.begin(), list.selectedKeys.end());
    // Erasing from the list read keeps its order, whatever the order in which the keys were
    // chosen.
    std::erase_if(rows, [&](const Row& row) { return !chosen.contains(row.key()); });
    return rows;
}

QStringList selectionValues(Database& general, ListKind kind) {
    const auto field = selectionFieldOf(kind);
    if (!field)
        return {};
    const QString name = quoted(*field);
    // The values come from all of this discipline's rows, not from a narrowed list, so the user
    // can go from one value straight to another.
    return general.queryTexts("SELECT DISTINCT " + name + " FROM " + quoted(tableOf(kind)) + " WHERE " +
                              ownDiscipline + " AND " + name + " IS NOT NULL AND TRIM(" + name +
                              ") <> '' ORDER BY " + name);
}

ListCount countList(Database& general, ListKind kind, const QString& TextCap) {
    if (!isRecordList(kind))
        return {};
    const Condition condition = listCondition(kind, TextCap);
    // An aggregate without GROUP BY returns one row even for an empty table, so the result can be
    // dereferenced.
    const Row row = *general.queryRow(
        "SELECT COUNT(*), MAX(licencia) FROM " + quoted(tableOf(kind)) + where(condition), condition.params);
    return {row[0].toInt(), row[1].toInt64()};
}

ListCount countOf(const Rows& whole, ListKind kind) {
    if (!isRecordList(kind))
        return {};
    // Rows with codes 12, 40 and 7 give a count of 3 and a last code of 40. `whole` must be the
    // list before narrowing, or both would describe only a part.
    ListCount count{int(whole.size()), 0};
    for (const Row& row : whole)
        count.lastCode = std::max(count.lastCode, row.valueOrNull("licencia").toInt64());
    return count;
}

QStringList selectionValuesOf(const Rows& whole, ListKind kind) {
    const auto field = selectionFieldOf(kind);
    if (!field)
        return {};
    // The set sorts the values and merges those that NameLess holds equal, keeping the first one
    // met.
    std::set<QString, NameLess> values;
    for (const Row& row : whole) {
        // Trimming only tests for blanks; the value goes in as stored, because readFields compares
        // it with the stored field.
        if (const QString value = row.valueOrNull(*field).toText(); !value.trimmed().isEmpty())
            values.insert(value);
    }
    return {values.begin(), values.end()};
}

Rows readTerritorials(Database& general, const QString& abre) {
    return general.query("SELECT Selec, Federacio, abre, Ter, RowKey FROM Federacio WHERE Ter = ? "
                         "ORDER BY Federacio, RowKey",
                         {abre});
}

printing::GeneralListing printableTerritorials(const QString& abre, const QString& caption,
                                               std::vector<RowKey> chosen, int count) {
    // Members are initialised in the order written, so the size of `chosen` is taken before the
    // vector is moved into the function below.
    return {.kind = DocumentKind::GeneralFed,
            .caption = caption,
            .count = count,
            .chosen = int(chosen.size()),
            .territory = true,
            .rows = [abre, chosen = std::move(chosen)](Database& general, bool onlyChosen) {
                Rows rows = readTerritorials(general, abre);
                if (onlyChosen && !chosen.empty())
                    std::erase_if(rows,
                                  [&](const Row& row) { return std::ranges::count(chosen, row.key()) == 0; });
                return rows;
            }};
}

Finder::Finder(const Rows& rows, ListKind kind) {
    const QString nameField = nameFieldOf(kind);
    m_names.reserve(rows.size());
    for (const Row& row : rows)
        m_names.push_back({row.valueOrNull(nameField).toText().toLower(), row.key()});
    // Every list but the categories' comes in name order; those put their groups first.
    if (kind == ListKind::CategoriesGim) {
        // The sort is stable, so among equal names find() returns the one that comes first in the
        // list.
        std::ranges::stable_sort(
            m_names, [](const Entry& a, const Entry& b) { return compareNames(a.text, b.text) < 0; });
    }

    if (!isRecordList(kind))
        return;
    std::vector<std::pair<qint64, RowKey>> codes;
    for (const Row& row : rows) {
        // A row without a code can be found only by its name.
        if (const Value& code = row.valueOrNull("licencia"); !code.isNull())
            codes.emplace_back(code.toInt64(), row.key());
    }
    // Sorted as numbers before they become text, so 12 comes before 100 and typing "1" finds 12;
    // sorted as text, 100 would come first.
    std::ranges::stable_sort(codes, {}, &std::pair<qint64, RowKey>::first);
    for (const auto& [code, key] : codes)
        m_codes.push_back({QString::number(code), key});
}

std::optional<RowKey> Finder::find(const QString& typed) const {
    const QString text = typed.trimmed().toLower();
    // Digits search the codes alone, with no second try among the names; a list without codes
    // searches its names for digits too.
    const std::vector<Entry>& entries = isNumber(text) && !m_codes.empty() ? m_codes : m_names;
    for (const Entry& entry : entries) {
        // The first entry that begins with the text wins: among 7, 120 and 1200, "12" finds 120.
        // Empty text matches the first name, and with no entries nothing is found.
        if (entry.text.startsWith(text))
            return entry.key;
    }
    return std::nullopt;
}

} // namespace brivol::lists
