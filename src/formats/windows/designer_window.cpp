/*
 * Holds what the designer's windows share: captions, refusals, the question before a deletion, the
 * Close button and the handling of Enter. The prompts and the language come from the station, and
 * the kind of document from the context, which is kept by reference.
 */
#include "formats/windows/designer_window.h"

#include "common/text.h"
#include "formats/kind_names.h"
#include "ui/controls.h"
#include "ui/keys.h"

namespace brivol::formats {

DesignerWindow::DesignerWindow(const DesignContext& context, const QString& name)
    : Window(context.desktop, name), m_context(context) {}

QString DesignerWindow::kindName(bool adjectiveFirst) const {
    if (tablesOf(m_context.kind).family != DocumentFamily::Classification)
        return m_context.listingName;
    return classificationName(m_context.kind, language(), station().state().ModeConsulta, adjectiveFirst);
}

QString DesignerWindow::messageTitle() const {
    return text(Text::Control) + u' ' + text(Text::Format);
}

void DesignerWindow::refuse(const QString& reason) const {
    station().prompts().show({messageTitle(), reason, Severity::Critical});
}

bool DesignerWindow::confirmDeletion(const QString& title, Text article, Text noun,
                                     const QString& what) const {
    // The words are joined by spaces and the name is put in capitals, so that deleting "Total"
    // asks a question ending in "TOTAL?.".
    const QStringList words{text(Text::DeleteQuestion), text(article).toLower(), text(noun).toLower(),
                            what.toUpper() + "?."};
    return station().prompts().show(
               {title, words.join(u' '), Severity::Warning, Buttons::YesNo, Answer::No}) == Answer::Yes;
}

QPushButton* DesignerWindow::makeCloseButton() {
    QPushButton* BtAnular = ui::makeButton("BtAnular", text(Text::CloseButton), [this] { reject(); });
    setEscapeButton(BtAnular);
    return BtAnular;
}

void DesignerWindow::keyPressEvent(QKeyEvent* event) {
    // A focused button gets Enter through the base class, so that it can still be pressed. With no
    // focused widget the cast gives null, and the focus moves on.
    if (ui::isEnter(*event) && !qobject_cast<QPushButton*>(focusWidget()))
        focusNextChild();
    else
        Window::keyPressEvent(event);
}

} // namespace brivol::formats
