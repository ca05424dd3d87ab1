#pragma once

#include "ui/grid/grid_column.h"

#include <QLineEdit>

namespace brivol::ui {

/// The box in which a cell is typed. It never has the focus: the grid keeps it and hands the keys on, so
/// no change of focus can open, close or commit the box behind the grid's back.
class CellEditor : public QLineEdit {
public:
    CellEditor(QWidget* grid, QWidget* viewport);

    /// Shows `text`, all selected.
    void open(const GridColumn& column, const QString& text);
    /// Inserts what `column` accepts of `characters`; false when it refused any.
    bool type(const GridColumn& column, const QString& characters);
    /// Acts on a key that types nothing; false when it means nothing to a text box.
    bool edit(QKeyEvent& key);
    /// The caret can go no further to the left (`step` < 0) or right.
    bool isAtEdge(int step) const;
    void showCaret(bool shown);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace brivol::ui
