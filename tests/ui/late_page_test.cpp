/*
 * Checks that a page which creates its controls late still gets them into the tab order at its own
 * position, and creates them once. Page counts its builds, and tabOrder lists the names that Tab
 * would reach.
 */
#include "ui/late_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace brivol::ui {
namespace {

class Page : public LatePage {
public:
    explicit Page(QString box) : m_box(std::move(box)) {}

    int builds = 0;

protected:
    void addControls() override {
        ++builds;
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel("No focus"));
        auto* box = new QLineEdit;
        box->setObjectName(m_box);
        layout->addWidget(box);
    }

private:
    QString m_box;
};

QStringList tabOrder(const QWidget& window) {
    QStringList names;
    // The focus chain is a ring, so the walk ends on meeting the window again. Labels are in it
    // too and are skipped by their focus policy.
    for (const QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            names << widget->objectName();
    }
    return names;
}

TEST(LatePage, ItsControlsComeWhereThePageStandsInTheTabOrderBeforeOrAfterEveryOther) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new Page("A");
    auto* second = new Page("C");
    for (const auto& [page, box] : {std::pair{first, "B"}, {second, "D"}}) {
        layout->addWidget(page);
        auto* after = new QLineEdit;
        after->setObjectName(box);
        layout->addWidget(after);
    }
    EXPECT_FALSE(second->isBuilt());
    window.show();
    // B and D exist before A and C, so plain creation order would give B,D,A,C.
    second->build();
    EXPECT_EQ(tabOrder(window).join(','), "A,B,C,D");
    EXPECT_EQ(first->builds + second->builds, 2);
}

} // namespace
} // namespace brivol::ui
