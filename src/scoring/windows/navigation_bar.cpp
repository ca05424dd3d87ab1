/*
 * Builds the desk's row of buttons from a table and turns each click into pressed(), carrying the
 * button's DeskButton value. That value is also the number under which the tool bar finds the
 * button again, to enable it or to ask whether it is enabled.
 */
#include "scoring/windows/navigation_bar.h"

#include "common/text.h"
#include "ui/icons.h"
#include "ui/tool_bar.h"

#include <QToolButton>

namespace brivol::scoring {
namespace {

struct ButtonFace {
    DeskButton button;
    const char* icon;
    Text action;
    Text object;
    // Only text for the tip, and empty where there is none; key presses reach the desk through
    // JudgingDesk::onKey().
    QString key;
};

} // namespace

NavigationBar::NavigationBar(const Workstation& station)
    : DeskStrip("PnNavegar"), m_TbAceptar(new ui::ToolBar("TbAceptar")) {
    using enum DeskButton;
    const ButtonFace faces[] = {
        {FirstGymnast, "go-first", Text::FirstMasculine, Text::Gymnast},
        {PreviousGymnast, "arrow-left-double", Text::Previous, Text::Gymnast, "*"},
        {PreviousApparatus, "go-previous", Text::Previous, Text::Apparatus},
        {Accept, "dialog-ok-apply", Text::ValidateButton, Text::Value, "+"},
        {NextApparatus, "go-next", Text::Next, Text::Apparatus, "/"},
        {NextGymnast, "arrow-right-double", Text::Next, Text::Gymnast, "-"},
        {LastGymnast, "go-last", Text::Last, Text::Gymnast},
    };
    for (const ButtonFace& face : faces) {
        QString tip = station.text(face.action) + u' ' + station.text(face.object);
        if (!face.key.isEmpty())
            tip += " {" + station.text(Text::Key) + u' ' + face.key + " }";
        QAction* action = m_TbAceptar->addButton(int(face.button), ui::icon(face.icon), tip);
        // `button` is copied, since `face` refers into a local table that is gone by the time of a
        // click.
        connect(action, &QAction::triggered, this, [this, button = face.button] { emit pressed(button); });
    }

    constexpr int captionLength = 18;
    const QString ok = withoutAccessKey(station.text(Text::OkButton));
    // Half the spare width on each side, rounded down: 2 letters give 8 + 2 + 8 = 18, 3 letters
    // give 7 + 3 + 7 = 17.
    const QString padding((captionLength - ok.size()) / 2, u' ');
    QAction* accept = m_TbAceptar->button(int(Accept));
    accept->setText(padding + ok + padding);
    static_cast<QToolButton*>(m_TbAceptar->widgetForAction(accept))
        ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* row = new QHBoxLayout(surface());
    row->setContentsMargins({});
    row->addWidget(m_TbAceptar, 0, Qt::AlignHCenter);
}

// The first and last gymnast are left alone, so they stay within reach when no sheet is loaded.
void NavigationBar::enableButtons(bool hasSheet, bool stepsAutomatically) {
    using enum DeskButton;
    for (const DeskButton button : {PreviousGymnast, NextGymnast})
        m_TbAceptar->button(int(button))->setEnabled(!stepsAutomatically);
    // JudgingDesk::stepApparatus() relies on a loaded sheet, which this guarantees.
    for (const DeskButton button : {PreviousApparatus, Accept, NextApparatus})
        m_TbAceptar->button(int(button))->setEnabled(hasSheet);
}

// JudgingDesk::press() also serves the stepping keys, which a disabled button would not stop by
// itself.
bool NavigationBar::offers(DeskButton button) const {
    return m_TbAceptar->button(int(button))->isEnabled();
}

} // namespace brivol::scoring
