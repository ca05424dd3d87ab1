// The tab's controls of one entry's sequence and of the clocks, and the button `BtActiu` that brings the
// sequence's entry back onto the score pane.

#include "scoreboard/windows/scoreboard_tab.h"
#include "scoring/acceptance.h"
#include "ui/icons.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace brivol::scoreboard {
namespace {

// The pause button borrows two of these icons through setPaused(), so a change here shows on both
// buttons.
const char* iconOf(SequenceStep step) {
    switch (step) {
    case SequenceStep::Stop: return "media-playback-stop";
    case SequenceStep::Go: return "media-playback-start";
    case SequenceStep::GoExercise: return "media-seek-forward";
    case SequenceStep::EndExercise: return "media-playback-pause";
    }
    return "";
}

} // namespace

void ScoreboardTab::addClockControls(QToolBar* steps, QToolBar* clocks) {
    m_BtActiu = addButton(steps, "BtActiu", {}, "", [this] { BtActiu(); });
    m_BtActiu->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // The step is read when the button is clicked, not now: a press performs the step that the
    // caption names, and sequenceTo() then moves the caption on to the next one.
    m_sequence = addButton(clocks, "TbSec(1)", captionOf(SequenceStep::Stop), iconOf(SequenceStep::Stop),
                           [this] { sequenceTo(m_clocks.step); });
    // The menu takes the sequence to any step, or clears it from the screen.
    auto* menu = new QMenu(m_sequence);
    for (const SequenceStep step :
         {SequenceStep::Stop, SequenceStep::Go, SequenceStep::GoExercise, SequenceStep::EndExercise}) {
        // The number in the object name comes from the enumerator's value, not from its place in
        // this list.
        menu->addAction(captionOf(step), this, [this, step] { sequenceTo(step); })
            ->setObjectName(QString("MnuSec(%1)").arg(int(step) + 1));
    }
    menu->addAction("Reset", this,
                    [this] {
                        // Unlike sequenceTo(), this does not ask whose sequence it is: with
                        // another entry on the score pane, the running sequence is cleared all the
                        // same.
                        if (!sequenceAllowed())
                            return;
                        clearSequence();
                        send({Word::Black});
                    })
        ->setObjectName("MnuSec(5)");
    m_sequence->setMenu(menu);
    m_sequence->setPopupMode(QToolButton::MenuButtonPopup);

    // Added without caption or icon; setPaused() supplies both, and so can only be called once
    // `m_pause` is set.
    m_pause = addButton(clocks, "TbSec(2)", {}, {}, [this] { pauseOrResume(); });
    setPaused(false);
    addButton(clocks, "TbSec(3)", "  Training Time   ", "chronometer", [this] { training(); });
    for (QToolButton* button : {m_sequence, m_pause})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each as wide as its longest caption, so that the buttons beside it stay where the hand expects them.
    const auto widest = [](QToolButton* button, const QStringList& captions) {
        // The captions are really set on the button to be measured, so its own is kept and put
        // back. The button style has to be chosen before this, as it counts in the size hint.
        const QString shown = button->text();
        int width = 0;
        for (const QString& caption : captions) {
            button->setText(caption);
            width = std::max(width, button->sizeHint().width());
        }
        button->setText(shown);
        button->setMinimumWidth(width);
    };
    widest(m_sequence, {captionOf(SequenceStep::Stop), captionOf(SequenceStep::Go),
                        captionOf(SequenceStep::GoExercise), captionOf(SequenceStep::EndExercise)});
    // These are the captions that setPaused() uses; new wording there has to be repeated here.
    widest(m_pause, {"Stop Time", "Start Time"});
}

void ScoreboardTab::showEntry(std::optional<int> Num) {
    releaseRotation();
    const DeskEntry desk = m_entry();
    if (m_clocks.SequenciaNum) {
        // The sequence's entry has her score on the desk, or the desk waits for another's: it is over.
        const bool deskHasIt = desk.Num == *m_clocks.SequenciaNum;
        // With a sequence for 12 on apparatus 3, it ends when the desk has 12 on 3 with a score,
        // or 15 without one. It goes on while the desk has 12 on 3 unscored, or still shows 15's
        // score. A desk without a number counts as another entry.
        if ((deskHasIt && desk.Aparell == m_clocks.AparellSequencia && desk.scored) ||
            (!deskHasIt && !desk.scored)) {
            clearSequence();
            if (m_panel)
                m_panel->showGo(Word::Black);
            setBtActiu(desk.LbNom);
        }
    } else {
        setBtActiu(desk.LbNom);
    }
    if (!m_panel)
        return;
    Num = Num ? Num : desk.Num;
    if (Num) {
        m_panel->TxNum = QString::number(*Num);
        // The desk's apparatus belongs to the desk's entry only; for a different number, 0 leaves
        // the choice to the look-up. Both fields are filled before the mail below, which carries
        // no number itself.
        m_panel->BtNumTag = Num == desk.Num ? desk.Aparell : 0;
    }
    followKind();
    send({Word::Score});
}

// Brings back the sequence's entry while there is one, and otherwise the entry whose dorsal opens
// the caption.
void ScoreboardTab::BtActiu() {
    if (!m_panel || !scoring::takesMarks(m_station.state()))
        return;
    releaseRotation();
    m_clocks.stopTraining();
    if (!m_clocks.SequenciaNum) {
        bool ok = false;
        // "12   Ana Puig" gives 12. An empty caption does not convert, and showEntry() then falls
        // back on the desk's entry.
        const int Num = m_clocks.BtActiu.section(' ', 0, 0).toInt(&ok);
        showEntry(ok ? std::optional(Num) : std::nullopt);
        return;
    }
    // showEntry() is bypassed here, since it would end the sequence whenever the desk waits for
    // another entry's score.
    m_panel->TxNum = QString::number(*m_clocks.SequenciaNum);
    m_panel->BtNumTag = m_clocks.AparellSequencia;
    send({Word::Score});
}

// The caption is also data: BtActiu() reads the dorsal back from it, so it has to begin with the
// number and a space.
void ScoreboardTab::setBtActiu(const QString& caption) {
    m_clocks.BtActiu = caption;
    m_BtActiu->setText(caption);
}

// Resets the clocks' record and the two buttons only; blacking out the score pane is left to the
// callers.
void ScoreboardTab::clearSequence() {
    m_clocks.resetSequence();
    setStep(SequenceStep::Stop);
    setPaused(false);
}

// `step` is what the next press will do, not what was done last.
void ScoreboardTab::setStep(SequenceStep step) {
    m_clocks.step = step;
    m_sequence->setText(captionOf(step));
    m_sequence->setIcon(ui::icon(iconOf(step)));
}

bool ScoreboardTab::sequenceAllowed() const {
    // `m_panel` is tested first, and callers rely on it: after a true result they use the panel
    // without a test of their own.
    return m_panel && scoring::takesMarks(m_station.state()) && m_panel->state().shown == Pane::PnLocal &&
           m_panel->caption("LbPunts").isEmpty() && !m_clocks.trainingRuns();
}

void ScoreboardTab::sequenceTo(SequenceStep step) {
    if (!sequenceAllowed())
        return;
    // Another entry's sequence is only ever stopped.
    if (m_clocks.SequenciaNum && *m_clocks.SequenciaNum != m_panel->state().NumGimnasta &&
        step != SequenceStep::Stop)
        return;
    // Any step taken ends a pause. If 12 has the sequence and 15 is shown, only Stop gets this
    // far, and the sequence is then recorded for 15.
    setPaused(false);
    recordSequence();
    switch (step) {
    case SequenceStep::Stop:
        // A layout without the Go count skips that step, and the button offers the exercise at
        // once.
        setStep(m_panel->offersGoCount() ? SequenceStep::Go : SequenceStep::GoExercise);
        send({Word::Stop});
        break;
    case SequenceStep::Go:
        setStep(SequenceStep::GoExercise);
        m_clocks.startGo(countLength(m_station.settings().text("Pantalla/IntervalTimeGo")));
        m_panel->showClocks(m_clocks.face());
        send({Word::Go});
        break;
    case SequenceStep::GoExercise:
        // From here until the exercise ends, pauseOrResume() accepts a press, as it asks for this
        // step.
        setStep(SequenceStep::EndExercise);
        // A clock that the layout hides does not run, not even the Go count.
        if (m_panel->offersExerciseClock())
            m_clocks.startExercise();
        else
            m_clocks.stopClock();
        send({Word::GoExercici});
        break;
    case SequenceStep::EndExercise:
        // Nothing is sent, so that the last time stays on the screen.
        m_clocks.stopClock();
        setStep(SequenceStep::Stop);
        break;
    }
}

void ScoreboardTab::recordSequence() {
    m_clocks.recordSequence(m_panel->state().NumGimnasta, m_panel->shownApparatus());
    setBtActiu(shownEntry());
}

void ScoreboardTab::showSequenceClock() {
    // When none of the cases holds, the panel is left untouched.
    if (m_clocks.inGoPhase() && m_clocks.RellotgeEnMarxa())
        m_panel->showGo(Word::Go);
    else if ((m_clocks.step == SequenceStep::EndExercise &&
              (m_clocks.RellotgeEnMarxa() || m_clocks.paused)) ||
             (m_clocks.step == SequenceStep::Stop && m_clocks.exerciseTimed()))
        m_panel->showGo(Word::GoExercici);
    else
        return;
    m_panel->showClocks(m_clocks.face());
}

void ScoreboardTab::pauseOrResume() {
    if (!scoring::takesMarks(m_station.state()) || m_clocks.trainingRuns() ||
        m_clocks.step != SequenceStep::EndExercise)
        return;
    // Works whichever entry the score pane shows, and even with the scoreboard closed, when the
    // clock counts as not offered.
    m_clocks.togglePause(m_panel && m_panel->offersExerciseClock());
    // togglePause() has settled the flag already; this call brings the button into line with it.
    setPaused(m_clocks.paused);
}

void ScoreboardTab::setPaused(bool paused) {
    m_clocks.paused = paused;
    m_pause->setText(paused ? "Start Time" : "Stop Time");
    m_pause->setToolTip(m_pause->text());
    m_pause->setIcon(ui::icon(iconOf(paused ? SequenceStep::GoExercise : SequenceStep::EndExercise)));
}

void ScoreboardTab::training() {
    releaseRotation();
    if (!m_panel || m_clocks.RellotgeEnMarxa() || m_panel->showsLabel("LbTime(3)"))
        return;
    setPaused(false);
    // Without an owner, showEntry() and BtActiu() act as if no sequence existed; the step and the
    // caption are kept.
    m_clocks.SequenciaNum.reset();
    m_clocks.AparellSequencia = 0;
    send({Word::Time});
}

} // namespace brivol::scoreboard
