#include "common/names.h"

#include <QCollator>

namespace brivol {
namespace {

const QCollator& dictionary() {
    static thread_local const QCollator collator = [] {
        QCollator dictionary{QLocale(QLocale::English, QLocale::UnitedStates)};
        dictionary.setCaseSensitivity(Qt::CaseInsensitive);
        return dictionary;
    }();
    return collator;
}

} // namespace

int compareNames(QStringView a, QStringView b) {
    if (a == b)
        return 0;
    return dictionary().compare(a, b);
}

QCollatorSortKey nameKey(QStringView name) {
    return dictionary().sortKey(name.toString());
}

std::vector<std::size_t> nameRanks(std::span<const QString> names) {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const QString& name : names)
        keys.push_back(nameKey(name));
    return ranksBy(keys.size(), [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]); });
}

} // namespace brivol
