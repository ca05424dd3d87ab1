#include "entries/renumbering.h"

#include "common/names.h"
#include "entries/entry.h"

#include <map>
#include <unordered_map>

namespace brivol::entries {
namespace {

const char* blockField(ListOrder order) {
    switch (order) {
    case ListOrder::Category: return "Categoria";
    case ListOrder::Club: return "Club";
    case ListOrder::Group: return "Grup";
    default: return nullptr;
    }
}

std::vector<int> newNumbers(const Rows& entries, const char* blockField) {
    std::vector<int> numbers;
    int last = firstNumber - 1;
    QString block;
    for (const Row& entry : entries) {
        const QString own = blockField ? entry[blockField].toText() : QString();
        if (own.isEmpty() || sameName(own, block)) {
            ++last;
        } else {
            block = own;
            last = (last / 10 + 1) * 10;
        }
        numbers.push_back(last);
    }
    return numbers;
}

/// Tells which new number a score sheet takes.
class SheetNumbers {
public:
    void add(const Row& entry, int number) {
        const QString name = entry["Cognoms"].toText();
        if (const int old = entry["Dorsal"].toInt(); old != 0)
            m_byOldNumber[old].push_back({name, number});
        else
            m_unnumbered.try_emplace(name, number);
        m_highest = number;
    }

    int numberOf(int oldNumber, const QString& name) {
        if (const auto holders = m_byOldNumber.find(oldNumber); holders != m_byOldNumber.end()) {
            const auto own = std::ranges::find(holders->second, name, &Holder::name);
            return own == holders->second.end() ? holders->second.front().number : own->number;
        }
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
    const Rows entries = listEntries(competition, order == ListOrder::Number ? ListOrder::Name : order);
    const std::vector<int> numbers = newNumbers(entries, blockField(order));

    SheetNumbers sheetNumbers;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Row& entry = entries[index];
        sheetNumbers.add(entry, numbers[index]);
        if (entry["Dorsal"] != Value(numbers[index]))
            competition.execute("UPDATE gim SET Dorsal = ? WHERE RowKey = ?", {numbers[index], entry.key()});
    }
    for (const Row& sheet : competition.query("SELECT RowKey, Num, Nom FROM Rot")) {
        const int old = sheet["Num"].toInt();
        if (const int number = sheetNumbers.numberOf(old, sheet["Nom"].toText()); number != old)
            competition.execute("UPDATE Rot SET Num = ? WHERE RowKey = ?", {number, sheet.key()});
    }
    write.commit();
}

void RecalcularOrdredePas(Database& competition) {
    Transaction write(competition);
    int position = 0;
    for (const Row& sheet : competition.query("SELECT RowKey, OrdrePas FROM Rot ORDER BY OrdrePas, RowKey")) {
        if (sheet["OrdrePas"] != Value(++position))
            competition.execute("UPDATE Rot SET OrdrePas = ? WHERE RowKey = ?", {position, sheet.key()});
    }
    write.commit();
}

} // namespace brivol::entries
