/*
 * Implements the dialogs in which entries of a Choices are ticked. The caller's Choices is held by
 * reference and must outlive the dialog; its ticks are written back only when BtImSortir is
 * pressed, so closing in another way leaves them as they were. ImCate and ImpRot add their own
 * buttons and rules to the common Picker.
 */
#include "printing/windows/pickers.h"

#include "common/text.h"
#include "ui/check_list.h"
#include "ui/controls.h"

namespace brivol::printing {

QStringList Choices::chosenEntries() const {
    QStringList texts;
    for (int index = 0; index < entries.size(); ++index) {
        if (chosen[index])
            texts << entries[index];
    }
    return texts;
}

Picker::Picker(ui::Desktop& desktop, const QString& name, const QString& title, const QString& label,
               Choices& choices)
    : Window(desktop, name), LsImSeleccio(new ui::CheckList("LsImSeleccio")),
      BtImSortir(ui::makeButton("BtImSortir", text(Text::OkButton),
                                [this, &choices] {
                                    // Row and entry share an index, as the constructor adds the
                                    // lines in the order of the entries.
                                    for (int row = 0; row < LsImSeleccio->count(); ++row)
                                        choices.chosen[row] = LsImSeleccio->isTicked(row);
                                    accept();
                                })),
      m_buttons(ui::makeButtonRow({BtImSortir})) {
    setWindowTitle(title);
    for (int row = 0; row < choices.entries.size(); ++row)
        LsImSeleccio->addLine(choices.entries[row], choices.chosen[row]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::makeLabel("LbSeleccio", label + " :", LsImSeleccio));
    layout->addWidget(LsImSeleccio);
    layout->addLayout(m_buttons);
    LsImSeleccio->setFocus();
}

void Picker::addButton(QPushButton* button) {
    m_buttons->addWidget(button);
}

ImCate::ImCate(ui::Desktop& desktop, Use use, const QString& title, const QString& subject, Choices& choices)
    : Picker(desktop, "ImCate", title, subject, choices) {
    if (use == Use::Categories) {
        // After a change, categories can be confirmed only while at least one is ticked.
        connect(LsImSeleccio, &QListWidget::itemChanged, this,
                [this] { BtImSortir->setEnabled(!LsImSeleccio->tickedKeys().empty()); });
        return;
    }
    // Values can be cancelled or left all unticked; ListingsTab::pickValues() handles both by
    // unticking its box.
    QPushButton* BtImAnular = ui::makeButton("BtImAnular", text(Text::CancelButton), [this] { reject(); });
    addButton(BtImAnular);
    setEscapeButton(BtImAnular);
}

ImpRot::ImpRot(ui::Desktop& desktop, Choices& choices)
    : Picker(desktop, "ImpRot", desktop.station().text(Text::RotationListTitle),
             u'&' + desktop.station().text(Text::AvailableRotations), choices) {
    LsImSeleccio->keepCurrentLine();
    QPushButton* BtSelec =
        LsImSeleccio->makeSelectionButton("BtSelec", station().state().Idioma, choices.cleared);
    // cleared changes with each click, without waiting for BtImSortir, and sets up the button when
    // the dialog is next opened on these choices.
    connect(BtSelec, &QPushButton::clicked, this, [&choices] { choices.cleared = !choices.cleared; });
    addButton(BtSelec);
}

} // namespace brivol::printing
