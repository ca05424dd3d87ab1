#pragma once

#include "common/settings.h"

#include <QWidget>

#include <map>

class QSplitter;
class QTabWidget;
class QVBoxLayout;

namespace brivol::organizer {

/// The tabs of the side panel, by the numbers that the settings keep.
enum class SideTab { Classification = 0, Tasks = 1, Scoreboard = 2 };

/// Arranges the organizer: from the top the locator, the desk, the list beside the side panel `PnClas`, and
/// the register. It owns the widgets that it is given, and a part that it lacks takes no room.
class WorkArea : public QWidget {
    Q_OBJECT

public:
    enum class Part { Locator, Desk, Register };

    explicit WorkArea(QWidget* list);

    /// A part may get several widgets, which are stacked.
    void add(Part part, QWidget* widget);
    void setShown(Part part, bool shown) { m_parts.at(part)->setVisible(shown); }

    /// Tabs start hidden, and so is the panel while all of them are.
    void addTab(SideTab tab, QWidget* page, const QString& caption);
    void setTabShown(SideTab tab, bool shown);
    void selectTab(SideTab tab);
    void saveSelectedTab(Settings& settings) const;
    void restoreSelectedTab(const Settings& settings);

signals:
    void tabClicked();
    void tabClosed(brivol::organizer::SideTab tab);

private:
    int indexOf(SideTab tab) const;
    SideTab tabAt(int index) const;

    std::map<Part, QWidget*> m_parts;
    std::map<SideTab, QWidget*> m_pages;
    QTabWidget* m_tabs;
    QSplitter* m_splitter;
};

} // namespace brivol::organizer
