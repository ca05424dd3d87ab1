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

} // namespace brivol
