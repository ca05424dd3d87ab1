#include "organizer/windows/task_list.h"

#include "ui/controls.h"

#include <QListWidget>

namespace brivol::organizer {
namespace {

constexpr int hintLines = 5;

Task taskOf(const QListWidgetItem* line) {
    return Task(line->data(Qt::UserRole).toInt());
}

} // namespace

TaskList::TaskList(Workstation& station)
    : m_station(station), m_lines(new QListWidget), m_hint(ui::makeLabel("SpTareas")) {
    m_lines->setObjectName("LsTareas");
    m_lines->setWordWrap(true);
    m_lines->setTextElideMode(Qt::ElideNone);
    m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignTop);
    m_hint->setMinimumHeight(hintLines * fontMetrics().lineSpacing());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_lines, 1);
    layout->addWidget(m_hint);

    connect(m_lines, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* line) {
        if (line)
            m_hint->setText(taskHint(m_station.state().Idioma, taskOf(line)));
    });
    connect(m_lines, &QListWidget::itemChanged, this, &TaskList::storeTick);
    connect(m_lines, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* line) { open(taskOf(line)); });
}

void TaskList::OMPLIRLLISTATTASQUES() {
    std::set<Task> ticked;
    Workstation::attemptQuietly([&] { ticked = tickedTasks(m_station.competition()); });

    const int current = std::max(0, m_lines->currentRow());
    m_lines->clear();
    for (const Task task : listedTasks(m_station.settings())) {
        auto* line = new QListWidgetItem(taskCaption(m_station.state().Idioma, task));
        line->setData(Qt::UserRole, int(task));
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

void TaskList::storeTick(QListWidgetItem* line) {
    const bool ticked = line->checkState() == Qt::Checked;
    if (m_station.attempt([&] { tickTask(m_station.competition(), taskOf(line), ticked); }))
        return;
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
