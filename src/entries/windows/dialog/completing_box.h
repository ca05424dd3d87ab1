#pragma once

#include "ui/line_edit.h"

namespace brivol::entries {

/// A box that completes what is typed to the first proposal that begins with it, and selects the rest, so
/// that typing goes on over it. Erasing proposes nothing.
class CompletingBox : public ui::LineEdit {
public:
    /// `proposals` is asked each time the box is entered.
    CompletingBox(const QString& name, int maxLength, std::function<QStringList()> proposals);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void complete(const QString& typed);

    QStringList m_proposals;
    bool m_erasing = false;
};

} // namespace brivol::entries
