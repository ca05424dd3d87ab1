#pragma once

#include "data/workstation.h"
#include "organizer/tasks.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace brivol::organizer {

/// The checklist `LsTareas`, over the hint of its current line.
class TaskList : public QWidget {
    Q_OBJECT

public:
    /// `opensWindow` tells which lines lead somewhere.
    TaskList(Workstation& station, std::function<bool(Task)> opensWindow);

    /// Lists the lines with their ticks, or without when those cannot be read.
    void OMPLIRLLISTATTASQUES();

signals:
    /// A line that is no title has been double-clicked.
    void taskChosen(brivol::organizer::Task task);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void storeTick(QListWidgetItem* line);
    void open(Task task);

    Workstation& m_station;
    QListWidget* m_lines;
    QLabel* m_hint;
    bool m_lastClickWasOnBox = false;
};

} // namespace brivol::organizer
