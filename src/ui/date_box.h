#pragma once

#include "data/workstation.h"
#include "ui/line_edit.h"

namespace brivol::ui {

/// A box for a date that may be empty, typed in the system's order or picked from a calendar (its button,
/// F4 or Alt+Down). Its validation writes a date out in full, and refuses with a beep what is not one.
class DateBox : public LineEdit {
    Q_OBJECT

public:
    DateBox(const QString& name, Workstation& station, QWidget* parent = nullptr);

    /// Invalid when the box is empty or holds no date.
    QDate date() const;
    /// An invalid date empties the box.
    void setDate(QDate date);

protected:
    bool acceptText() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showCalendar();

    Workstation& m_station;
};

} // namespace brivol::ui
