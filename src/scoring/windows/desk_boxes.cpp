/*
 * Splits the handling of a key between two layers of text box. DeskBox turns the command keys into
 * a signal and leaves the rest to the line editor. MarkBox comes before it and decides whether an
 * edit is refused with a beep, reported as typed into a locked box, or dropped. What gets through
 * is still held to the validator's pattern, which also makes one separator of points and commas.
 * Both layers ask deskKeyOf(), so a command key does not count as typing although it has a
 * printable character.
 */
#include "scoring/windows/desk_boxes.h"

#include "scoring/marks.h"
#include "ui/controls.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace brivol::scoring {
namespace {

// True when exactly one of Ctrl and Alt is held. Windows reports AltGr as both together, and a key
// pressed with it still types a character.
bool isCommand(const QKeyEvent& key) {
    return key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
}

// Backspace, whose text is a control character, gives nothing here, so MarkBox::keyPressEvent()
// tests for it apart.
std::optional<QChar> typedCharacter(const QKeyEvent& key) {
    if (isCommand(key) || key.text().size() != 1 || !key.text().front().isPrint())
        return std::nullopt;
    return key.text().front();
}

/// Holds typed and pasted text alike to a pattern, once its points and commas have become `separator`.
class SeparatorValidator : public QRegularExpressionValidator {
public:
    SeparatorValidator(const QString& pattern, QChar separator, QObject* parent)
        : QRegularExpressionValidator(QRegularExpression(pattern), parent), m_separator(separator) {}

    State validate(QString& text, int& position) const override {
        // Each replacement is one character for one, so `position` still fits the text. In a time,
        // "1.30" becomes "1:30" before the pattern sees it.
        text.replace(u',', m_separator).replace(u'.', m_separator);
        return QRegularExpressionValidator::validate(text, position);
    }

private:
    QChar m_separator;
};

} // namespace

std::optional<DeskKey> deskKeyOf(const QKeyEvent& key) {
    // Shift is not looked at, since many keyboard layouts need it for "+" and "*".
    if (isCommand(key))
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: return DeskKey::Enter;
    case Qt::Key_Plus: return DeskKey::Accept;
    case Qt::Key_Asterisk: return DeskKey::PreviousGymnast;
    case Qt::Key_Minus: return DeskKey::NextGymnast;
    case Qt::Key_Slash: return DeskKey::NextApparatus;
    default: return std::nullopt;
    }
}

DeskBox::DeskBox(const QString& name, int maxLength) : LineEdit(name, maxLength) {
    setAlignment(Qt::AlignRight);
    setSelectOnFocus(true);
    enlarge(*this, 1.3);
    setWidthInCharacters(maxLength);
}

void DeskBox::showText(const QString& shown) {
    // setText() also drops the selection, the modified mark and the undo history, and puts the
    // cursor at the end. Equal text is therefore not enough to skip it: a "9.50" that the user has
    // typed would stay marked as modified.
    const bool asSetTextLeavesIt = shown == text() && !isModified() && !hasSelectedText() &&
                                   cursorPosition() == shown.size() && !isUndoAvailable() &&
                                   !isRedoAvailable();
    if (!asSetTextLeavesIt)
        setText(shown);
}

void DeskBox::startTyping() {
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void DeskBox::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<DeskKey> key = deskKeyOf(*event))
        emit deskKeyPressed(*key);
    else
        LineEdit::keyPressEvent(event);
}

void DeskBox::focusInEvent(QFocusEvent* event) {
    LineEdit::focusInEvent(event);
    // startTyping() gives another reason, so a move made by the program does not emit
    // enteredByUser().
    constexpr std::array byUser{Qt::MouseFocusReason, Qt::TabFocusReason, Qt::BacktabFocusReason,
                                Qt::ShortcutFocusReason};
    if (std::ranges::count(byUser, event->reason()) > 0)
        emit enteredByUser();
}

MarkBox::MarkBox(Kind kind, const QString& name, const QString& labelName, const QString& caption,
                 Prompts& prompts)
    : DeskBox(name, markLength), m_kind(kind), m_prompts(prompts),
      m_label(ui::makeLabel(labelName, caption, this)) {
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    enlarge(*m_label, 1);
    keepPlaceWhenHidden(*this);
    keepPlaceWhenHidden(*m_label);
    setFilter({}, &prompts);
    setValidator(kind == Kind::Time ? new SeparatorValidator(R"([0-9]?(:[0-9]{0,2})?)", u':', this)
                                    : new SeparatorValidator(R"([0-9]*\.?[0-9]*)", u'.', this));
    setLocked(false);
}

void MarkBox::setLocked(bool locked) {
    // A total stays read-only whatever is asked, so setLocked(false) in the constructor locks it
    // too.
    setReadOnly(locked || m_kind == Kind::Total);
}

void MarkBox::setShown(bool shown) {
    setVisible(shown);
    m_label->setVisible(shown);
}

void MarkBox::keyPressEvent(QKeyEvent* event) {
    // "+", "-", "*" and "/" are printable, so the command keys are ruled out before the key is
    // taken as typing.
    const std::optional<QChar> typed = deskKeyOf(*event) ? std::nullopt : typedCharacter(*event);
    const bool edits = typed || event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Paste);
    // Asked before isReadOnly(), because a total is read-only too and would otherwise report
    // typing into a locked box.
    if (edits && m_kind == Kind::Total)
        m_prompts.beep();
    else if (edits && isReadOnly())
        emit typedWhileLocked();
    else if (!typed || m_kind != Kind::Time || fitsTime(*typed))
        DeskBox::keyPressEvent(event);
}

/// A digit or a separator out of turn is dropped in silence. Anything else is left to the validator's beep.
bool MarkBox::fitsTime(QChar character) const {
    // The selection is about to be replaced, so it does not count. For "1:30" the lengths before
    // each key are 0, 1, 2 and 3: at 1 only a separator fits, and at 4 the box is full.
    const qsizetype length = text().size() - selectionLength();
    if (character.isDigit())
        return length != 1 && length < 4;
    return length == 1 || !QString(".,:").contains(character);
}

void MarkBox::focusInEvent(QFocusEvent* event) {
    QPalette red;
    red.setColor(QPalette::WindowText, Qt::red);
    m_label->setPalette(red);
    DeskBox::focusInEvent(event);
}

void MarkBox::focusOutEvent(QFocusEvent* event) {
    // An empty palette lets the label inherit its colours again.
    m_label->setPalette({});
    DeskBox::focusOutEvent(event);
}

void enlarge(QWidget& widget, double factor) {
    // Starts from the application's font and not from the widget's own, so a second call does not
    // enlarge the text further.
    QFont font;
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(true);
    widget.setFont(font);
}

void keepPlaceWhenHidden(QWidget& widget, bool keep) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    widget.setSizePolicy(policy);
}

} // namespace brivol::scoring
