/*
 * Entering the box fetches the proposals, and each edit by the user is then matched against them
 * in their order.
 */
#include "entries/windows/dialog/completing_box.h"

#include "ui/keys.h"

#include <QScopedValueRollback>

namespace brivol::entries {

CompletingBox::CompletingBox(const QString& name, int maxLength, std::function<QStringList()> proposals)
    : LineEdit(name, maxLength) {
    connect(this, &LineEdit::entered, this,
            [this, proposals = std::move(proposals)] { m_proposals = proposals(); });
    // textEdited is emitted only for the user's edits, so the setText() in complete() does not
    // lead back here.
    connect(this, &QLineEdit::textEdited, this, &CompletingBox::complete);
}

void CompletingBox::keyPressEvent(QKeyEvent* event) {
    // The flag has to hold during the base call, in which the text changes and complete() runs.
    const QScopedValueRollback erasing(m_erasing, ui::isErasing(*event));
    LineEdit::keyPressEvent(event);
}

void CompletingBox::complete(const QString& typed) {
    if (m_erasing || typed.isEmpty())
        return;
    for (const QString& proposal : std::as_const(m_proposals)) {
        if (proposal.startsWith(typed, Qt::CaseInsensitive)) {
            // With "ba" typed and "Barcelona" proposed, the proposal's own capitals are shown and
            // 9 - 2 = 7 characters are selected.
            const int typedLength = int(typed.size());
            setText(proposal);
            setSelection(typedLength, int(text().size()) - typedLength);
            return;
        }
    }
}

} // namespace brivol::entries
