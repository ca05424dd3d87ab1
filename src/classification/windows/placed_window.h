#pragma once

#include "ui/window.h"

namespace brivol::classification {

/// A child of the main window that opens where it was last closed, and deletes itself when it closes.
/// Add it to the main window's area, and show it.
class PlacedWindow : public ui::ChildWindow {
    Q_OBJECT

public:
    /// Moves as near to `wanted` as leaves a piece of its top inside the area, to take hold of it again.
    void moveWithinReach(QPoint wanted);

signals:
    void closed();

protected:
    /// The settings keep its edges under `positionWord`. One that they lack is that of `designedTwips`.
    PlacedWindow(ui::Desktop& desktop, const QString& name, const QString& positionWord,
                 QPoint designedTwips);

    void showEvent(QShowEvent* event) override;
    bool mayClose() override;

private:
    QString m_leftKey;
    QString m_topKey;
    QPoint m_designedTwips;
    bool m_placed = false;
};

} // namespace brivol::classification
