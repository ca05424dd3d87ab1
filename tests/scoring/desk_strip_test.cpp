#include "scoring/windows/desk_strip.h"

#include "support/windows/window_test.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace brivol::scoring {
namespace {

/// Counts the requests to lay out the widget that it watches.
class LayoutRequests : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::LayoutRequest ? 1 : 0;
        return false;
    }
};

/// Delivers the requests to lay out, and those that they post in turn, which wait for the next pass.
void layOut() {
    QApplication::processEvents();
    QApplication::processEvents();
}

/// A panel with a name and a score after it, at the top of an area that stretches below it.
class DeskStripTest : public test::WindowTest {
protected:
    DeskStripTest() {
        auto* column = new QVBoxLayout(&area);
        column->addWidget(strip);
        column->addStretch();
        auto* row = new QHBoxLayout(strip->surface());
        row->addWidget(name);
        row->addWidget(score);
        row->addStretch();
        name->setMinimumWidth(1);
        area.resize(600, 200);
        area.show();
        layOut();
        area.installEventFilter(&requests);
    }

    QWidget area;
    DeskStrip* strip = new DeskStrip("PnLocal");
    QLabel* name = new QLabel("1   Ferrer, Anna");
    QLabel* score = new QLabel("9.000");
    LayoutRequests requests;
};

TEST_F(DeskStripTest, ANewNameLaysOutThePanelAlone) {
    const int height = strip->height();
    name->setText("2   Vilanova Domènech, Daniela Montserrat");
    layOut();
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(strip->height(), height);
    // The score still follows the whole name.
    EXPECT_GE(score->x(), name->x() + name->sizeHint().width());
    EXPECT_EQ(strip->surface()->geometry(), strip->contentsRect());
}

TEST_F(DeskStripTest, APanelThatGrowsTallerLaysOutTheAreaAroundIt) {
    const int height = strip->height();
    score->setMinimumHeight(2 * height);
    layOut();
    EXPECT_GT(requests.count, 0);
    EXPECT_GT(strip->height(), 2 * height);
    EXPECT_EQ(strip->surface()->geometry(), strip->contentsRect());
}

TEST_F(DeskStripTest, APanelThatGrewWhileThePaneAroundItWasHiddenTakesItsHeightWhenShown) {
    // The pane is laid out while hidden, which leaves the panel's surface nothing more to ask afterwards.
    auto* pane = new QWidget;
    auto* inPane = new QVBoxLayout(pane);
    area.layout()->removeWidget(strip);
    inPane->addWidget(strip);
    static_cast<QBoxLayout*>(area.layout())->insertWidget(0, pane);
    layOut();
    const int height = strip->height();
    pane->hide();
    layOut();
    score->setMinimumHeight(2 * height);
    layOut();
    (void)pane->sizeHint();
    score->setMinimumHeight(3 * height);
    layOut();
    pane->show();
    layOut();
    EXPECT_GE(strip->height(), 3 * height);
    EXPECT_EQ(strip->surface()->geometry(), strip->contentsRect());
}

TEST_F(DeskStripTest, AClickOnALabelReachesThePanel) {
    const QSignalSpy clicked(strip, &DeskStrip::clicked);
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
} // namespace brivol::scoring
