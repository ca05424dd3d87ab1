/*
 * An event filter on the whole application notices each modal window as it is shown and defers the
 * work to the event loop. Once the window is the active modal one, its script is looked up by
 * object name, first match first, and run. Expectations still listed at destruction become test
 * failures.
 */
#include "support/windows/modal_script.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace brivol::test {

ModalScript::ModalScript() {
    qApp->installEventFilter(this);
}

ModalScript::~ModalScript() {
    for (const auto& [name, script] : m_expected)
        ADD_FAILURE() << "The modal window " << qPrintable(name) << " was never shown";
}

void ModalScript::expect(const QString& name, Script script) {
    m_expected.emplace_back(name, std::move(script));
}

bool ModalScript::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (auto* window = qobject_cast<QWidget*>(receiver);
            window && window->isWindow() && window->isModal())
            playWhenOnTop(*window);
    }
    return false;
}

void ModalScript::playWhenOnTop(QWidget& window) {
    // The show event comes before the window's own loop runs, so the check waits for a later turn.
    // While another modal window is on top, it queues itself again; a window hidden or deleted
    // meanwhile is dropped.
    QTimer::singleShot(0, this, [this, shown = QPointer(&window)] {
        if (!shown || !shown->isVisible())
            return;
        if (QApplication::activeModalWidget() == shown)
            play(*shown);
        else
            playWhenOnTop(*shown);
    });
}

void ModalScript::play(QWidget& window) {
    const QPointer alive = &window;
    const QString name = window.objectName();
    const auto found = std::ranges::find(m_expected, name, &std::pair<QString, Script>::first);
    Script script = m_otherwise;
    if (found != m_expected.end()) {
        // Removed before it runs, because a script can open further modal windows that search and
        // change this list.
        script = std::move(found->second);
        m_expected.erase(found);
    }
    if (!script) {
        ADD_FAILURE() << "Unexpected modal " << window.metaObject()->className() << ' ' << qPrintable(name);
    } else {
        try {
            script(window);
            EXPECT_FALSE(alive && window.isVisible()) << "The script left " << qPrintable(name) << " open";
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "In " << qPrintable(name) << ": " << failure.what();
        }
    }
    if (alive)
        window.hide();
}

} // namespace brivol::test
