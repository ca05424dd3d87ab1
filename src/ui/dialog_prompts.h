#pragma once

#include "common/prompts.h"
#include "ui/desktop.h"

#include <QPointer>

namespace brivol::ui {

/// The prompts of the real program: message boxes, file and colour dialogs over the active window.
class DialogPrompts : public Prompts {
public:
    /// The desktop is made after the workstation's prompts. Until it is given, they stand on their own.
    void showOver(Desktop& desktop) { m_desktop = &desktop; }

    Answer show(const Message& message) override;
    QString fileToOpen(const FileRequest& request) override;
    QString fileToSave(const FileRequest& request) override;
    std::optional<int> colour(const ColourRequest& request) override;
    void beep() override;

private:
    QWidget* owner() const;

    QPointer<Desktop> m_desktop;
};

} // namespace brivol::ui
