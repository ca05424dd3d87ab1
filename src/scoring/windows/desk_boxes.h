#pragma once

// The text boxes of the judging desk, which is worked from the numeric keypad.

#include "ui/line_edit.h"

class QLabel;

namespace brivol::scoring {

/// The keys that are commands in every box of the desk.
enum class DeskKey { Enter, Accept, PreviousGymnast, NextGymnast, NextApparatus };

/// Enter, "+", "*", "-" and "/", on the keypad or off it.
std::optional<DeskKey> deskKeyOf(const QKeyEvent& key);

/// A box that hands the desk's keys on, and selects its text when it is entered.
class DeskBox : public ui::LineEdit {
    Q_OBJECT

public:
    DeskBox(const QString& name, int maxLength);

    /// Takes the focus, or keeps it, so that the next key replaces the text.
    void startTyping();
    /// setText(), which leaves alone a box that it would leave as it is: laying the text out again costs
    /// about as much as drawing it, and the desk shows each sheet's marks in every box.
    void showText(const QString& text);

signals:
    void deskKeyPressed(DeskKey key);
    /// The user has moved into the box, with the mouse, Tab or an access key.
    void enteredByUser();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

/// A box of the score panel, with a caption that is red while the box has the focus.
class MarkBox : public DeskBox {
    Q_OBJECT

public:
    enum class Kind {
        Decimal, ///< A mark or a penalty: digits and one point, for which a comma will do.
        Time,    ///< "1:30", for whose colon a point or a comma will do.
        Total,   ///< Takes nothing.
    };

    /// The caption is a label called `labelName`, which the caller lays out.
    MarkBox(Kind kind, const QString& name, const QString& labelName, const QString& caption,
            Prompts& prompts);

    QLabel* label() const { return m_label; }
    /// A locked box cannot be changed, by keys, pasting or dropping.
    void setLocked(bool locked);
    /// Shows or hides the box with its caption. Their place stays free.
    void setShown(bool shown);

signals:
    void typedWhileLocked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool fitsTime(QChar character) const;

    Kind m_kind;
    Prompts& m_prompts;
    QLabel* m_label;
};

/// Makes the text of `widget` bold, and `factor` times as large as usual.
void enlarge(QWidget& widget, double factor);
/// Whether the layout keeps the place of `widget` free while it is hidden.
void keepPlaceWhenHidden(QWidget& widget, bool keep = true);

} // namespace brivol::scoring
