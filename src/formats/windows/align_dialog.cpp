/*
 * Moves the ticked rows of one section of a format, and proposes the moves that centre its page.
 * The controls are the single description of a move: apply() reads axis, sign and amount from
 * them, and proposeCentring() sets them before it calls apply(). A stored move emits moved() and
 * puts the amount back to zero.
 */
#include "formats/windows/align_dialog.h"

#include "common/text.h"
#include "formats/format_editing.h"
#include "formats/windows/style_controls.h"
#include "ui/check_list.h"
#include "ui/controls.h"

#include <QButtonGroup>

namespace brivol::formats {

FormatAliniar::FormatAliniar(const DesignContext& context, int Id, Section section)
    : DesignerWindow(context, "FormatAliniar"), m_id(Id), m_section(section),
      LsImSeleccio(new ui::CheckList("LsImSeleccio")), TxLinI(new MeasureBox("TxLinI", station().prompts())),
      BtAnular(makeCloseButton()) {
    setWindowTitle(text(Text::Coordinates));
    QPushButton* BtAcord = ui::makeButton("BtAcord", text(Text::ApplyButton), [this] { apply(); });
    BtAcord->setEnabled(false);
    // Only a positive amount enables the button, as the sign comes from OpSum. The reset to zero
    // after a move therefore disables it, and a second click cannot repeat the move.
    connect(TxLinI, &QLineEdit::textChanged, this,
            [this, BtAcord] { BtAcord->setEnabled(TxLinI->value() > 0); });
    QPushButton* BtCentrar = ui::makeButton("BtCentrar", text(Text::CentreDocument), [this] { centre(); });
    // Centring works on page elements, so a body has no use for it.
    BtCentrar->setEnabled(section == Section::Page);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::makeLabel("LbSelec", withAccessKey(text(Text::Select), 1), LsImSeleccio));
    layout->addWidget(LsImSeleccio);
    layout->addWidget(LsImSeleccio->makeSelectionButton("BtSelec", language()), 0, Qt::AlignLeft);
    layout->addWidget(makeMoveGroup());
    layout->addLayout(ui::makeButtonRow({BtAcord, BtCentrar, BtAnular}));
    setMinimumWidth(460);

    // The rows are read once, when the window opens. Each line carries its row's key, by which
    // apply() addresses the ticked rows; a row without a title is shown as the document body.
    for (const MovableRow& row : movableRows(requireFormat(context.store, context.kind, Id), section))
        LsImSeleccio->addLine(row.Titol.value_or(text(Text::DocumentBody).toUpper()), true, row.IdAuto);
}

QWidget* FormatAliniar::makeMoveGroup() {
    auto* row = new QHBoxLayout;
    const auto addPair = [&](const QString& name, const QStringList& captions) {
        OptionPair options{};
        // All four options end up under one parent, where Qt would let only one of them be
        // checked. A button group for each pair keeps the two choices independent.
        auto* exclusive = new QButtonGroup(this);
        auto* column = new QVBoxLayout;
        for (const int index : {0, 1}) {
            options[index] = ui::makeOption(ui::indexedName(name, index), captions[index]);
            exclusive->addButton(options[index]);
            column->addWidget(options[index]);
        }
        options[0]->setChecked(true);
        row->addLayout(column, 1);
        return options;
    };
    const QString subtract = text(Text::Subtract);
    OpFila = addPair("OpFila", {withAccessKey(text(Text::Column), 1), u'&' + text(Text::Line)});
    OpSum =
        addPair("OpSum", {withAccessKey(text(Text::Sum), 1), withAccessKey(subtract, subtract.size() - 1)});
    row->addWidget(TxLinI);
    row->addWidget(new QLabel(millimetreUnit));
    return ui::makeGroup("FrDades", text(Text::Modify) + u' ' + text(Text::Coordinates) + " :", row);
}

bool FormatAliniar::apply() {
    // With Subtract and Column chosen, 2.5 gives a shift of (-2.5, 0).
    const double amount = OpSum[0]->isChecked() ? TxLinI->value() : -TxLinI->value();
    const QPointF by = OpFila[0]->isChecked() ? QPointF(amount, 0) : QPointF(0, amount);
    // On failure the amount stays in its box and no signal goes out. The false result also keeps
    // centre() from proposing its second move.
    if (!station().attempt(
            [&] { shiftRows(m_context.store, m_context.kind, m_section, LsImSeleccio->tickedKeys(), by); }))
        return false;
    emit moved();
    TxLinI->setValue(0);
    BtAnular->setFocus();
    return true;
}

void FormatAliniar::centre() {
    station().attempt([this] {
        // Read again from the store, so that the shift allows for moves made since the window
        // opened.
        const Format format = requireFormat(m_context.store, m_context.kind, m_id);
        const QPointF shift = centringShift(format, m_context.printableSize(format.header.orientation()));
        // The shift is worked out for the whole page, so every row has to take part or the page
        // would not end up centred.
        LsImSeleccio->tickAll(true);
        // Across first, then down. A declined proposal counts as success, so the second question
        // still comes; only a failed move stops the sequence.
        if (proposeCentring(false, shift.x()) && proposeCentring(true, shift.y()))
            BtAnular->setFocus();
    });
}

bool FormatAliniar::proposeCentring(bool down, double amount) {
    if (amount == 0)
        return true;
    const bool back = amount < 0;
    // The flags serve as indexes: `down` picks Column or Line, `back` picks Sum or Subtract. An
    // amount of -3.5 with `down` set checks Line and Subtract, enters 3.5 and asks about a move
    // up.
    OpFila[down]->setChecked(true);
    OpSum[back]->setChecked(true);
    TxLinI->setValue(std::abs(amount));

    const Text towards = down ? (back ? Text::Up : Text::Down) : (back ? Text::Left : Text::Right);
    const QString question = text(down ? Text::CentredVertically : Text::CentredHorizontally).toUpper() +
                             "\t\n" + text(back ? Text::Subtract : Text::Sum) + " : " +
                             QString::number(std::abs(amount)).replace(u'.', station().decimalSeparator()) +
                             u' ' + millimetreUnit + "  (" + text(towards) + u')';
    if (station().prompts().show(
            {windowTitle(), question, Severity::Question, Buttons::OkCancel, Answer::Cancel}) == Answer::Ok)
        return apply();
    // A refusal clears the proposed amount, so that it cannot be applied by a later click.
    TxLinI->setText("0");
    return true;
}

} // namespace brivol::formats
