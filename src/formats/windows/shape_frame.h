#pragma once

#include "data/workstation.h"
#include "formats/format.h"
#include "formats/windows/style_controls.h"

#include <QGroupBox>

class QCheckBox;

namespace brivol::formats {

/// The element editor's frame for how a line or a box looks.
class ShapeFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit ShapeFrame(const Workstation& station);

    /// Shows the look of `element` on a line, or else on a box.
    void load(const Element& element, bool isLine);
    void applyTo(Element& element) const;
    bool isVerticalLine() const;

signals:
    /// The user has turned the line, or given or taken the box's shadow.
    void shapeChanged();

private:
    void preview();

    const Workstation& m_station;
    bool m_isLine = false;
    QComboBox* TxGruix;
    QCheckBox* ChSombra;
    ColourSwatch* SpRFont;
    ColourSwatch* SpRFons;
    ColourSwatch* SpRBorde;
    QLabel* Quadre;
};

} // namespace brivol::formats
