/*
 * Lays out the organizer's panes and runs the side panel's tabs. All parts and the panel start
 * hidden, and are revealed by setShown() and setTabShown(). The pages are kept in a map ordered by
 * SideTab, and the tab widget holds them in that same order, which is how an index is turned back
 * into a tab. The panel itself shows while at least one of its tabs does.
 */
#include "organizer/windows/work_area.h"

#include "ui/tabs.h"
#include "ui/units.h"

#include <QBoxLayout>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace brivol::organizer {
namespace {

constexpr auto selectedTabKey = "LlistatCompe/PnClasTab";
constexpr int sidePanelWidth = ui::pixelsFromTwips(4785);
constexpr int registerHeight = ui::pixelsFromTwips(2000);
constexpr int leastPaneHeight = ui::pixelsFromTwips(1500);

template <typename Layout>
QWidget* makePane() {
    auto* pane = new QWidget;
    (new Layout(pane))->setContentsMargins({});
    return pane;
}

} // namespace

WorkArea::WorkArea(QWidget* list) : m_tabs(new QTabWidget), m_splitter(new QSplitter(Qt::Vertical)) {
    for (const Part part : {Part::Locator, Part::Desk, Part::Register})
        m_parts[part] = makePane<QVBoxLayout>();

    m_tabs->setObjectName("PnClas");
    m_tabs->setFixedWidth(sidePanelWidth);
    m_tabs->setTabsClosable(true);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Queued because the tab bar reports the click before it changes the current tab; a receiver
    // run at once would still see the old one.
    connect(m_tabs, &QTabWidget::tabBarClicked, this, &WorkArea::tabClicked, Qt::QueuedConnection);
    connect(m_tabs, &QTabWidget::tabCloseRequested, this,
            [this](int index) { emit tabClosed(tabAt(index)); });

    QWidget* middle = makePane<QHBoxLayout>();
    middle->layout()->addWidget(list);
    middle->layout()->addWidget(m_tabs);
    m_splitter->setObjectName("PnRot");
    m_splitter->setChildrenCollapsible(false);
    for (QWidget* pane : {middle, m_parts[Part::Register]}) {
        pane->setMinimumHeight(leastPaneHeight);
        m_splitter->addWidget(pane);
    }
    // The list and the side panel take the height gained when the window grows, and the register
    // keeps its own.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setSizes({leastPaneHeight, registerHeight});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 0);
    layout->setSpacing(2);
    layout->addWidget(m_parts[Part::Locator]);
    layout->addWidget(m_parts[Part::Desk]);
    layout->addWidget(m_splitter, 1);

    m_tabs->hide();
    for (const auto& [part, pane] : m_parts)
        pane->hide();
}

void WorkArea::add(Part part, QWidget* widget) {
    m_parts.at(part)->layout()->addWidget(widget);
}

// The tab goes where its key stands in the map, whatever the order of the calls. If Tasks is added
// first and Classification next, the latter gets index 0 and moves Tasks to 1.
void WorkArea::addTab(SideTab tab, QWidget* page, const QString& caption) {
    const auto added = m_pages.insert_or_assign(tab, page).first;
    m_tabs->insertTab(int(std::distance(m_pages.begin(), added)), page, caption);
    setTabShown(tab, false);
}

int WorkArea::indexOf(SideTab tab) const {
    return m_pages.contains(tab) ? m_tabs->indexOf(m_pages.at(tab)) : -1;
}

// Valid for indexes from 0 to below the number of pages. Hidden tabs count too, since they keep
// their index.
SideTab WorkArea::tabAt(int index) const {
    return std::next(m_pages.begin(), index)->first;
}

void WorkArea::setTabShown(SideTab tab, bool shown) {
    if (indexOf(tab) < 0)
        return;
    if (m_tabs->isTabVisible(indexOf(tab)) != shown)
        ui::setTabShown(*m_tabs, indexOf(tab), shown);

    // Looked up after the change, so that it also tells whether the panel still has something to
    // show.
    const auto firstShown = std::ranges::find_if(
        m_pages, [this](const auto& page) { return m_tabs->isTabVisible(indexOf(page.first)); });
    m_tabs->setVisible(firstShown != m_pages.end());
    // Hiding the current tab, or showing the first one, can leave a hidden tab current; the first
    // visible one then takes over.
    if (firstShown != m_pages.end() && !m_tabs->isTabVisible(m_tabs->currentIndex()))
        selectTab(firstShown->first);
}

// A tab that is hidden or was never added is ignored, as index -1 does not count as visible.
void WorkArea::selectTab(SideTab tab) {
    if (m_tabs->isTabVisible(indexOf(tab)))
        m_tabs->setCurrentIndex(indexOf(tab));
}

void WorkArea::saveSelectedTab(Settings& settings) const {
    // isHidden() asks about the panel itself. isVisible() would also be false when just the window
    // around it is closed, and the tab would be lost.
    const bool hasTab = !m_tabs->isHidden() && m_tabs->currentIndex() >= 0;
    settings.set(selectedTabKey, hasTab ? QString::number(int(tabAt(m_tabs->currentIndex()))) : QString());
}

// Works for tabs already added and shown; with a tab that is still hidden the call changes
// nothing.
void WorkArea::restoreSelectedTab(const Settings& settings) {
    selectTab(SideTab(settings.number(selectedTabKey)));
}

} // namespace brivol::organizer
