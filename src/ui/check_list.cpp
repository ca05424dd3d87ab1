/*
 * Keeps a tick and a numeric key on each line of a list widget. Lines go in through addLine(),
 * ticks change line by line or all together through tickAll(), and tickedKeys() reads the outcome
 * in row order.
 */
#include "ui/check_list.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/keys.h"

#include <QKeyEvent>

namespace brivol::ui {

CheckList::CheckList(const QString& name) {
    setObjectName(name);
    setMinimumSize(340, 260);
}

void CheckList::addLine(const QString& text, bool ticked, qint64 key) {
    addItem(text);
    item(count() - 1)->setData(Qt::UserRole, key);
    // An item shows a check box once it has a check state, so this is needed for an unticked line
    // too.
    setTicked(count() - 1, ticked);
    setCurrentRow(0);
}

bool CheckList::isTicked(int row) const {
    return item(row)->checkState() == Qt::Checked;
}

void CheckList::setTicked(int row, bool ticked) {
    item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

std::vector<qint64> CheckList::tickedKeys() const {
    std::vector<qint64> keys;
    for (int row = 0; row < count(); ++row) {
        if (isTicked(row))
            keys.push_back(item(row)->data(Qt::UserRole).toLongLong());
    }
    return keys;
}

void CheckList::tickAll(bool ticked) {
    for (int row = 0; row < count(); ++row)
        setTicked(row, ticked);
    if (!m_keepsCurrentLine)
        setCurrentRow(0);
}

QPushButton* CheckList::makeSelectionButton(const QString& name, Language language, bool cleared) {
    const QString none =
        text(language, Text::NoneSelectedPrefix) + " &" + text(language, Text::NoneSelectedSuffix);
    const QString all = u'&' + text(language, Text::Select) + u' ' + text(language, Text::SelectAllSuffix);
    QPushButton* button = makeButton(name, cleared ? all : none);
    // `ticked` is the state that the last press brought, kept in the handler and not read from the
    // lines. With `cleared` it starts false: the first press makes it true, ticks every line and
    // changes the caption from `all` to `none`.
    connect(button, &QPushButton::clicked, this, [this, button, none, all, ticked = !cleared]() mutable {
        ticked = !ticked;
        tickAll(ticked);
        button->setText(ticked ? none : all);
    });
    return button;
}

void CheckList::keyPressEvent(QKeyEvent* event) {
    if (currentItem() && isEnter(*event))
        setTicked(currentRow(), !isTicked(currentRow()));
    else
        QListWidget::keyPressEvent(event);
}

} // namespace brivol::ui
