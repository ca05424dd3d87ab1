/*
 * Lets the control computer follow the scores in the competition file by a timer, and offers the
 * link that switches this on and off. applyOptions() starts or stops the timer by the role in the
 * options. Each tick runs ACTUALITZARMATRIU(), which gives way to a busy operator and hands at
 * most one exercise to the desk. Scores accepted on this desk change what is waited for. A click
 * changes the role in switchOver(), which then calls applyOptions() again.
 */
#include "scoring/windows/follower.h"

#include "common/text.h"

#include <QApplication>
#include <QTimer>

namespace brivol::scoring {

Follower::Follower(const ui::WindowBase& window, OrganizerOptions& options, JudgingDesk& desk,
                   ui::Grid& entryList)
    : m_window(window), m_station(window.station()), m_options(options), m_desk(desk), m_entryList(entryList),
      m_followUp(m_station.state().NomBaseDades), m_Timer3(new QTimer(this)) {
    setObjectName("LbRefresh");
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
    m_Timer3->setObjectName("Timer3");

    connect(this, &QToolButton::clicked, this, &Follower::switchOver);
    connect(m_Timer3, &QTimer::timeout, this, &Follower::ACTUALITZARMATRIU);
    // A reopened sheet is waited for only in the control role: in the others applyOptions() has
    // stopped the timer and emptied m_followUp.
    connect(&desk, &JudgingDesk::accepted, this, [this](const AcceptedScore& score) {
        // Taking over a score of this desk would bring its gymnast back just as the next one is being typed.
        if (score.sheet.validated)
            m_followUp.remove(score.sheet.exercise);
        else if (score.reopened && m_options.Terminal == TerminalRole::Control)
            m_followUp.putFirst(score.sheet.exercise);
    });
}

void Follower::applyOptions() {
    const bool on = m_options.Actualitzar();
    setText(m_station.text(Text::Refresh) + ": " + m_station.text(on ? Text::Activated : Text::Disabled));
    QPalette colours;
    // Only the colour is that of a disabled button. The link stays enabled, as it is also what
    // switches the refresh on again.
    if (!on)
        colours.setColor(QPalette::ButtonText, colours.color(QPalette::Disabled, QPalette::ButtonText));
    setPalette(colours);

    if (m_options.Terminal != TerminalRole::Control) {
        // The control computer ranks everything on closing, and still owes that when it gives up its role.
        m_station.state().HiHaCanviResultats |= m_Timer3->isActive();
        // Stopped only after the line above has asked whether it was running, which tells that
        // this computer had the control role until now.
        m_Timer3->stop();
        m_followUp.clear();
        return;
    }
    // The timer counts milliseconds in an int: 2147483647 / 1000 gives 2147483 seconds, which
    // still fits when multiplied by 1000.
    constexpr int longestInterval = std::numeric_limits<int>::max() / 1000;
    m_Timer3->start(std::chrono::seconds(std::min(m_options.ActualitzarIntervar, longestInterval)));
    // Where marks are not taken, nothing is read and nothing is due. A failed reading leaves this
    // true, and the next tick tries again.
    m_listIsDue = takesMarks(m_station.state()) && !rebuildList();
}

bool Follower::rebuildList() {
    return Workstation::attemptQuietly([&] { m_followUp.CREARMATRIUACTUALITZAR(m_station.competition()); });
}

/// A message box or an open menu leaves the window active.
bool Follower::isOperatorBusy() const {
    return !m_window.isActive() || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
           m_desk.isInStep();
}

void Follower::ACTUALITZARMATRIU() {
    // Tried even while the operator is busy, since it changes nothing on the screen.
    if (m_listIsDue)
        m_listIsDue = !rebuildList();
    if (!m_followUp.isDue() || isOperatorBusy())
        return;
    if (!m_entryList.selectedRows().empty()) {
        askAboutSelection();
        return;
    }
    // These returns come before nextValidated(), so what is waited for is left as it is for a
    // later tick.
    if (m_entryList.recordCount() == 0 || m_entryList.isRowChanged() || m_desk.NotaPendent())
        return;
    if (!takesMarks(m_station.state())) {
        emit listOutdated();
        return;
    }

    std::optional<Exercise> validated;
    // A failed reading leaves `validated` empty, and this tick takes nothing over. takeOver()
    // stays outside the quiet attempt, which covers the reading alone.
    Workstation::attemptQuietly([&] { validated = m_followUp.nextValidated(m_station.competition()); });
    if (validated)
        m_desk.takeOver(*validated);
}

void Follower::askAboutSelection() {
    const auto text = [this](Text id) { return m_station.text(id); };
    const Answer answer =
        m_station.prompts().show({controlTitle,
                                  text(Text::CannotRefreshWithSelection) + "\t\n\n" + text(Text::Yes) + ". " +
                                      text(Text::RemoveSelection) + "\t\n" + text(Text::No) + ". " +
                                      text(Text::Disabled) + u' ' + text(Text::Refresh),
                                  Severity::Question, Buttons::YesNoCancel});
    // After Cancel the selection and the refresh both stay, so the question comes back at the next
    // tick that finds something due.
    if (answer == Answer::Yes) {
        m_entryList.setSelectedRows({});
        m_entryList.moveToColumn(0);
    } else if (answer == Answer::No) {
        switchOver();
    }
}

void Follower::switchOver() {
    if (!m_options.allows(Permission::ListOptions) || m_options.Terminal == TerminalRole::Apparatus)
        return;
    const bool on = !m_options.Actualitzar();
    // The list may become read-only, which would drop a row that is being typed.
    if (!m_entryList.commitRow())
        return;
    // Asked before anything is stored: a refusal leaves the setting, the role and the timer as
    // they were.
    if (on ? !confirmFollowing(m_station)
           : m_station.prompts().show({controlTitle, m_station.text(Text::DisableNetworkQuestion),
                                       Severity::Warning, Buttons::OkCancel, Answer::Cancel}) != Answer::Ok)
        return;
    m_station.settings().set("LlistatCompe/Actualitzar", int(on));
    // Set before applyOptions(), which goes by the role. When control is given up the timer is
    // still running at that point, and this is how applyOptions() knows that the ranking is owed.
    m_options.Terminal = on ? TerminalRole::Control : TerminalRole::StandAlone;
    applyOptions();
    emit switched();
}

} // namespace brivol::scoring
