/*
 * Text boxes filter, convert and validate what the user types. A plain typed character is
 * converted and then filtered in keyPressEvent(); other edits by the user meet the same filter
 * through a validator. Focus events open and close a visit: focusInEvent() marks the text pending,
 * focusOutEvent() runs validatePending(), and a refusal brings the focus back. NumberBox sets this
 * up for digits and can add arrows for stepping.
 */
#include "ui/line_edit.h"

#include "ui/keys.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QToolButton>
#include <QValidator>

namespace brivol::ui {
namespace {

/// Catches what does not come as a key: pastes, drops and composed characters.
class FilterValidator : public QValidator {
public:
    FilterValidator(CharacterFilter filter, QObject* parent)
        : QValidator(parent), m_filter(std::move(filter)) {}

    State validate(QString& text, int&) const override {
        // Never Intermediate, so one refused character makes QLineEdit drop the whole edit. An
        // empty text passes.
        return std::ranges::all_of(std::as_const(text), m_filter) ? Acceptable : Invalid;
    }

private:
    CharacterFilter m_filter;
};

bool isInterruption(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

std::optional<QChar> typedCharacter(const QKeyEvent& key) {
    // Shift is left out of the comparison, and Ctrl or Alt must stand alone: Ctrl+Alt, which
    // Windows reports for AltGr, still types a character.
    const bool isShortcut = (key.modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier ||
                            (key.modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier;
    if (isShortcut || key.text().size() != 1 || !key.text().front().isPrint())
        return std::nullopt;
    return key.text().front();
}

} // namespace

CharacterFilter digitsAnd(const QString& others) {
    return [others](QChar c) { return (c >= u'0' && c <= u'9') || others.contains(c); };
}

CharacterFilter allBut(const QString& refused) {
    return [refused](QChar c) { return !refused.contains(c); };
}

LineEdit::LineEdit(const QString& name, int maxLength, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    if (maxLength > 0)
        setMaxLength(maxLength);
    connect(this, &QLineEdit::textEdited, this, [this] { m_pending = true; });
    // Both paths end in this signal: QLineEdit emits it for the validator, keyPressEvent() for a
    // refused key.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (m_beeper)
            m_beeper->beep();
    });
}

void LineEdit::setFilter(CharacterFilter filter, Prompts* beeper) {
    m_filter = std::move(filter);
    m_beeper = beeper;
    // setValidator() leaves the old validator alive, so it is deleted here.
    delete validator();
    setValidator(m_filter ? new FilterValidator(m_filter, this) : nullptr);
}

void LineEdit::setWidthInCharacters(int count) {
    constexpr int frameAndMargins = 16;
    setFixedWidth(fontMetrics().horizontalAdvance(u'0') * count + frameAndMargins);
}

bool LineEdit::validatePending() {
    // Cleared first, since the validation may prompt or move the focus, and so come back here.
    if (!std::exchange(m_pending, false))
        return true;
    if (acceptText() && (!m_validation || m_validation()))
        return true;
    setFocus();
    // If the box still had the focus, no focusInEvent() follows to mark the text pending again.
    m_pending = true;
    return false;
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    if (m_enterMovesOn && isEnter(*event)) {
        focusNextChild();
        return;
    }
    const std::optional<QChar> typed = typedCharacter(*event);
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The filter judges the converted character: with a comma turned into a point and
    // digitsAnd("."), a typed comma enters as a point.
    const QChar character = m_conversion ? m_conversion(*typed) : *typed;
    if (m_filter && !m_filter(character)) {
        emit inputRejected();
        return;
    }
    QKeyEvent converted(event->type(), event->key(), event->modifiers(), character);
    QLineEdit::keyPressEvent(&converted);
    // A key that QLineEdit ignored must stay ignored, or the parent would not get it.
    event->setAccepted(converted.isAccepted());
}

void LineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The focus came before this press, which then cleared the selection; a later click inside the
    // box only moves the cursor.
    if (std::exchange(m_enteredByClick, false) && m_selectOnFocus)
        selectAll();
}

void LineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back from a menu or a message box continues the visit, so text already validated is
    // not validated again.
    if (m_visiting && isInterruption(event->reason()))
        return;
    m_visiting = true;
    m_pending = true;
    m_enteredByClick = event->reason() == Qt::MouseFocusReason;
    if (m_selectOnFocus)
        selectAll();
    emit entered();
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isInterruption(event->reason()) || !window()->isVisible())
        return;
    m_visiting = false;
    validatePending();
}

NumberBox::NumberBox(const QString& name, int maxDigits, Prompts* beeper) : LineEdit(name, maxDigits) {
    setFilter(digitsAnd(), beeper);
    setAlignment(Qt::AlignRight);
    setSelectOnFocus(true);
    setWidthInCharacters(maxDigits + 1);
}

QWidget* NumberBox::withSpinButtons(const QString& name, const std::function<void(int)>& onStep) {
    auto* whole = new QWidget;
    whole->setObjectName(name);
    whole->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QGridLayout(whole);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(this, 0, 0, 2, 1);
    for (const bool up : {true, false}) {
        const auto step = [onStep, up] { onStep(up ? 1 : -1); };
        auto* arrow = new QToolButton;
        arrow->setObjectName(name + (up ? "Up" : "Down"));
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        // A click does not move the focus, so stepping starts no validation.
        arrow->setFocusPolicy(Qt::NoFocus);
        // Rounded up, so that two arrows cover the box: a height of 23 gives 12 each.
        arrow->setFixedSize(18, (sizeHint().height() + 1) / 2);
        layout->addWidget(arrow, up ? 0 : 1, 1);
        connect(arrow, &QToolButton::clicked, this, step);
        new QShortcut(up ? Qt::Key_Up : Qt::Key_Down, this, this, step, Qt::WidgetShortcut);
    }
    return whole;
}

} // namespace brivol::ui
