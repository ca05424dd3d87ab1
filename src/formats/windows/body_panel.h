#pragma once

#include "data/workstation.h"
#include "formats/format.h"
#include "formats/windows/style_controls.h"

class QCheckBox;

namespace brivol::formats {

/// The settings of a format's body: where it starts, its rows per page, its font and its colours.
class BodyPanel : public QWidget {
    Q_OBJECT

public:
    explicit BodyPanel(Workstation& station);

    void load(const BodyDescriptor& body);
    /// The descriptor as the controls have it.
    BodyDescriptor entered() const;
    /// Whether the user has changed anything since load().
    bool isChanged() const { return entered() != m_loaded; }

signals:
    void colourChosen();

private:
    /// The colours of every other row.
    struct Stripe {
        ColourSwatch* text;
        ColourSwatch* background;
        TextSample* sample;
    };

    QWidget* makeCoordinatesGroup(Workstation& station);
    QWidget* makeFontGroup(const Workstation& station);
    Stripe makeStripe(const Workstation& station, const QString& swatchName, const QString& sampleName);
    int linesPerPage() const;
    void preview();

    BodyDescriptor m_loaded;
    MeasureBox* TxLinI = nullptr;
    MeasureBox* TxColI = nullptr;
    MeasureBox* TxMulti = nullptr;
    FontList* CbImp = nullptr;
    SizeBox* CbTam = nullptr;
    QCheckBox* ChOdd = nullptr;
    std::array<Stripe, 2> m_stripes{};
};

} // namespace brivol::formats
