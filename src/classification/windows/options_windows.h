#pragma once

#include "classification/windows/options_form.h"
#include "classification/windows/placed_window.h"

namespace brivol::classification {

/// The classification options inside the main window.
class Form10 : public PlacedWindow {
    Q_OBJECT

public:
    explicit Form10(ui::Desktop& desktop);

    /// Shows the options of the file that is open now.
    void LoadOpcions() { m_form->LoadOpcions(); }

signals:
    /// The open classification windows are out of date.
    void applied();

protected:
    bool mayClose() override { return m_form->mayClose() && PlacedWindow::mayClose(); }

private:
    OptionsForm* m_form;
};

/// The options of one task of the organizer's list, as a modal dialog.
class Form100 : public ui::Window {
    Q_OBJECT

public:
    Form100(ui::Desktop& desktop, OptionsTask task);

signals:
    /// The open classification windows are out of date.
    void applied();

protected:
    bool mayClose() override { return m_form->mayClose(); }

private:
    OptionsForm* m_form;
};

} // namespace brivol::classification
