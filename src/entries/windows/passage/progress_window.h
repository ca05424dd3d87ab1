#pragma once

#include "common/language.h"

#include <QFrame>

namespace brivol::entries {

/// Says, for as long as it lives, that the order of passage is being numbered again. It takes neither the
/// focus nor the activation. Make it before the work's transaction begins: it lets the windows be drawn.
class Buscar : public QFrame {
    Q_OBJECT

public:
    Buscar(Language language, QWidget* parent);
};

} // namespace brivol::entries
