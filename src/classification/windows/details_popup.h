#pragma once

#include "classification/windows/table_grid.h"

#include <QFrame>

class QLabel;

namespace brivol::classification {

/// The small list that opens over a classification, next to its current row. It hides when it loses the
/// focus, and on Escape.
class DetailsPopup : public QFrame {
public:
    /// It becomes a sibling of `list`.
    DetailsPopup(Workstation& station, ui::Grid& list);

    /// With a `caption` it shows that in place of the columns' headings, and is narrower.
    void open(const Table& table, const QString& caption = {});
    /// Hides it, and gives the focus back to the list if it had it.
    void dismiss();

private:
    void place(int width, int height);

    ui::Grid& m_list;
    QLabel* m_caption;
    TableGrid* m_grid;
};

} // namespace brivol::classification
