#pragma once

#include "common/prompts.h"
#include "ui/pending_input.h"

#include <QLineEdit>

#include <functional>

namespace brivol::ui {

/// Tells whether a character may be entered.
using CharacterFilter = std::function<bool(QChar)>;

/// Lets 0 to 9 and the characters of `others` pass.
CharacterFilter digitsAnd(const QString& others = {});
/// Lets everything pass but the characters of `refused`.
CharacterFilter allBut(const QString& refused);

/// A text box with a character filter and a validation on leaving.
class LineEdit : public QLineEdit, public PendingInput {
    Q_OBJECT

public:
    /// A `maxLength` of 0 sets no limit.
    explicit LineEdit(const QString& name, int maxLength = 0, QWidget* parent = nullptr);

    /// A refused key is dropped, and so is the whole of a paste that holds a refused character, with a beep
    /// when `beeper` is given. setText() is not filtered.
    void setFilter(CharacterFilter filter, Prompts* beeper = nullptr);
    /// Changes each typed character before the filter sees it: to a capital, a comma to a point.
    void setConversion(std::function<QChar(QChar)> conversion) { m_conversion = std::move(conversion); }
    /// Selects the whole text whenever the box is entered, by a click too.
    void setSelectOnFocus(bool select) { m_selectOnFocus = select; }
    /// Enter moves on as Tab does, and no longer reaches the window.
    void setEnterMovesOn(bool movesOn) { m_enterMovesOn = movesOn; }
    /// Makes the box as wide as `count` digits.
    void setWidthInCharacters(int count);

    /// `validation` runs once for each visit, changed or not: when the focus leaves for another control, or
    /// before that through validatePendingInput(), and then again only after more typing. Losing the focus
    /// to a menu, a message box, another window or another program is not leaving. It may prompt and set the
    /// text. Returning false keeps the focus in the box and stops the command that asked.
    void setValidation(std::function<bool()> validation) { m_validation = std::move(validation); }

    bool validatePending() override;
    void dropPending() override { m_pending = false; }

signals:
    /// The focus has come from another control, not back from a message box or another program.
    void entered();

protected:
    /// A subclass's own check, which runs before the validation.
    virtual bool acceptText() { return true; }

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CharacterFilter m_filter;
    std::function<QChar(QChar)> m_conversion;
    std::function<bool()> m_validation;
    Prompts* m_beeper = nullptr;
    bool m_selectOnFocus = false;
    bool m_enterMovesOn = false;
    bool m_enteredByClick = false;
    bool m_visiting = false;
    bool m_pending = false;
};

/// A box for a whole number that is not negative.
class NumberBox : public LineEdit {
    Q_OBJECT

public:
    /// Other keys than digits beep when `beeper` is given.
    NumberBox(const QString& name, int maxDigits, Prompts* beeper = nullptr);

    /// 0 when empty.
    int value() const { return text().toInt(); }
    void setValue(int value) { setText(QString::number(value)); }

    /// The widget to lay out in place of the box: the box and two arrows, named `name` + "Up" and "Down".
    /// They and the Up and Down keys call `onStep` with 1 or -1, which sets the value within its limits.
    QWidget* withSpinButtons(const QString& name, const std::function<void(int step)>& onStep);
};

} // namespace brivol::ui
