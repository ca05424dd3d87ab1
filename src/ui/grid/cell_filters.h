#pragma once

// Filters for GridColumn::filter.

#include <QString>

namespace brivol::ui {

inline QChar withoutApostrophe(QChar typed, const QString&) {
    return typed == u'\'' ? QChar() : typed;
}

/// Digits, and one point that does not come first. A comma becomes the point.
inline QChar decimalCharacter(QChar typed, const QString& text) {
    if (typed == u'.' || typed == u',')
        return text.isEmpty() || text.contains(u'.') ? QChar() : QChar(u'.');
    return typed >= u'0' && typed <= u'9' ? typed : QChar();
}

} // namespace brivol::ui
