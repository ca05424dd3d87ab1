/*
 * Shows the tasks as lines with a check box, and writes each tick to the competition as it is
 * made. The list stays empty until OMPLIRLLISTATTASQUES() is called, which rebuilds it whole. Each
 * line carries its task as a number in its user data, where the signal handlers read it back. A
 * double click either announces the task or, on a section title, toggles the section and rebuilds
 * the list.
 */
#include "organizer/windows/task_list.h"

#include "ui/controls.h"

#include <QKeyEvent>
#include <QListWidget>

namespace brivol::organizer {
namespace {

constexpr int hintLines = 5;

Task taskOf(const QListWidgetItem* line) {
    return Task(line->data(Qt::UserRole).toInt());
}

} // namespace

TaskList::TaskList(Workstation& station, std::function<bool(Task)> opensWindow)
    : m_station(station), m_lines(new QListWidget), m_hint(ui::makeLabel("SpTareas")) {
    m_lines->setObjectName("LsTareas");
    m_lines->setWordWrap(true);
    m_lines->setTextElideMode(Qt::ElideNone);
    m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignTop);
    // Reserves room for five lines, so that hints up to that length do not resize the list above.
    m_hint->setMinimumHeight(hintLines * fontMetrics().lineSpacing());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_lines, 1);
    layout->addWidget(m_hint);

    connect(m_lines, &QListWidget::currentItemChanged, this,
            [this, opensWindow = std::move(opensWindow)](const QListWidgetItem* line) {
                // There is no current line while the list is being cleared.
                if (line)
                    m_hint->setText(
                        taskHint(m_station.state().Idioma, taskOf(line), opensWindow(taskOf(line))));
            });
    m_lines->installEventFilter(this);
    // A press clears the flag; if it was on the box, the change of the tick comes after it and
    // storeTick() sets the flag again.
    connect(m_lines, &QListWidget::itemPressed, this, [this] { m_lastClickWasOnBox = false; });
    connect(m_lines, &QListWidget::itemChanged, this, &TaskList::storeTick);
    connect(m_lines, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* line) { open(taskOf(line)); });
}

void TaskList::OMPLIRLLISTATTASQUES() {
    std::set<Task> ticked;
    Workstation::attemptQuietly([&] { ticked = tickedTasks(m_station.competition()); });

    // The row is remembered, not the item, because clear() deletes the items. Without a current
    // line the first one is taken.
    const int current = std::max(0, m_lines->currentRow());
    m_lines->clear();
    for (const Task task : listedTasks(m_station.settings())) {
        auto* line = new QListWidgetItem(taskCaption(m_station.state().Idioma, task));
        line->setData(Qt::UserRole, int(task));
        // Set before the line joins the list, as an item outside a list signals no change.
        // Afterwards, storeTick() would run for each line and write its tick back.
        line->setCheckState(ticked.contains(task) ? Qt::Checked : Qt::Unchecked);
        if (isSectionTitle(task)) {
            QFont bold = font();
            bold.setBold(true);
            line->setFont(bold);
            line->setBackground(palette().window());
        }
        m_lines->addItem(line);
    }
    m_lines->setCurrentRow(current);
}

/// Space ticks only for a user who has been ticking, so that a stray key marks no task as done.
bool TaskList::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
           !m_lastClickWasOnBox;
}

void TaskList::storeTick(QListWidgetItem* line) {
    m_lastClickWasOnBox = true;
    m_lines->setCurrentItem(line);
    const bool ticked = line->checkState() == Qt::Checked;
    if (m_station.attempt([&] { tickTask(m_station.competition(), taskOf(line), ticked); }))
        return;
    // Putting the box back is a change as well; unblocked, it would call storeTick() again and try
    // to store the opposite tick.
    const QSignalBlocker unstored(m_lines);
    line->setCheckState(ticked ? Qt::Unchecked : Qt::Checked);
}

void TaskList::open(Task task) {
    if (!isSectionTitle(task)) {
        emit taskChosen(task);
        return;
    }
    toggleSection(m_station.settings(), task);
    OMPLIRLLISTATTASQUES();
}

} // namespace brivol::organizer
