/*
 * Edits the font of a text element and shows the result in a sample. Whether m_body is set decides
 * the mode: without it the element has its own typeface, size and colour, and with it these come
 * from the body and their controls are hidden. load() fills the controls, changes to them run
 * preview(), and applyTo() writes them back.
 */
#include "formats/windows/font_frame.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QFormLayout>

namespace brivol::formats {

FontFrame::FontFrame(const Workstation& station, const std::optional<BodyDescriptor>& body)
    : QGroupBox(station.text(Text::Format) + u' ' + station.text(Text::Font)), m_body(body),
      CbImp(new FontList), CbTam(new SizeBox),
      CbAliniacio(makeChoiceList("CbAliniacio", {station.text(Text::Left), station.text(Text::Right),
                                                 station.text(Text::Centered)})),
      ChNeg(ui::makeCheckBox("ChNeg", station.text(Text::BoldOption), [this] { preview(); })),
      ChCur(ui::makeCheckBox("ChCur", station.text(Text::ItalicOption), [this] { preview(); })),
      ChSub(ui::makeCheckBox("ChSub", station.text(Text::UnderlinedOption), [this] { preview(); })),
      ChMulti(ui::makeCheckBox("ChMulti", station.text(Text::MultilineOption))),
      SpCFont(new ColourSwatch("SpCFont", station.text(Text::TextColourTip))),
      SpGim(new TextSample("SpGim", station.text(Text::Gymnast))),
      SpGim2(new TextSample("SpGim2", station.text(Text::Gymnast))) {
    setObjectName("FrFont");
    layOut(station);
    for (const QComboBox* list : std::initializer_list<QComboBox*>{CbImp, CbAliniacio})
        connect(list, &QComboBox::currentIndexChanged, this, &FontFrame::preview);
    connect(CbTam, &SizeBox::changed, this, &FontFrame::preview);
    connect(SpCFont, &ColourSwatch::chosen, this, &FontFrame::preview);
}

void FontFrame::layOut(const Workstation& station) {
    auto* form = new QFormLayout(this);
    form->addRow(ui::makeLabel("LbImp", station.text(Text::FontLabel), CbImp), CbImp);
    form->addRow(ui::makeLabel("LbTam", station.text(Text::SizeLabel), CbTam), CbTam);
    form->addRow(ui::makeLabel("LbAliniacio", station.text(Text::AlignLabel), CbAliniacio), CbAliniacio);
    auto* styles = new QHBoxLayout;
    for (QCheckBox* style : {ChNeg, ChCur, ChSub, ChMulti})
        styles->addWidget(style);
    form->addRow(styles);
    auto* sample = new QHBoxLayout;
    sample->addWidget(SpCFont);
    sample->addWidget(SpGim);
    form->addRow(sample);
    form->addRow(SpGim2);

    // The second sample is for a body with Multilinia, which has a second pair of colours. Rows
    // can be hidden only once they are in the form.
    form->setRowVisible(SpGim2, m_body && m_body->Multilinia);
    if (m_body) {
        form->setRowVisible(CbImp, false);
        form->setRowVisible(CbTam, false);
        // These two share their rows with controls that stay, so they are hidden one by one and
        // not by row.
        ChMulti->hide();
        SpCFont->hide();
    }
}

void FontFrame::load(const Element& element) {
    CbImp->choose(element.TipusLletre);
    CbTam->setPoints(element.Temany);
    CbAliniacio->setCurrentIndex(int(element.Aliniacio));
    ChNeg->setChecked(element.Negreta);
    ChCur->setChecked(element.Cursiva);
    ChSub->setChecked(element.Subrellat);
    ChMulti->setChecked(element.Multilinia);
    SpCFont->setColour(element.CFont1);
    // Setting a control to the value it already has sends no signal, so the samples are drawn once
    // more here.
    preview();
}

void FontFrame::applyTo(Element& element) const {
    element.Aliniacio = Alignment(CbAliniacio->currentIndex());
    element.Negreta = ChNeg->isChecked();
    element.Cursiva = ChCur->isChecked();
    element.Subrellat = ChSub->isChecked();
    // Also written for a body element, whose box is hidden: it gives back the value that load()
    // put in.
    element.Multilinia = ChMulti->isChecked();
    // The typeface, size and colour in `element` stay as they are, as the body decides how it is
    // printed.
    if (m_body)
        return;
    element.TipusLletre = CbImp->currentText();
    element.Temany = CbTam->points();
    element.CFont1 = SpCFont->colour();
}

void FontFrame::preview() {
    // Must follow the order of the entries in CbAliniacio, whose index is also cast to Alignment:
    // index 1 is right in all three. An index of -1 would make at() throw, so the list needs a
    // current entry.
    constexpr std::array alignments{Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    // Carries only bold, italic and underline; the typeface and the size are set apart, from
    // `look`.
    QFont style;
    style.setBold(ChNeg->isChecked());
    style.setItalic(ChCur->isChecked());
    style.setUnderline(ChSub->isChecked());
    // Without a body the controls fill in a descriptor, so both cases are drawn by the same code.
    // The colours not named here keep the defaults of BodyDescriptor.
    const BodyDescriptor look = m_body.value_or(BodyDescriptor{
        .TipusLletre = CbImp->currentText(), .Temany = CbTam->points(), .CFont1 = SpCFont->colour()});
    for (TextSample* sample : {SpGim, SpGim2}) {
        sample->setFont(style);
        sample->setTypeface(look.TipusLletre, look.Temany);
        sample->setAlignment(alignments.at(CbAliniacio->currentIndex()) | Qt::AlignVCenter);
    }
    SpGim->setColours(look.CFont1, look.CFons1);
    // Set even when this sample is hidden, which spares a test for Multilinia.
    SpGim2->setColours(look.CFont2, look.CFons2);
}

} // namespace brivol::formats
