/*
 * Each action first runs the waiting events, then finds its target by object name and checks that
 * a user could reach it, throwing if not. Keys go through keyboardTarget(), which prefers an open
 * popup to the window's own focus. Actions end by running events again, so the test sees their
 * effects on return.
 */
#include "support/windows/user.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace brivol::test {
namespace {

void require(bool condition, const QObject& object, const char* fault) {
    if (!condition)
        throw std::runtime_error(object.objectName().toStdString() + fault);
}

QWidget& usable(QWidget& window, const QString& name) {
    processEvents();
    QWidget& widget = find(window, name);
    require(widget.isVisible(), widget, " is not shown");
    require(widget.isEnabled(), widget, " is disabled");
    return widget;
}

/// Gives `window` the keyboard, and returns the widget that keys go to.
QWidget* keyboardTarget(QWidget& window) {
    processEvents();
    require(window.isVisible(), window, " is not shown");
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QApplication::activeWindow() != window.window()) {
        window.activateWindow();
        processEvents();
    }
    return window.focusWidget() ? window.focusWidget() : &window;
}

// Letters map to their upper-case code: both 'a' and 'A' give 65, which is Qt::Key_A.
Qt::Key keyOf(QChar character) {
    if (character == u'\t')
        return Qt::Key_Tab;
    return character == u'\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
}

} // namespace

void processEvents() {
    QCoreApplication::processEvents();
    // Deferred deletions need this explicit call, since processEvents() alone can leave them
    // queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget& focus(QWidget& window, const QString& name) {
    QWidget& widget = usable(window, name);
    keyboardTarget(window);
    widget.setFocus(Qt::TabFocusReason);
    return widget;
}

QString focusedName(const QWidget& window) {
    return window.focusWidget() ? window.focusWidget()->objectName() : QString();
}

void type(QWidget& window, const QString& characters) {
    for (const QChar character : characters) {
        // The Return key carries "\r" as its text, so a newline is sent in that form.
        const QChar sent = character == u'\n' ? u'\r' : character;
        // The target is looked up again for every character, as a Tab or a popup can move the
        // focus midway.
        QTest::sendKeyEvent(QTest::Click, keyboardTarget(window), keyOf(character), sent, Qt::NoModifier);
    }
    processEvents();
}

void press(QWidget& window, QKeyCombination key) {
    QTest::keyClick(keyboardTarget(window), key.key(), key.keyboardModifiers());
    processEvents();
}

void fill(QWidget& window, const QString& name, const QString& characters) {
    focus(window, name);
    press(window, Qt::CTRL | Qt::Key_A);
    // Typing replaces the selected text, but an empty string sends no key, so the selection has to
    // be deleted here.
    if (characters.isEmpty())
        press(window, Qt::Key_Backspace);
    type(window, characters);
}

void click(QWidget& window, const QString& name) {
    QWidget& widget = usable(window, name);
    keyboardTarget(window);
    // A stretched check box or option only answers on its mark and its caption.
    const bool hasMark = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    // On a check box 300 wide and 20 high this clicks at (6, 10), on the mark, not in the empty
    // middle.
    QTest::mouseClick(&widget, Qt::LeftButton, {},
                      hasMark ? QPoint(6, widget.height() / 2) : widget.rect().center());
    processEvents();
}

void choose(QWidget& window, const QString& name, const QString& entry) {
    focus(window, name);
    auto& list = find<QComboBox>(window, name);
    const int index = list.findText(entry);
    require(index >= 0, list, qPrintable(" has no entry " + entry));
    list.setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so it is emitted by hand.
    emit list.activated(index);
    processEvents();
}

void trigger(QWidget& window, const QString& name) {
    processEvents();
    auto& action = find<QAction>(window, name);
    require(action.isVisible(), action, " is not shown");
    // Triggering a disabled action does nothing and reports nothing, so the check turns that into
    // a failure.
    require(action.isEnabled(), action, " is disabled");
    action.trigger();
    processEvents();
}

} // namespace brivol::test
