/*
 * Gives the program its look and stops exceptions before they reach Qt. The constructor applies
 * style, palette, font and icons once the QApplication base exists. Events then pass through
 * notify(), which hands whatever a handler throws to report(); that logs it and, when it can,
 * shows it through the desktop's workstation. setToolkitLanguage() stands apart and swaps the
 * translation of Qt's own texts.
 */
#include "ui/application.h"

#include "common/text.h"
#include "ui/icons.h"

#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QThread>
#include <QToolTip>
#include <QTranslator>

namespace brivol::ui {
namespace {

/// Fusion only greys a disabled icon, which hardly changes one that is drawn in dark grey. This also fades
/// it.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override {
        QPixmap icon = QProxyStyle::generatedIconPixmap(mode, pixmap, option);
        // DestinationIn keeps the icon's colours and multiplies its alpha by that of the fill, so
        // 128 of 255 leaves about half: an opaque pixel goes from 255 to 128 and a clear one stays
        // at 0. A pixmap without an alpha channel could not hold the result.
        if (mode == QIcon::Disabled && icon.hasAlphaChannel()) {
            QPainter painter(&icon);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(icon.rect(), QColor(0, 0, 0, 128));
        }
        return icon;
    }
};

QPalette lightPalette() {
    const QColor face(0xF0F0F0);
    const QColor ink(0x1E2226);
    QPalette palette(face, face);
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::WindowText, ink},
        {QPalette::Text, ink},
        {QPalette::ButtonText, ink},
        {QPalette::Base, Qt::white},
        {QPalette::AlternateBase, 0xF5F7FA},
        {QPalette::Mid, 0xB8B8B8},
        {QPalette::Dark, 0x9F9F9F},
        {QPalette::Highlight, 0x2F6FB7},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::ToolTipBase, 0xFFFFE1},
        {QPalette::ToolTipText, ink},
        {QPalette::PlaceholderText, 0x808080},
    };
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    // setColor() without a group writes every group, so the disabled shades must come after the
    // loop above, which would overwrite them.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, 0x909090);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, 0xA8A8A8);
    return palette;
}

void useBreezeIcons() {
    // Without a desktop of its own kind, Qt looks for themes nowhere.
    QStringList folders = QIcon::themeSearchPaths();
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                         QStandardPaths::LocateDirectory);
    folders += "/usr/share/icons";
    // The first of equal paths is kept, so folders that Qt already knew stay ahead in the search.
    folders.removeDuplicates();
    QIcon::setThemeSearchPaths(folders);
    QIcon::setThemeName("breeze");
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Brivol RG");
    setDesktopFileName("brivol-rg");
    applyLook();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        report(failure);
    } catch (...) {
        report(std::runtime_error("unknown exception"));
    }
    return true;
}

void Application::report(const std::exception& failure) {
    qWarning("Unhandled failure: %s", failure.what());
    // A timer or a repaint that keeps failing must not pile up message boxes.
    if (QThread::currentThread() != thread() || !m_desktop || m_reporting)
        return;
    // The message box runs an event loop, in which another failure can come back here through
    // notify(). The flag turns that one away after logging, and the rollback restores it on each
    // way out, exceptions included.
    const QScopedValueRollback reporting(m_reporting, true);
    const Workstation& station = m_desktop->station();
    if (const auto* error = dynamic_cast<const DatabaseError*>(&failure)) {
        station.report(*error);
        return;
    }
    station.prompts().show(
        {controlTitle, station.text(Text::FailureOther) + "\n\n" + failure.what(), Severity::Critical});
}

void applyLook() {
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(lightPalette());
    QFont font(QStringList{"Liberation Sans", "Arial", "DejaVu Sans"}, 10);
    QApplication::setFont(font);
    useBreezeIcons();
    QApplication::setWindowIcon(programIcon());
}

void setToolkitLanguage(Language language) {
    const QString name = "toolkitTexts";
    // The old translator is found by its name, and its destructor takes it out of the application.
    // At the first call there is none, and deleting null does nothing.
    delete qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(qApp);
    translator->setObjectName(name);
    const QString file = "qtbase_" + (language == Language::Portuguese ? "pt_BR" : localeOf(language).name());
    // load() also tries shorter names: where qtbase_es_ES is missing, it takes qtbase_es. A
    // translator that finds no file is not installed and waits as a child for the next call to
    // delete it.
    if (translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace brivol::ui
