/*
 * Takes the number, name and orientation of a format, in one of two modes fixed by m_format: with
 * a value it modifies that format, without one it adds a new one. The constructor builds the same
 * controls for both modes and then calls prepareToModify() or prepareToAdd(). OK leads to save(),
 * which checks the fields and stores them, and the dialog is accepted only after the storing has
 * succeeded. The caller can then read number().
 */
#include "formats/windows/header_dialog.h"

#include "common/text.h"
#include "formats/format_editing.h"
#include "formats/windows/style_controls.h"
#include "ui/controls.h"

#include <QFormLayout>

namespace brivol::formats {

FormatAlta::FormatAlta(const DesignContext& context, const std::optional<FormatHeader>& format)
    : DesignerWindow(context, "FormatAlta"), m_format(format),
      TxNum(new ui::NumberBox("TxNum", 4, &station().prompts())), TxNom(new ui::LineEdit("TxNom", 255)),
      SdFormat(makeChoiceList("SdFormat")) {
    setWindowTitle(text(format ? Text::Modify : Text::NewMasculine) + u' ' + text(Text::Format).toLower() +
                   " : " + kindName(false));
    TxNom->setMinimumWidth(420);
    // This has to come before the form rows: it fills OpPagina, whose first button is the partner
    // of the label Lb3.
    QLayout* orientations = makeOrientationRow();

    auto* form = new QFormLayout(this);
    form->addRow(ui::makeLabel("Lb1", u'&' + text(Text::Number) + u' ' + text(Text::Format), TxNum), TxNum);
    form->addRow(ui::makeLabel("Lb2", text(Text::Name) + " &" + text(Text::Format), TxNom), TxNom);
    form->addRow(ui::makeLabel("Lb3", u'&' + text(Text::PagePosition), OpPagina[0]), orientations);
    form->addRow(ui::makeLabel("Lb4", text(Text::CopyOfFormatLabel) + " :", SdFormat), SdFormat);
    form->addRow(makeOkCancelRow("BtAcord", "BtAnular", [this] { save(); }));
    // The source of a copy matters only when adding. When modifying, the row is hidden and its
    // list stays empty, since prepareToAdd() is what fills it.
    form->setRowVisible(SdFormat, !format);
    if (format)
        prepareToModify();
    else
        prepareToAdd();
}

int FormatAlta::number() const {
    // When modifying, the stored number counts and not the box, which is read-only and merely
    // displays it.
    return m_format ? m_format->Id : TxNum->value();
}

QLayout* FormatAlta::makeOrientationRow() {
    auto* row = new QHBoxLayout;
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        const int index = int(orientation);
        OpPagina[index] =
            ui::makeOption(ui::indexedName("OpPagina", index), captionOf(orientation, language()));
        row->addWidget(OpPagina[index]);
    }
    row->addStretch();
    // Each button sits at the integer value of its orientation, so Portrait must stay 0 and
    // Landscape 1: save() reads OpPagina[0] as Portrait. A new format starts as Portrait.
    OpPagina[int(m_format ? m_format->orientation() : Orientation::Portrait)]->setChecked(true);
    return row;
}

void FormatAlta::prepareToAdd() {
    // The blank first item carries no data. While it is selected, currentData() is invalid and
    // create() passes no source, which makes an empty format instead of a copy.
    SdFormat->addItem({});
    for (const FormatHeader& source : formatsFor(m_context.store, m_context.kind, m_context.audience))
        SdFormat->addItem(QString::number(source.Id) + "   " + source.Nom, source.Id);

    const int proposed = proposedNumber(m_context.store, m_context.kind);
    TxNum->setValue(proposed);
    // A number below firstUserFormat is replaced by the proposed one instead of being refused,
    // hence the constant true. The proposal is captured by value because the validation runs long
    // after this function has returned.
    TxNum->setValidation([this, proposed] {
        // OK leaves the focus here, and has its own messages for no number.
        const bool leftToOk = focusWidget() == TxNum && TxNum->value() == 0;
        if (TxNum->value() < firstUserFormat && !leftToOk)
            TxNum->setValue(proposed);
        return true;
    });
    TxNum->setFocus();
}

void FormatAlta::prepareToModify() {
    TxNum->setValue(m_format->Id);
    TxNum->setReadOnly(true);
    // Focus meant for the number, for instance through the mnemonic of its label, goes to the
    // name, the first field that can be changed.
    TxNum->setFocusProxy(TxNom);
    QPalette grey = TxNum->palette();
    grey.setColor(QPalette::Base, QColor(0xE0E0E0));
    TxNum->setPalette(grey);
    TxNom->setText(m_format->Nom);
    TxNom->setFocus();
}

void FormatAlta::save() {
    if (TxNum->text().isEmpty())
        return refuseAt(TxNum, Text::FormatNumberRequired);
    if (TxNom->text().isEmpty())
        return refuseAt(TxNom, Text::FormatNameRequired);
    const Orientation orientation = OpPagina[0]->isChecked() ? Orientation::Portrait : Orientation::Landscape;
    station().attempt([&] {
        // If this throws, accept() is skipped and the dialog stays open with what was typed. If it
        // returns, the test below short-circuits on m_format, so create() runs only when adding.
        if (m_format)
            changeHeader(m_context.store, m_context.kind, *m_format, TxNom->text(), orientation, language());
        if (m_format || create(orientation))
            accept();
    });
}

bool FormatAlta::create(Orientation orientation) {
    const FormatHeader header{.Id = number(),
                              .Nom = TxNom->text(),
                              .PosicioPaper = captionOf(orientation, language()),
                              .EsConsulta = m_context.audience};
    const QVariant source = SdFormat->currentData();
    const Creation outcome = createFormat(m_context.store, m_context.kind, header,
                                          source.isValid() ? std::optional(source.toInt()) : std::nullopt);
    // Both refusals put the focus on the control to correct and return false, so save() does not
    // accept and the user can try again.
    if (outcome == Creation::NumberTaken)
        refuseAt(TxNum, Text::FormatNumberDuplicated);
    else if (outcome == Creation::NoSuchSource)
        refuseAt(SdFormat, Text::NoSuchFormat);
    return outcome == Creation::Done;
}

void FormatAlta::refuseAt(QWidget* control, Text reason) {
    refuse(text(reason));
    control->setFocus();
}

} // namespace brivol::formats
