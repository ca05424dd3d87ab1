#include "common/names.h"

#include <QCollator>

namespace brivol {

int compareNames(QStringView a, QStringView b) {
    if (a == b)
        return 0;
    static thread_local const QCollator collator = [] {
        QCollator dictionary{QLocale(QLocale::English, QLocale::UnitedStates)};
        dictionary.setCaseSensitivity(Qt::CaseInsensitive);
        return dictionary;
    }();
    return collator.compare(a, b);
}

} // namespace brivol
