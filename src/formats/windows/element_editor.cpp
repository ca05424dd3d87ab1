/*
 * Edits one element through controls that are filled once from m_initial and then shown or hidden
 * by kind. kindChosen() derives m_kind from the label in CbTipus, and entered() and save() depend
 * on it to decide which controls count. save() turns the controls into an Element, stores it as an
 * update or an addition, and keeps its key for the caller.
 */
#include "formats/windows/element_editor.h"

#include "common/text.h"
#include "formats/format_store.h"
#include "formats/windows/font_frame.h"
#include "formats/windows/picture_frame.h"
#include "formats/windows/shape_frame.h"
#include "ui/controls.h"

#include <QGridLayout>

namespace brivol::formats {
namespace {

bool isShape(ElementKind kind) {
    return kind == ElementKind::Line || kind == ElementKind::Box;
}

} // namespace

// Members are initialised in the order of their declaration, so m_edited comes before m_fields,
// m_initial and the controls that read it. They must use m_edited and not `edited`, which has been
// moved from by then.
FormatPartida::FormatPartida(const DesignContext& context, EditedElement edited, DefaultColours& colours)
    : DesignerWindow(context, "FormatPartida"),
      m_edited(std::move(edited)), m_fields{context.kind, m_edited.section, station().state().ModeConsulta},
      m_colours(colours), m_initial(m_edited.stored.value_or(proposedElement(colours))),
      CbTipus(makeChoiceList("CbTipus", m_edited.stored ? QStringList{editedLabel(m_initial, language())}
                                                        : OmplirCbTipus(m_fields, language()))),
      TxDefinit(new ui::LineEdit("TxDefinit", 255)),
      FrFont(new FontFrame(station(),
                           m_edited.section == Section::Body ? std::optional(m_edited.body) : std::nullopt)),
      FrImatge(new PictureFrame(context)), FrRequadre(new ShapeFrame(station())),
      ChAgrupat(ui::makeCheckBox("ChAgrupat", text(Text::ContainedElementOption))) {
    setWindowTitle(text(m_edited.section == Section::Page ? Text::DocumentFormat : Text::DocumentBody) +
                   u' ' + text(Text::Of) + u' ' + m_edited.format.Nom);
    TxDefinit->setSelectOnFocus(true);
    // A stored element keeps its kind: the list holds just its own label and is disabled.
    CbTipus->setEnabled(!m_edited.stored);
    // The groups and measure boxes are made here, so this must come before the values are set and
    // before kindChosen() shows or hides them.
    layOut();
    connect(CbTipus, &QComboBox::activated, this, &FormatPartida::kindChosen);
    connect(FrRequadre, &ShapeFrame::shapeChanged, this, &FormatPartida::labelFirstMeasure);

    FrFont->load(m_initial);
    m_top.box->setValue(m_initial.LiniaInicial);
    m_left.box->setValue(m_initial.ColumnaInicial);
    m_first.box->setValue(firstMeasure(m_initial));
    m_width.box->setValue(m_initial.ColumnaFinal);
    TxDefinit->setText(m_initial.Titol);
    kindChosen();
    // kindChosen() sets this box from the label, so the element's own value has to be put in
    // afterwards.
    ChAgrupat->setChecked(m_initial.EsAgrupat);
}

QWidget* FormatPartida::makeCoordinatesGroup() {
    auto* grid = new QGridLayout;
    int rows = 0;
    const auto addRow = [&](const QString& name, Text caption) {
        // The running number names the labels, from "LbDades1" for the initial line to "LbDades4"
        // for the width.
        auto* box = new MeasureBox(name, station().prompts());
        const MeasureRow row{ui::makeLabel("LbDades" + QString::number(++rows), text(caption), box), box,
                             new QLabel(millimetreUnit)};
        addMeasureRow(*grid, row.label, row.box, row.unit);
        return row;
    };
    m_top = addRow("TxLinI", Text::InitialLineLabel);
    m_left = addRow("TxColI", Text::InitialColumnLabel);
    m_first = addRow("TxLinF", Text::HeightLabel);
    m_width = addRow("TxColF", Text::WidthLabel);
    grid->setRowStretch(grid->rowCount(), 1);
    return ui::makeGroup("FrDades", text(Text::Coordinates), grid);
}

void FormatPartida::layOut() {
    auto* wording = new QVBoxLayout;
    wording->addWidget(TxDefinit);
    FrText = ui::makeGroup("FrText", text(Text::TextLabel), wording);

    auto* frames = new QHBoxLayout;
    frames->addWidget(makeCoordinatesGroup());
    for (QWidget* frame : std::initializer_list<QWidget*>{FrFont, FrImatge, FrRequadre})
        frames->addWidget(frame, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CbTipus);
    layout->addWidget(FrText);
    layout->addLayout(frames, 1);
    layout->addWidget(ChAgrupat);
    layout->addLayout(makeOkCancelRow("BtAcord", "BtAnular", [this] { save(); }));
    resize(720, 400);
}

void FormatPartida::kindChosen() {
    const QString label = CbTipus->currentText();
    // The field name of the initial element is passed along with the label, here and in entered(),
    // so both work from the same input.
    m_kind = kindOfCode(codeOfLabel(m_fields, language(), label, m_initial.NomCamp));
    FrText->setVisible(m_kind == ElementKind::FixedText);
    FrFont->setVisible(isText(m_kind));
    FrImatge->load(m_initial, m_kind);
    FrRequadre->setVisible(isShape(m_kind));
    FrRequadre->load(m_initial, m_kind == ElementKind::Line);
    // The label, the box and the unit of the width go together; a kind with one measure enters it
    // in m_first instead.
    for (QWidget* part : std::initializer_list<QWidget*>{m_width.label, m_width.box, m_width.unit})
        part->setVisible(!hasOneMeasure(m_kind));
    labelFirstMeasure();

    ChAgrupat->setVisible(hasGroupedElements(m_fields.kind, m_fields.section) && isGroupedByChoice(m_kind));
    // Another choice of kind resets the option to what the new label says, and drops what was
    // ticked before.
    ChAgrupat->setChecked(isGroupedLabel(label, language()));
    (m_kind == ElementKind::FixedText ? TxDefinit : m_top.box)->setFocus();
}

void FormatPartida::labelFirstMeasure() {
    // A kind with two measures has its height here and its width in m_width. A kind with one has a
    // width here, unless the line is vertical. The shape frame is asked for that, so kindChosen()
    // loads it first.
    const bool isWidth = hasOneMeasure(m_kind) && !FrRequadre->isVerticalLine();
    m_first.label->setText(text(isWidth ? Text::WidthLabel : Text::HeightLabel));
}

std::optional<Element> FormatPartida::entered() const {
    const std::optional<ChosenField> field =
        AssignarCampsALesVariables(m_fields, language(), CbTipus->currentText(), TxDefinit->text(),
                                   FrImatge->fileName(), m_initial.NomCamp);
    if (!field)
        return std::nullopt;

    // Starting from the stored element keeps its key and whatever the controls of this kind do not
    // cover, such as the font of an element that is not text.
    Element element = m_edited.stored.value_or(Element());
    element.Tipus = CbTipus->currentText();
    element.NomCamp = field->NomCamp;
    element.Titol = field->Titol;
    element.EsAgrupat = ChAgrupat->isChecked();
    if (isText(m_kind))
        FrFont->applyTo(element);
    else if (isShape(m_kind))
        FrRequadre->applyTo(element);
    else if (m_kind == ElementKind::PictureFile)
        element.Imatge = FrImatge->path();
    element.LiniaInicial = m_top.box->value();
    element.ColumnaInicial = m_left.box->value();
    // Counterpart of firstMeasure(), which filled the first box from the element.
    setMeasures(element, m_first.box->value(), m_width.box->value());
    return element;
}

void FormatPartida::save() {
    if (m_kind == ElementKind::FixedText && TxDefinit->text().isEmpty()) {
        station().prompts().show({{}, text(Text::TextRequired), Severity::Critical});
        TxDefinit->setFocus();
        return;
    }
    const std::optional<Element> element = entered();
    // The window stays open, so that a file can still be chosen.
    if (!element)
        return;
    station().attempt([&] {
        // An update keeps the key the element has; an addition replaces this value with the new
        // key.
        m_storedKey = element->IdAuto;
        if (m_edited.stored)
            updateElement(m_context.store, m_context.kind, m_edited.section, *element);
        else
            m_storedKey =
                addElement(m_context.store, m_context.kind, m_edited.format.Id, m_edited.section, *element);
        // Reached only when storing did not throw, so a failed attempt leaves the proposed colours
        // as they were.
        m_colours.remember(*element, m_edited.section);
        accept();
    });
}

} // namespace brivol::formats
