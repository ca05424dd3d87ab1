#pragma once

#include <QFrame>

namespace brivol::scoring {

/// One of the desk's three panels. A click on its surface or its labels takes no focus.
class DeskStrip : public QFrame {
    Q_OBJECT

public:
    explicit DeskStrip(const QString& name) {
        setObjectName(name);
        setFrameShape(StyledPanel);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent*) override { emit clicked(); }
};

} // namespace brivol::scoring
