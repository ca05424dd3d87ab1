#include "common/names.h"

#include <QCollator>
#include <QHash>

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
    // A timer ranks the same clubs and categories at every tick: each spelling's key is made once. A key is
    // shared, not copied.
    static thread_local QHash<QString, QCollatorSortKey> known;
    constexpr qsizetype mostKnown = 1 << 16;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const QString& name : names) {
        auto found = known.constFind(name);
        if (found == known.constEnd()) {
            if (known.size() >= mostKnown)
                known.clear();
            found = known.insert(name, nameKey(name));
        }
        keys.push_back(*found);
    }
    return ranksBy(keys.size(), [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]); });
}

} // namespace brivol
