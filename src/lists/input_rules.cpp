/*
 * Filters D scores per key and again on leaving the cell, since the keys alone still admit texts
 * such as "12" or "1..".
 */
#include "lists/input_rules.h"

namespace brivol::lists {

QChar dScoreKey(QChar typed, const QString& text) {
    const QChar key = typed == u',' ? u'.' : typed;
    if ((key.isDigit() || key == u'.') && text.size() < 3)
        return key;
    return {};
}

QString dScoreAfterEdit(const QString& typed) {
    if (typed.size() == 2)
        return {};
    if (typed.size() == 3 && !(typed[1] == u'.' && typed[0] != u'.' && typed[2] != u'.'))
        return {};
    return typed;
}

} // namespace brivol::lists
