#include "printing/windows/pickers.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QListWidget>

namespace brivol::printing {
namespace {

void setTicked(QListWidgetItem& item, bool ticked) {
    item.setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

bool isTicked(const QListWidgetItem& item) {
    return item.checkState() == Qt::Checked;
}

} // namespace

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
    : Window(desktop, name), LsImSeleccio(new QListWidget),
      BtImSortir(ui::makeButton("BtImSortir", text(Text::OkButton),
                                [this, &choices] {
                                    for (int row = 0; row < LsImSeleccio->count(); ++row)
                                        choices.chosen[row] = isTicked(*LsImSeleccio->item(row));
                                    accept();
                                })),
      m_buttons(ui::makeButtonRow({BtImSortir})) {
    setWindowTitle(title);
    LsImSeleccio->setObjectName("LsImSeleccio");
    LsImSeleccio->setMinimumSize(340, 260);
    for (int row = 0; row < choices.entries.size(); ++row)
        setTicked(*new QListWidgetItem(choices.entries[row], LsImSeleccio), choices.chosen[row]);
    LsImSeleccio->setCurrentRow(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::makeLabel("LbSeleccio", label + " :", LsImSeleccio));
    layout->addWidget(LsImSeleccio);
    layout->addLayout(m_buttons);
    LsImSeleccio->setFocus();
}

void Picker::addButton(QPushButton* button) {
    m_buttons->addWidget(button);
}

void Picker::tickAll(bool ticked) {
    for (int row = 0; row < LsImSeleccio->count(); ++row)
        setTicked(*LsImSeleccio->item(row), ticked);
}

bool Picker::anyTicked() const {
    return std::ranges::any_of(std::views::iota(0, LsImSeleccio->count()),
                               [this](int row) { return isTicked(*LsImSeleccio->item(row)); });
}

void Picker::keyPressEvent(QKeyEvent* event) {
    QListWidgetItem* current = LsImSeleccio->currentItem();
    if (current && focusWidget() == LsImSeleccio &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        setTicked(*current, !isTicked(*current));
    else
        Window::keyPressEvent(event);
}

ImCate::ImCate(ui::Desktop& desktop, Use use, const QString& title, const QString& subject, Choices& choices)
    : Picker(desktop, "ImCate", title, subject, choices) {
    if (use == Use::Categories) {
        connect(LsImSeleccio, &QListWidget::itemChanged, this,
                [this] { BtImSortir->setEnabled(anyTicked()); });
        return;
    }
    QPushButton* BtImAnular = ui::makeButton("BtImAnular", text(Text::CancelButton), [this] { reject(); });
    addButton(BtImAnular);
    setEscapeButton(BtImAnular);
}

ImpRot::ImpRot(ui::Desktop& desktop, Choices& choices)
    : Picker(desktop, "ImpRot", desktop.station().text(Text::RotationListTitle),
             u'&' + desktop.station().text(Text::AvailableRotations), choices) {
    QPushButton* BtSelec = ui::makeButton("BtSelec", selectionCaption());
    connect(BtSelec, &QPushButton::clicked, this, [this, BtSelec] {
        tickAll(m_offersAll);
        m_offersAll = !m_offersAll;
        BtSelec->setText(selectionCaption());
    });
    addButton(BtSelec);
}

QString ImpRot::selectionCaption() const {
    return m_offersAll ? u'&' + text(Text::Select) + u' ' + text(Text::SelectAllSuffix)
                       : text(Text::NoneSelectedPrefix) + " &" + text(Text::NoneSelectedSuffix);
}

} // namespace brivol::printing
