/*
 * Shows the rows of a drop-down cell in a pop-up tree and hands the chosen one to a callback. The
 * constructor fills the tree and picks the starting row; showBelow() measures the filled tree,
 * places it and opens it. Keys pass through eventFilter() before the tree sees them, and choosing
 * by key or click ends in choose().
 */
#include "ui/grid/choice_popup.h"

#include "ui/grid/grid_model.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

namespace brivol::ui {
namespace {

constexpr int mostRowsShown = 12;

} // namespace

ChoicePopup::ChoicePopup(const GridChoices& choices, const QString& text, Chosen chosen, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_list(new QTreeWidget(this)), m_rows(choices.rows),
      m_chosen(std::move(chosen)) {
    // The click on the arrow that closes the list must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_list);

    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHeaderHidden(choices.columns.empty());
    m_list->installEventFilter(this);
    // Without columns, one default column shows the first string of each row. `m_rows` keeps the
    // rows uncut, so the callback also gets strings that have no column.
    fill(choices.columns.empty() ? std::vector<GridChoices::Column>(1) : choices.columns);

    // Exact matches come first: for "Ana", a row "Ana" wins over an earlier "Anabel". Both
    // searches ignore case and look at the first column. Without a match the first row is taken.
    const auto matches =
        m_list->findItems(text, Qt::MatchFixedString) + m_list->findItems(text, Qt::MatchStartsWith);
    m_list->setCurrentItem(matches.value(0, m_list->topLevelItem(0)));
    connect(m_list, &QTreeWidget::itemClicked, this, &ChoicePopup::choose);
}

void ChoicePopup::fill(const std::vector<GridChoices::Column>& columns) {
    m_list->setColumnCount(int(columns.size()));
    for (const QStringList& row : m_rows)
        m_list->addTopLevelItem(new QTreeWidgetItem(row.mid(0, qsizetype(columns.size()))));

    m_list->header()->setStretchLastSection(false);
    for (int index = 0; index < int(columns.size()); ++index) {
        const GridChoices::Column& column = columns[index];
        m_list->headerItem()->setText(index, column.caption);
        for (const int role : {Qt::ForegroundRole, Qt::BackgroundRole, Qt::FontRole}) {
            const QVariant look = styleData(column.style, role);
            for (int row = 0; look.isValid() && row < int(m_rows.size()); ++row)
                m_list->topLevelItem(row)->setData(index, role, look);
        }
        // A given width is the least: a text wider than it widens the column rather than being cut.
        m_list->resizeColumnToContents(index);
        m_list->setColumnWidth(index, std::max(column.width, m_list->columnWidth(index)));
    }
}

void ChoicePopup::showBelow(const QRect& cell) {
    const int frame = 2 * m_list->frameWidth();
    const int header = m_list->isHeaderHidden() ? 0 : m_list->header()->sizeHint().height();
    // An empty list gives -1 as its row hint, so the font height stands in and the pop-up still
    // opens one row high.
    const int rowHeight = std::max(m_list->sizeHintForRow(0), fontMetrics().height());
    const int width = m_list->header()->length() + m_list->verticalScrollBar()->sizeHint().width() + frame;
    const int height = header + std::clamp(int(m_rows.size()), 1, mostRowsShown) * rowHeight + frame;
    // Stretched only now, because `width` above needs the length of the columns' own widths.
    m_list->header()->setStretchLastSection(true);

    const QRect room = parentWidget()->screen()->availableGeometry();
    QRect place(cell.left(), cell.bottom() + 1, std::clamp(std::max(width, cell.width()), 0, room.width()),
                height);
    // With a cell from 1000 to 1019, a height of 200 and a screen ending at 1079, the list would
    // reach 1219, so it moves to 800 to 999.
    if (place.bottom() > room.bottom())
        place.moveBottom(cell.top() - 1);
    place.moveRight(std::min(place.right(), room.right()));
    setGeometry(place);
    show();
    m_list->setFocus(Qt::PopupFocusReason);
    m_list->scrollToItem(m_list->currentItem());
}

bool ChoicePopup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: choose(); return true;
    case Qt::Key_Escape:
    case Qt::Key_F4: close(); return true;
    default: return false;
    }
}

void ChoicePopup::closeEvent(QCloseEvent* event) {
    QFrame::closeEvent(event);
    deleteLater();
}

void ChoicePopup::choose() {
    const int row = m_list->currentIndex().row();
    // Only hidden for now: a prompt of `m_chosen` runs an event loop, in which this must stay alive.
    hide();
    // The tree and `m_rows` share one order, so the index fits both. It is -1 when there is no
    // current row, and then nothing is chosen.
    if (row >= 0)
        m_chosen(m_rows[row]);
    deleteLater();
}

} // namespace brivol::ui
