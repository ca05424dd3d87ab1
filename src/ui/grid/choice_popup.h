#pragma once

#include "ui/grid/grid_column.h"

#include <QFrame>

class QTreeWidget;

namespace brivol::ui {

/// The open list of a drop-down cell. Enter, Tab or a click chooses; it deletes itself when it closes.
class ChoicePopup : public QFrame {
public:
    using Chosen = std::function<void(const QStringList&)>;

    /// Starts on the row that is `text`, or else begins with it. `chosen` runs after the list has closed.
    ChoicePopup(const GridChoices& choices, const QString& text, Chosen chosen, QWidget* parent);

    /// Opens under `cell`, given in screen coordinates, or over it when there is no room.
    void showBelow(const QRect& cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(const std::vector<GridChoices::Column>& columns);
    void choose();

    QTreeWidget* m_list;
    std::vector<QStringList> m_rows;
    Chosen m_chosen;
};

} // namespace brivol::ui
