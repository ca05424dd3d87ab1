/*
 * Turns the text of a line edit into a date and back, in the workstation's locale. The text is
 * where the value lives: date() parses it afresh at each call, and both acceptText() and the
 * calendar write it through setDate().
 */
#include "ui/date_box.h"

#include "common/dates.h"
#include "ui/icons.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QWidgetAction>

namespace brivol::ui {

DateBox::DateBox(const QString& name, Workstation& station, QWidget* parent)
    : LineEdit(name, 0, parent), m_station(station) {
    setFilter(digitsAnd("/-. "), &station.prompts());
    setSelectOnFocus(true);
    setWidthInCharacters(14);
    connect(addAction(icon("view-calendar"), TrailingPosition), &QAction::triggered, this,
            &DateBox::showCalendar);
}

QDate DateBox::date() const {
    return parseDate(text(), m_station.locale());
}

void DateBox::setDate(QDate date) {
    setText(formatDate(date, m_station.locale()));
}

bool DateBox::acceptText() {
    // A blank box is a valid answer: it passes this test, and setDate() then gets an invalid date,
    // which clears stray spaces.
    if (!date().isValid() && !text().trimmed().isEmpty()) {
        m_station.prompts().beep();
        return false;
    }
    setDate(date());
    return true;
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    const QKeyCombination key = event->keyCombination();
    // Modifiers count in both comparisons, so Alt+F4 is not taken for F4.
    if (key == QKeyCombination(Qt::Key_F4) || key == (Qt::AltModifier | Qt::Key_Down))
        showCalendar();
    else
        LineEdit::keyPressEvent(event);
}

void DateBox::showCalendar() {
    if (isReadOnly())
        return;
    setFocus();
    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName("Calendar");
    calendar->setLocale(localeOf(m_station.state().Idioma));
    calendar->setFirstDayOfWeek(m_station.locale().firstDayOfWeek());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(date().isValid() ? date() : m_station.now().date());
    auto* holder = new QWidgetAction(popup);
    holder->setDefaultWidget(calendar);
    popup->addAction(holder);

    // QLineEdit does not emit textEdited() for a text set by code, so the pick does it, and
    // listeners can treat it like typing. Closing defers the deletion, so the calendar that sent
    // the signal outlives this call.
    const auto pick = [this, popup](QDate picked) {
        popup->close();
        setDate(picked);
        emit textEdited(text());
    };
    connect(calendar, &QCalendarWidget::clicked, this, pick);
    connect(calendar, &QCalendarWidget::activated, this, pick);
    popup->popup(mapToGlobal(rect().bottomLeft()));
    calendar->setFocus();
}

} // namespace brivol::ui
