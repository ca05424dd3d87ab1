#pragma once

#include "ui/desktop.h"

#include <QApplication>
#include <QPointer>

namespace brivol::ui {

/// The program's QApplication: it has our look, and lets no exception reach the event loop.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    /// Stray exceptions are reported to the user of `desktop` while it lives, and otherwise only logged.
    void reportTo(Desktop& desktop) { m_desktop = &desktop; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const std::exception& failure);

    QPointer<Desktop> m_desktop;
    bool m_reporting = false;
};

/// Fusion on a light palette, the Breeze icons, the program icon and the font, whatever the desktop.
void applyLook();

/// Puts Qt's own buttons, context menus and file dialogs into `language`. Call it at start and at every
/// change of language.
void setToolkitLanguage(Language language);

} // namespace brivol::ui
