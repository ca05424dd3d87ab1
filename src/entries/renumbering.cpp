/*
 * Gives the entries new numbers and carries these over to the sheets in `Rot`; apart from that,
 * numbers the positions of `Rot` from 1. renumberEntries computes all numbers first, then hands
 * each entry with its number to both SheetNumbers and a NumberWriter. The sheets follow only when
 * SheetNumbers has every entry, as its answers depend on the full set. NumberWriter holds rows
 * back, so each one needs a flush before the commit, or its last rows are not written.
 */
#include "entries/renumbering.h"

#include "common/names.h"
#include "entries/entry.h"

#include <map>
#include <unordered_map>

namespace brivol::entries {
namespace {

// For the other orders the block is NULL, and the numbers run on without gaps.
const char* blockField(ListOrder order) {
    switch (order) {
    case ListOrder::Category: return "Categoria";
    case ListOrder::Club: return "Club";
    case ListOrder::Group: return "Grup";
    default: return "NULL";
    }
}

/// The entries in the order in which they are numbered, with only what that needs of them.
Rows entriesToNumber(Database& competition, ListOrder order) {
    const QString keys = order == ListOrder::Total    ? "score(Total) DESC"
                         : order == ListOrder::Number ? sortKeys(ListOrder::Name)
                                                      : sortKeys(order);
    // Entries without a name are not read and keep the number they have. RowKey settles ties, so
    // the same data gives the same numbers.
    return competition.query(QString("SELECT RowKey, Dorsal, Cognoms, %1 AS Block FROM gim "
                                     "WHERE length(Cognoms) > 0 ORDER BY %2, RowKey")
                                 .arg(blockField(order), keys));
}

std::vector<int> newNumbers(const Rows& entries) {
    std::vector<int> numbers;
    int last = firstNumber - 1;
    QString block;
    for (const Row& entry : entries) {
        const QString own = entry["Block"].toText();
        // An entry without a block counts on and leaves `block` as it is, so the block can
        // continue after it.
        if (own.isEmpty() || sameName(own, block)) {
            ++last;
        } else {
            block = own;
            // A new block starts at the next full ten: after 17 comes 20, and after 20 comes 30.
            // The numbers only rise, so no two entries share one.
            last = (last / 10 + 1) * 10;
        }
        numbers.push_back(last);
    }
    return numbers;
}

/// Writes numbers into one field of many rows. A statement costs more than a row does, so each takes several.
class NumberWriter {
public:
    NumberWriter(Database& competition, const char* table, const char* field)
        : m_competition(competition), m_table(table), m_field(field) {}

    /// `row` holds the field and the row key.
    void set(const Row& row, int number) {
        if (row[m_field] == Value(number))
            return;
        m_keysAndNumbers.insert(m_keysAndNumbers.end(), {row.key(), number});
        if (m_keysAndNumbers.size() == 2 * rowsPerStatement)
            flush();
    }

    void flush() {
        if (m_keysAndNumbers.empty())
            return;
        // The text depends only on how many values there are, so it is built once per size. For 70
        // changed rows, two statements of 64 values share one text, and one of 12 has its own.
        QString& sql = m_statements[m_keysAndNumbers.size()];
        if (sql.isEmpty())
            sql = statement(m_keysAndNumbers.size());
        m_competition.execute(sql, m_keysAndNumbers);
        m_keysAndNumbers.clear();
    }

private:
    static constexpr std::size_t rowsPerStatement = 32;

    QString statement(std::size_t values) const {
        QStringList cases;
        QStringList keys;
        // Odd parameters are keys, even ones numbers. Two rows give CASE RowKey WHEN ?1 THEN ?2
        // WHEN ?3 THEN ?4 END, limited to keys ?1 and ?3; without that limit, CASE would set the
        // field of all other rows to NULL.
        for (std::size_t key = 1; key < values; key += 2) {
            cases << QString("WHEN ?%1 THEN ?%2").arg(key).arg(key + 1);
            keys << QString("?%1").arg(key);
        }
        return QString("UPDATE %1 SET %2 = CASE RowKey %3 END WHERE RowKey IN (%4)")
            .arg(m_table, m_field, cases.join(' '), keys.join(','));
    }

    Database& m_competition;
    const char* m_table;
    const char* m_field;
    Params m_keysAndNumbers;
    std::map<std::size_t, QString> m_statements;
};

/// Tells which new number a score sheet takes.
class SheetNumbers {
public:
    void add(const Row& entry, int number) {
        const QString name = entry["Cognoms"].toText();
        if (const int old = entry["Dorsal"].toInt(); old != 0)
            m_byOldNumber[old].push_back({name, number});
        else
            m_unnumbered.try_emplace(name, number);
        // The numbers arrive in rising order, so the last is the highest. With 45 here, a sheet
        // numbered 12 that is nobody's becomes 57, beyond every new number.
        m_highest = number;
    }

    int numberOf(int oldNumber, const QString& name) {
        if (const auto holders = m_byOldNumber.find(oldNumber); holders != m_byOldNumber.end()) {
            // Several entries may have had the same number; the name then decides, and if none
            // fits, the first takes the sheet.
            const auto own = std::ranges::find(holders->second, name, &Holder::name);
            return own == holders->second.end() ? holders->second.front().number : own->number;
        }
        // Reached only when no entry had the old number: the sheet may belong to one that had none
        // until now.
        if (const auto namesake = m_unnumbered.find(name); namesake != m_unnumbered.end())
            return namesake->second;
        // The sheet is nobody's, and must not pass to whoever gets its number now.
        return oldNumber >= firstNumber ? oldNumber + m_highest : oldNumber;
    }

private:
    struct Holder {
        QString name;
        int number;
    };

    std::unordered_map<int, std::vector<Holder>> m_byOldNumber;
    std::map<QString, int, NameLess> m_unnumbered;
    int m_highest = 0;
};

} // namespace

void renumberEntries(Database& competition, ListOrder order) {
    Transaction write(competition);
    const Rows entries = entriesToNumber(competition, order);
    const std::vector<int> numbers = newNumbers(entries);

    SheetNumbers sheetNumbers;
    NumberWriter Dorsal(competition, "gim", "Dorsal");
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Reads the old number from the row fetched before any writing.
        sheetNumbers.add(entries[index], numbers[index]);
        Dorsal.set(entries[index], numbers[index]);
    }
    Dorsal.flush();

    NumberWriter Num(competition, "Rot", "Num");
    for (const Row& sheet : competition.query("SELECT RowKey, Num, Nom FROM Rot")) {
        // A sheet without a number that matches no unnumbered entry gives 0, and is left as it is.
        if (const int number = sheetNumbers.numberOf(sheet["Num"].toInt(), sheet["Nom"].toText());
            number != 0)
            Num.set(sheet, number);
    }
    Num.flush();
    write.commit();
}

void RecalcularOrdredePas(Database& competition, PassageOrder order) {
    Transaction write(competition);
    NumberWriter OrdrePas(competition, "Rot", "OrdrePas");
    int position = 0;
    // By position, 2, 5, 5 become 1, 2, 3, with RowKey settling the tie. Otherwise the rows are
    // first gathered by subdivision and rotation, and the old position counts only within these.
    const QString sql =
        order == PassageOrder::Position
            ? "SELECT RowKey, OrdrePas FROM Rot ORDER BY OrdrePas, RowKey"
            : "SELECT RowKey, OrdrePas FROM Rot ORDER BY Subdivisio, Rotacio, OrdrePas, RowKey";
    for (const Row& sheet : competition.query(sql))
        OrdrePas.set(sheet, ++position);
    OrdrePas.flush();
    write.commit();
}

} // namespace brivol::entries
