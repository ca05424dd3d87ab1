/*
 * Edits the look of a line or a box with one set of controls, whose meaning depends on m_isLine.
 * load() sets that flag first, then fills the controls from an element, and applyTo() writes them
 * back. preview() draws its sample by running applyTo() on a blank element, so the sample and the
 * stored result follow the same rules.
 */
#include "formats/windows/shape_frame.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QPainter>

namespace brivol::formats {
namespace {

constexpr QSize sampleSize(170, 100);

QPixmap sampleOf(const Element& shape, bool isLine) {
    QPixmap sample(sampleSize);
    sample.fill(Qt::white);
    QPainter painter(&sample);
    painter.setPen(QColor(shape.CFont1.rgb()));
    // The margins leave an area of 120 by 60 pixels in the 170 by 100 sample, from x 25 to 144 and
    // from y 20 to 79.
    const QRect area = sample.rect().adjusted(25, 20, -25, -20);
    if (!isLine) {
        // The shadow is painted first, 4 pixels to the right and down, so that the box covers all
        // of it but a strip along its right and bottom edges.
        if (shape.Sombrejat)
            painter.fillRect(area.translated(4, 4), QColor(shape.CFont2.rgb()));
        painter.setBrush(QColor(shape.CFons1.rgb()));
        painter.drawRect(area);
    } else if (shape.Sombrejat) {
        // For a line Sombrejat means vertical, not shaded. This one runs down the middle of the
        // area, from y 20 to 79.
        painter.drawLine(area.center().x(), area.top(), area.center().x(), area.bottom());
    } else {
        painter.drawLine(area.left(), area.center().y(), area.right(), area.center().y());
    }
    return sample;
}

} // namespace

// The station is kept as a reference, because load() still takes captions from it, and must
// outlive the frame.
ShapeFrame::ShapeFrame(const Workstation& station)
    : m_station(station), TxGruix(makeChoiceList("TxGruix", {"0", "1", "2", "3", "4", "5"})),
      ChSombra(ui::makeCheckBox("ChSombra", {}, [this] { emit shapeChanged(); })),
      SpRFont(new ColourSwatch("SpRFont", {})),
      SpRFons(new ColourSwatch("SpRFons", station.text(Text::BackgroundColour))),
      SpRBorde(new ColourSwatch("SpRBorde", station.text(Text::ShadowColourTip))),
      Quadre(ui::makeLabel("Quadre")) {
    setObjectName("FrRequadre");
    Quadre->setFrameShape(QFrame::StyledPanel);
    // The frame listens to its own signal, so the sample is redrawn by the same event that tells
    // the editor.
    connect(this, &ShapeFrame::shapeChanged, this, &ShapeFrame::preview);

    auto* thickness = new QHBoxLayout;
    thickness->addWidget(ui::makeLabel("LbGruix", station.text(Text::ThicknessLabel), TxGruix));
    thickness->addWidget(TxGruix);
    thickness->addStretch();
    auto* colours = new QHBoxLayout;
    colours->addWidget(Quadre);
    for (ColourSwatch* swatch : {SpRFont, SpRFons, SpRBorde}) {
        connect(swatch, &ColourSwatch::chosen, this, &ShapeFrame::preview);
        colours->addWidget(swatch);
    }
    colours->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addLayout(thickness);
    column->addWidget(ChSombra);
    column->addLayout(colours);
    column->addStretch();
}

void ShapeFrame::load(const Element& element, bool isLine) {
    m_isLine = isLine;
    setTitle(m_station.text(Text::Format) + u' ' + m_station.text(isLine ? Text::LineElement : Text::Square));
    // The items run from 0 to 5, so an index is the thickness itself. A stored 7 is shown as 5 and
    // a stored -1 as 0.
    TxGruix->setCurrentIndex(std::clamp(element.GrosLinia, 0, TxGruix->count() - 1));
    ChSombra->setText(m_station.text(isLine ? Text::VerticalLineOption : Text::ShadeOption));
    ChSombra->setChecked(element.Sombrejat);
    SpRFont->setToolTip(m_station.text(isLine ? Text::LineColourTip : Text::BorderColourTip));
    SpRFont->setColour(element.CFont1);
    SpRFons->setColour(element.CFons1);
    SpRBorde->setColour(element.CFont2);
    // Setting the swatches from code emits no chosen(), so the sample has to be redrawn here.
    preview();
}

void ShapeFrame::applyTo(Element& element) const {
    element.GrosLinia = TxGruix->currentIndex();
    element.Sombrejat = ChSombra->isChecked();
    element.CFont1 = SpRFont->colour();
    // A line has neither background nor shadow, so CFons1 and CFont2 of the element keep what they
    // held. An unshaded box likewise keeps its stored CFont2.
    if (m_isLine)
        return;
    element.CFons1 = SpRFons->colour();
    if (element.Sombrejat)
        element.CFont2 = SpRBorde->colour();
}

bool ShapeFrame::isVerticalLine() const {
    // The check box alone is not enough: on a box it stands for the shadow.
    return m_isLine && ChSombra->isChecked();
}

void ShapeFrame::preview() {
    SpRFons->setVisible(!m_isLine);
    // The shadow's colour is offered only while the box has a shadow, which is also when applyTo()
    // stores it.
    SpRBorde->setVisible(!m_isLine && ChSombra->isChecked());
    Element shape;
    applyTo(shape);
    Quadre->setPixmap(sampleOf(shape, m_isLine));
}

} // namespace brivol::formats
