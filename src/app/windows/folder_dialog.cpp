/*
 * Wraps a folder browser in a window with OK and Cancel; the chosen folder stays readable through
 * `folder()` after the window closes.
 */
#include "app/windows/folder_dialog.h"

#include "common/text.h"

namespace brivol::app {
namespace {

/// In Catalan, whatever the interface language.
Message aboutUnreadableDrive(const QString& drive) {
    return {"Afegir fitxer",
            "No és possible llegir la unitat " + drive +
                "\t\nAssegurat que la porta de la unitat estigui tancada.",
            Severity::Warning, Buttons::RetryCancel};
}

} // namespace

PrefeDir::PrefeDir(ui::Desktop& desktop, const QString& start)
    : Window(desktop, "PrefeDir"),
      m_browser(new ui::FolderBrowser(station(), ui::availableDrives(), aboutUnreadableDrive,
                                      station().folder().path())) {
    setWindowTitle(text(Text::FileLocationTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(makeOkCancelRow("BtContinuar", "BtCancelar", [this] { accept(); }));
    resize(400, 440);
    // Opens at the caller's folder, which is separate from the station's folder given to the
    // browser.
    m_browser->setFolder(start);
}

} // namespace brivol::app
