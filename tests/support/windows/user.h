#pragma once

#include <QKeySequence>
#include <QWidget>

#include <stdexcept>

/// What a user does to a window. Whatever a user could not do, such as clicking a disabled or hidden button
/// or one that does not exist, throws, and so fails the test with a message that names it.
namespace brivol::test {

/// The widget or action called `name` inside `window`: `find<QLabel>(dialog, "LbCom(0)")`.
template <typename T = QWidget>
T& find(const QObject& window, const QString& name) {
    if (T* found = window.findChild<T*>(name))
        return *found;
    throw std::runtime_error(QString("%1 has no %2 named %3")
                                 .arg(window.objectName(), T::staticMetaObject.className(), name)
                                 .toStdString());
}

/// Runs the events that are waiting, deletions included.
void processEvents();

/// Moves the focus to a control, as Tab would.
QWidget& focus(QWidget& window, const QString& name);
/// The name of the control that has the window's focus.
QString focusedName(const QWidget& window);

/// Sends each character as a key to the control that has the focus by then. "\t" is Tab and "\n" is Enter.
void type(QWidget& window, const QString& characters);
/// Sends a key to the control that has the focus; shortcuts work: `press(window, Qt::CTRL | Qt::Key_S)`.
void press(QWidget& window, QKeyCombination key);
/// Focuses a box and types over its text. The focus stays there.
void fill(QWidget& window, const QString& name, const QString& characters);

/// Clicks a button, a check box, an option or any other widget.
void click(QWidget& window, const QString& name);
/// Picks the entry that reads `entry` from a drop-down list.
void choose(QWidget& window, const QString& name, const QString& entry);
/// Chooses a menu command or a toolbar button: `trigger(window, "TbManten(7)")`.
void trigger(QWidget& window, const QString& name);

} // namespace brivol::test
