#pragma once

#include "importing/reconciliation.h"
#include "ui/window.h"

#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace brivol::importing {

/// The import's conflict dialog: the imported gymnast's data, the master records found, the eight choices
/// and the repeat box, over the run's `Conflict`, which it changes. Its texts are fixed, the same in every
/// language, but for the caption and OK. It has no close box: OK is the only way out.
class ImportarBus : public ui::Window {
public:
    ImportarBus(ui::Desktop& desktop, Conflict& conflict);

protected:
    bool mayClose() override { return m_answered; }

private:
    void showChoices();
    void lineClicked(int line);

    Conflict& m_conflict;
    bool m_answered = false;
    QLabel* LbBus;
    QListWidget* LsGim;
    std::array<QRadioButton*, choiceCount> OpBus{};
    QCheckBox* ChBus;
};

/// The conflict dialog of the real windows, shown modally over the active one.
class ConflictWindow : public ConflictDialog {
public:
    explicit ConflictWindow(ui::Desktop& desktop) : m_desktop(desktop) {}
    void ask(Conflict& conflict) override;

private:
    ui::Desktop& m_desktop;
};

/// The gymnast record card in its import mode, for the reconciliation.
RecordCardFlow recordCardFlow(ui::Desktop& desktop);

} // namespace brivol::importing
