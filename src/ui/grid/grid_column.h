#pragma once

#include <QColor>
#include <QIcon>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace brivol::ui {

/// The look of a cell or of a column header. What is not given keeps the grid's own look.
struct CellStyle {
    QColor foreground;
    QColor background;
    bool bold = false;
    QIcon picture;               ///< Before the text, or centred when there is none. See setIconSize().
    std::optional<QString> text; ///< Drawn in place of the value, which stays what it is.
    bool underlined = false;
    /// A framed block of this colour over the cell, in place of its text: a colour that a cell stands for,
    /// which a selected row shows too.
    QColor swatch;
};

/// The list of a drop-down cell.
struct GridChoices {
    struct Column {
        QString caption;
        int width = 0; ///< In pixels; 0 fits the texts.
        CellStyle style;
    };
    /// When there are none, the first text of each row is listed, without a header.
    std::vector<Column> columns;
    /// The first text of the chosen row goes into the cell. Texts beyond `columns` are not shown.
    std::vector<QStringList> rows;
};

/// How a cell is shown, and what typing into it yields. An emptied cell is Null.
enum class CellKind {
    Text,
    Integer, ///< Takes digits only.
    Date,    ///< In the grid's locale. A text that is no date beeps and stays in the editor.
    Check,   ///< Turned by Space or a click on the box.
};

/// What a column's filter returns for a character that it drops without a beep.
inline constexpr QChar droppedQuietly{u'\uFFFF'};

struct GridColumn {
    /// Where load() reads the cell and under which name `storeRow` gets it; empty for neither.
    QString field;
    QString caption;
    CellKind kind = CellKind::Text;
    int width = 100; ///< In pixels.
    Qt::Alignment alignment = Qt::AlignLeft;
    bool editable = true; ///< Counts only when the grid's mode allows editing.
    bool visible = true;
    int maxLength = 0; ///< 0 for no limit. A character too many beeps.

    /// Asked for each character typed or pasted, with the text that it joins (none when it replaces the
    /// cell). Returns the character to insert, QChar() to refuse it with a beep, or `droppedQuietly`.
    std::function<QChar(QChar typed, const QString& text)> filter;

    /// Makes this a drop-down column. Asked each time the list opens: by its arrow, F4 or Alt+Down.
    std::function<GridChoices()> choices;
    /// Gets the whole row chosen, after `checkCell` has accepted it and before `cellChanged`.
    std::function<void(const QStringList& choice)> chosen;
    /// Nothing can be typed: the cell is filled from the list, and emptied with Delete or Backspace.
    bool choiceOnly = false;

    /// Gives the cells a button, also pressed by F4. Runs with the cell current and committed.
    std::function<void()> button;
    QIcon buttonIcon; ///< Three dots when there is none.
};

} // namespace brivol::ui
