/*
 * Narrows a copy down in three steps: a kind of document, one of its formats, then the elements of
 * that format. Each choice clears what depended on the former one, so the elements listed belong
 * to the source that is selected. copy() reads the source from the same controls.
 */
#include "formats/windows/copy_dialog.h"

#include "common/text.h"
#include "formats/format_editing.h"
#include "formats/kind_names.h"
#include "formats/windows/style_controls.h"
#include "ui/check_list.h"
#include "ui/controls.h"

namespace brivol::formats {

FormatCopiar::FormatCopiar(const DesignContext& context, int Id)
    : DesignerWindow(context, "FormatCopiar"), m_id(Id), CbLlistat(makeChoiceList("CbLlistat", {QString()})),
      CbFormat(makeChoiceList("CbFormat")), LsImSeleccio(new ui::CheckList("LsImSeleccio")) {
    setWindowTitle(text(Text::DocumentFormat) + " - " + text(Text::CopyOf));
    // The kinds follow the blank entry that the list was made with, so they start at index 1. Each
    // carries its DocumentKind as data, which sourceKind() turns back.
    for (const auto& [kind, name] : copySources(language()))
        CbLlistat->addItem(name, int(kind));
    connect(CbLlistat, &QComboBox::activated, this, &FormatCopiar::listFormats);
    connect(CbFormat, &QComboBox::activated, this, &FormatCopiar::listElements);

    QHBoxLayout* buttons = ui::makeButtonRow(
        {ui::makeButton("BtAcord", text(Text::ApplyButton), [this] { copy(); }), makeCloseButton()});
    buttons->insertWidget(0, LsImSeleccio->makeSelectionButton("BtSelec", language()));

    auto* layout = new QVBoxLayout(this);
    const auto addLabelled = [&](const QString& name, const QString& caption, QWidget* control) {
        layout->addWidget(ui::makeLabel(name, caption, control));
        layout->addWidget(control);
    };
    addLabelled("LbLlistat", text(Text::CopyOf), CbLlistat);
    addLabelled("LbFormat", text(Text::DocumentFormat), CbFormat);
    addLabelled("LbSelec", withAccessKey(text(Text::Select), 1), LsImSeleccio);
    layout->addLayout(buttons);
    setMinimumWidth(540);
}

DocumentKind FormatCopiar::sourceKind() const {
    return DocumentKind(CbLlistat->currentData().toInt());
}

void FormatCopiar::listFormats() {
    CbFormat->clear();
    LsImSeleccio->clear();
    // Index 0 is the blank entry, and both lists stay empty for it.
    if (CbLlistat->currentIndex() <= 0)
        return;
    station().attempt([this] {
        const std::vector<FormatHeader> formats = allFormats(m_context.store, sourceKind());
        // The blank entry becomes current, as QComboBox selects the first item put into an empty
        // list. It keeps real formats at index 1 and up, which listElements() relies on.
        if (!formats.empty())
            CbFormat->addItem(" ");
        for (const FormatHeader& format : formats)
            CbFormat->addItem(u' ' + QString::number(format.Id) + "  " + format.Nom, format.Id);
    });
    CbFormat->setFocus();
}

void FormatCopiar::listElements() {
    LsImSeleccio->clear();
    if (CbFormat->currentIndex() <= 0)
        return;
    station().attempt([this] {
        const Format source = requireFormat(m_context.store, sourceKind(), CbFormat->currentData().toInt());
        for (const Element& element : source.page)
            LsImSeleccio->addLine(element.Titol, true, element.IdAuto);
    });
    LsImSeleccio->setFocus();
}

void FormatCopiar::copy() {
    // With no elements listed, as when no format was chosen, the dialog ends as if it were
    // cancelled.
    if (LsImSeleccio->count() == 0)
        return reject();
    station().attempt([this] {
        copyElements(m_context.store, m_context.kind, m_id, sourceKind(), CbFormat->currentData().toInt(),
                     LsImSeleccio->tickedKeys());
        // If copyElements() throws, this is not reached and the dialog is not accepted.
        accept();
    });
}

} // namespace brivol::formats
