/*
 * Shows and edits the settings of a format's body, with a live sample of its row colours. load()
 * fills the controls and then keeps what they read back as the baseline; entered() builds a
 * descriptor from the controls, and isChanged() compares the two. Changes of font, size, colour or
 * the alternate-row box go through preview(), which updates the samples and hides the controls
 * that do not apply.
 */
#include "formats/windows/body_panel.h"

#include "common/text.h"
#include "formats/format_editing.h"
#include "ui/controls.h"

#include <QGridLayout>

namespace brivol::formats {

BodyPanel::BodyPanel(Workstation& station) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(makeCoordinatesGroup(station));
    // The stretch gives spare width to the font group.
    row->addWidget(makeFontGroup(station), 1);
}

QWidget* BodyPanel::makeCoordinatesGroup(Workstation& station) {
    // English puts the adjective before the noun, the other languages after it.
    const auto initial = [&](Text noun) {
        return station.state().Idioma == Language::English
                   ? station.text(Text::Initial) + u' ' + station.text(noun)
                   : station.text(noun) + u' ' + station.text(Text::Initial);
    };
    auto* grid = new QGridLayout;
    const auto addBox = [&](const QString& name, const QString& caption, const QString& unit) {
        auto* box = new MeasureBox("Tx" + name, station.prompts(), station.decimalSeparator());
        addMeasureRow(*grid, ui::makeLabel("Lb" + name, caption), box, new QLabel(unit));
        return box;
    };
    TxLinI = addBox("LinI", initial(Text::Line), millimetreUnit);
    TxColI = addBox("ColI", initial(Text::Column), millimetreUnit);
    TxMulti = addBox("Multi", station.text(Text::LinesPerPage), {});
    // Writes the number back as linesPerPage() reads it, so the user sees the rounded and limited
    // count that entered() will return. An entry is corrected here, not refused.
    TxMulti->setValidation([this] {
        TxMulti->setText(QString::number(linesPerPage()));
        return true;
    });
    // Gives the spare height to an empty row below the last box, which keeps the boxes together at
    // the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return ui::makeGroup("FrDades", station.text(Text::Coordinates), grid);
}

QWidget* BodyPanel::makeFontGroup(const Workstation& station) {
    CbImp = new FontList;
    CbTam = new SizeBox;
    ChOdd = ui::makeCheckBox("ChOdd", station.text(Text::AlternateRowColours), [this] { preview(); });
    m_stripes = {makeStripe(station, "SpEven", "SpGim"), makeStripe(station, "SpOdd", "SpGim2")};
    // Connected only after m_stripes is filled, because preview() dereferences every stripe and
    // its pointers are null until then.
    connect(CbImp, &QComboBox::currentIndexChanged, this, &BodyPanel::preview);
    connect(CbTam, &SizeBox::changed, this, &BodyPanel::preview);

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(ui::makeLabel("LbImp", station.text(Text::Type) + u' ' + station.text(Text::Font)));
    fontRow->addWidget(CbImp, 1);
    fontRow->addWidget(ui::makeLabel("LbTam", station.text(Text::Size)));
    fontRow->addWidget(CbTam);

    auto* column = new QVBoxLayout;
    column->addLayout(fontRow);
    column->addWidget(ChOdd);
    for (const Stripe& stripe : m_stripes) {
        auto* row = new QHBoxLayout;
        for (QWidget* part : std::initializer_list<QWidget*>{stripe.text, stripe.background, stripe.sample}) {
            QSizePolicy policy = part->sizePolicy();
            // preview() hides some of these parts; keeping their space stops the rest of the panel
            // from shifting when the box is ticked or cleared.
            policy.setRetainSizeWhenHidden(true);
            part->setSizePolicy(policy);
            row->addWidget(part);
        }
        column->addLayout(row);
    }
    return ui::makeGroup("FrFont", station.text(Text::Format) + u' ' + station.text(Text::Font), column);
}

BodyPanel::Stripe BodyPanel::makeStripe(const Workstation& station, const QString& swatchName,
                                        const QString& sampleName) {
    const Stripe stripe{new ColourSwatch(swatchName + "Font", station.text(Text::TextColourTip)),
                        new ColourSwatch(swatchName + "Fons", station.text(Text::BackgroundColour)),
                        new TextSample(sampleName, station.text(Text::Gymnast))};
    for (const ColourSwatch* swatch : {stripe.text, stripe.background}) {
        // Qt calls slots in the order of connection, so the sample already has the new colour when
        // listeners of colourChosen() run.
        connect(swatch, &ColourSwatch::chosen, this, &BodyPanel::preview);
        connect(swatch, &ColourSwatch::chosen, this, &BodyPanel::colourChosen);
    }
    return stripe;
}

void BodyPanel::load(const BodyDescriptor& body) {
    TxLinI->setValue(body.LiniaInicial);
    TxColI->setValue(body.ColumnaInicial);
    TxMulti->setText(QString::number(body.TotalLinies));
    CbImp->choose(body.TipusLletre);
    CbTam->setPoints(body.Temany);
    ChOdd->setChecked(body.Multilinia);
    m_stripes[0].text->setColour(body.CFont1);
    m_stripes[0].background->setColour(body.CFons1);
    m_stripes[1].text->setColour(body.CFont2);
    m_stripes[1].background->setColour(body.CFons2);
    // Called outright because a control that already held the loaded value may send no change
    // signal.
    preview();
    // As the controls have rounded it, so that merely looking changes nothing.
    m_loaded.IdAuto = body.IdAuto;
    // entered() copies the key from m_loaded, so the key has to be set before this call. Otherwise
    // the descriptor would keep the key of the body loaded before, and an update would go to the
    // wrong row.
    m_loaded = entered();
}

// No control shows the key; it comes from the last load(). The second row's colours are returned
// even while their controls are hidden, so switching alternate rows off does not lose them.
BodyDescriptor BodyPanel::entered() const {
    return {.IdAuto = m_loaded.IdAuto,
            .LiniaInicial = TxLinI->value(),
            .ColumnaInicial = TxColI->value(),
            .TotalLinies = linesPerPage(),
            .TipusLletre = CbImp->currentText(),
            .Temany = CbTam->points(),
            .Multilinia = ChOdd->isChecked(),
            .CFont1 = m_stripes[0].text->colour(),
            .CFons1 = m_stripes[0].background->colour(),
            .CFont2 = m_stripes[1].text->colour(),
            .CFons2 = m_stripes[1].background->colour()};
}

int BodyPanel::linesPerPage() const {
    // Rounds to a whole number first, then limits it: 24.6 gives 25, and 0 gives 1. A page thus
    // has at least one row.
    return std::clamp(qRound(TxMulti->value()), 1, mostLinesPerPage);
}

void BodyPanel::preview() {
    for (const Stripe& stripe : m_stripes) {
        stripe.sample->setTypeface(CbImp->currentText(), CbTam->points());
        stripe.sample->setColours(stripe.text->colour(), stripe.background->colour());
        // Without alternate rows only the first text colour and the first sample stay visible.
        // Hiding a swatch leaves its colour as it is.
        stripe.background->setVisible(ChOdd->isChecked());
    }
    m_stripes[1].text->setVisible(ChOdd->isChecked());
    m_stripes[1].sample->setVisible(ChOdd->isChecked());
}

} // namespace brivol::formats
