#pragma once

#include "data/workstation.h"
#include "formats/format.h"
#include "formats/windows/style_controls.h"

#include <QGroupBox>

class QCheckBox;

namespace brivol::formats {

/// The element editor's frame for how a text looks.
class FontFrame : public QGroupBox {
    Q_OBJECT

public:
    /// `body` is given for a text of the body, which has its font and colours and cannot choose its own.
    FontFrame(const Workstation& station, const std::optional<BodyDescriptor>& body);

    void load(const Element& element);
    void applyTo(Element& element) const;

private:
    void layOut(const Workstation& station);
    void preview();

    const std::optional<BodyDescriptor> m_body;
    FontList* CbImp;
    SizeBox* CbTam;
    QComboBox* CbAliniacio;
    QCheckBox* ChNeg;
    QCheckBox* ChCur;
    QCheckBox* ChSub;
    QCheckBox* ChMulti;
    ColourSwatch* SpCFont;
    TextSample* SpGim;
    TextSample* SpGim2;
};

} // namespace brivol::formats
