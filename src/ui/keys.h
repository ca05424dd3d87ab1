#pragma once

#include <QKeyEvent>

namespace brivol::ui {

/// Either of the two Enter keys.
inline bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

/// Backspace or Delete.
inline bool isErasing(const QKeyEvent& key) {
    return key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
}

} // namespace brivol::ui
