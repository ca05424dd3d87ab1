#pragma once

#include "classification/live_classification.h"
#include "classification/windows/placed_window.h"

#include <QFrame>

class QLabel;

namespace brivol::classification {

/// The band that takes the place of a classification window's title bar: its apparatus, the selection and
/// the cross that closes it. Dragging it moves the window.
class HeaderBar : public QFrame {
public:
    HeaderBar(Workstation& station, const Subject& subject, PlacedWindow& window);

    /// Shows the shared selection and team sizes, and the apparatus that `list` is of.
    void display(const LiveClassification& list);
    /// Puts the six pictures over their columns, which end `right` pixels short of the bar's end.
    void alignPictures(int right);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel& label(const QString& name) const;
    void showApparatus(Apparatus apparatus, std::optional<int> composition);
    void showTeamSizes();

    Workstation& m_station;
    PlacedWindow& m_window;
    QWidget* m_tail; ///< What follows the pictures.
    QWidget* m_teamSizes = nullptr;
    QPoint m_grip; ///< From the window's corner to the pointer, while it is dragged.
};

} // namespace brivol::classification
