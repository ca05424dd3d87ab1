/*
 * Measures the desktop's screens once, while the window is being built, and words the result in
 * its labels. checkMonitors() does the geometry on plain rectangles, without asking the desktop,
 * and the constructor turns its answer into verdicts, colours and advice. Screens that change
 * later show only when the window is made anew.
 */
#include "scoreboard/windows/monitors.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace brivol::scoreboard {
namespace {

void colour(QLabel& label, const QColor& colour) {
    QPalette look = label.palette();
    look.setColor(QPalette::WindowText, colour);
    label.setPalette(look);
}

void bold(QLabel& label) {
    QFont font = label.font();
    font.setBold(true);
    font.setPointSize(12);
    label.setFont(font);
}

} // namespace

MonitorCheck checkMonitors(const QList<QRect>& screens, const QRect& main) {
    MonitorCheck check{.count = int(screens.size())};
    for (const QRect& area : screens) {
        // One screen on the left is enough, whatever the others do. With the main screen at x 0,
        // one at -1280 that is 1280 wide ends at 0 and counts as left; one at 1920 does not. The
        // sum is used because QRect::right() is one less than x plus width.
        if (area != main && area.x() + area.width() <= main.x())
            check.toTheRight = false;
    }
    return check;
}

Monitors::Monitors(ui::Desktop& desktop) : Window(desktop, "Monitors") {
    const auto t = [this](Text id) { return text(id); };
    setWindowTitle("Test " + t(Text::Monitors));
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(12);
    QLabel* Label5 = addLabel("Label5", 0, 0);
    QLabel* Label2 = addLabel("Label2", 0, 1);
    addLabel("Label1", 0, 2)->setText(t(Text::Monitors));
    layout->setColumnStretch(3, 1);
    QLabel* Label4 = addLabel("Label4", 1, 0);
    QLabel* Label3 = addLabel("Label3", 1, 1, 3);
    QLabel* Label6 = addLabel("Label6", 2, 0, 5);
    QLabel* Label7 = addLabel("Label7", 3, 0, 5);
    layout->addWidget(ui::makeButton("BtSortir", t(Text::CloseButton), [this] { accept(); }), 0, 4,
                      Qt::AlignRight | Qt::AlignTop);
    bold(*Label5);
    bold(*Label4);
    for (QLabel* sentence : {Label6, Label7}) {
        sentence->setWordWrap(true);
        sentence->setMinimumWidth(440);
    }
    colour(*Label6, QColor(0, 0, 255));
    colour(*Label7, QColor(255, 0, 0));

    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->geometry();
    // Without a primary screen an empty rectangle stands in for it, instead of a null pointer
    // being followed.
    const QScreen* main = QGuiApplication::primaryScreen();
    const MonitorCheck check = checkMonitors(screens, main ? main->geometry() : QRect());
    const QColor green(0, 192, 0), red(255, 0, 0);
    Label2->setText(QString::number(check.count));
    bool wrong = check.count < 2;
    Label5->setText(t(wrong ? Text::IsNotCorrect : Text::IsCorrect));
    colour(*Label5, wrong ? red : green);
    // With fewer than two screens there is no side to judge, so Label3 and Label4 stay empty and
    // `wrong` stays true for the advice below.
    if (check.count > 1) {
        Label4->setText(t(check.toTheRight ? Text::IsCorrect : Text::IsNotCorrect));
        colour(*Label4, check.toTheRight ? green : red);
        Label3->setText(t(check.toTheRight ? Text::SecondMonitorIsRight : Text::SecondMonitorIsLeft));
        wrong = !check.toTheRight;
    }
    Label6->setText(wrong ? t(Text::SecondMonitorAdvice) : QString());
    Label7->setText(t(Text::MainMonitorWarning));
}

// The window's grid must be installed before the first call, since layout() is cast to it; adding
// the label there also gives it the window as its parent.
QLabel* Monitors::addLabel(const QString& name, int row, int column, int columns) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    static_cast<QGridLayout*>(layout())->addWidget(label, row, column, 1, columns);
    return label;
}

} // namespace brivol::scoreboard
