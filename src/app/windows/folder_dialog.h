#pragma once

#include "ui/folder_browser.h"
#include "ui/window.h"

namespace brivol::app {

/// The folder chooser of the preferences.
class PrefeDir : public ui::Window {
    Q_OBJECT

public:
    PrefeDir(ui::Desktop& desktop, const QString& start);

    const QString& folder() const { return m_browser->folder(); }

private:
    ui::FolderBrowser* m_browser;
};

} // namespace brivol::app
