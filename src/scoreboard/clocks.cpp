/*
 * Counts the scoreboard's seconds and turns them into digits and a warning level. The Go count and
 * the exercise clock share one timer and one start time, with m_goPhase telling which of them
 * runs, so starting one ends the other. Their readings come from the clock passed in, so a late
 * tick loses no time; the training countdown has its own timer and does count ticks. Each tick
 * hands the whole face to the listener, whereas startGo() and startExercise() change it without a
 * call.
 */
#include "scoreboard/clocks.h"

#include <cmath>

namespace brivol::scoreboard {
namespace {

using namespace std::chrono;

// Works in whole percents, rounded down. Of 30 seconds, 19 (63%) is normal, 24 (80%) still yellow,
// 25 (83%) orange and 30 red. The length must not be 0, which startGo() ensures.
Warning goWarning(int seconds, int length) {
    const int percent = 100 * seconds / length;
    return percent >= 100 ? Warning::Red
           : percent > 80 ? Warning::Orange
           : percent > 65 ? Warning::Yellow
                          : Warning::Normal;
}

Warning trainingWarning(int remaining, int length) {
    const int percent = 100 * remaining / length;
    return percent >= 35   ? Warning::Normal
           : percent >= 20 ? Warning::Yellow
           : percent >= 1  ? Warning::Orange
                           : Warning::Red;
}

} // namespace

QString captionOf(SequenceStep step) {
    switch (step) {
    case SequenceStep::Stop: return QStringLiteral("Stop");
    case SequenceStep::Go: return QStringLiteral("Go");
    case SequenceStep::GoExercise: return QStringLiteral("Go exercise");
    case SequenceStep::EndExercise: return QStringLiteral("End exercise");
    }
    return {};
}

int countLength(const QString& stored) {
    bool ok = false;
    const int seconds = stored.trimmed().toInt(&ok);
    if (!ok || seconds == 0)
        return 30;
    // A negative number is raised rather than replaced by 30: -4 gives 5, and 120 gives 95.
    return std::clamp(seconds, 5, 95);
}

Clocks::Clocks(Now now) : m_now(std::move(now)) {
    m_Timer1.setInterval(1000);
    m_Timer2.setInterval(1000);
    QObject::connect(&m_Timer1, &QTimer::timeout, [this] {
        tickClock();
        changed();
    });
    QObject::connect(&m_Timer2, &QTimer::timeout, [this] {
        tickTraining();
        changed();
    });
}

void Clocks::startGo(int IntervalTimeGo) {
    m_IntervalTimeGo = std::max(1, IntervalTimeGo);
    m_goPhase = true;
    m_IniciRellotge = m_now();
    m_CompensacioRellotge = {};
    paused = false;
    m_running = true;
    // tickClock() writes the tens only from 10 on, so a digit left by an earlier count has to go
    // now.
    m_face.goTens.clear();
    m_face.goUnits = QStringLiteral("0");
    m_face.goWarning = Warning::Normal;
    m_Timer1.start();
}

void Clocks::startExercise() {
    m_goPhase = false;
    m_IniciRellotge = m_now();
    m_CompensacioRellotge = {};
    paused = false;
    m_running = true;
    m_face.minutes = m_face.tens = m_face.units = QStringLiteral("0");
    m_Timer1.start();
}

void Clocks::stopClock() {
    m_running = false;
    m_Timer1.stop();
}

// Started at 0 and paused at 10 s, the compensation becomes 10; resumed at 25 s, it becomes 25 -
// 10 = 15, the time paused; at 30 s the clock reads 30 - 15 = 15.
void Clocks::togglePause(bool runsAgain) {
    // While paused the compensation holds the time elapsed, and while running the time spent paused.
    m_CompensacioRellotge = (m_now() - m_IniciRellotge) - m_CompensacioRellotge;
    paused = !paused;
    if (paused || !runsAgain) {
        stopClock();
    } else {
        m_running = true;
        m_Timer1.start();
    }
}

void Clocks::recordSequence(int Num, int Aparell) {
    if (SequenciaNum != Num) {
        stopClock();
        paused = false;
        m_face.goTens = m_face.goUnits = m_face.minutes = m_face.tens = m_face.units = QString();
    }
    SequenciaNum = Num;
    AparellSequencia = Aparell;
}

bool Clocks::exerciseTimed() const {
    // Empty units mean that the entry's exercise clock has not been started, and 000 that it still
    // reads 0:00; 005 is a time.
    return !m_face.units.isEmpty() && m_face.minutes + m_face.tens + m_face.units != "000";
}

void Clocks::resetSequence() {
    stopClock();
    step = SequenceStep::Stop;
    // The digits stay as they read. With no entry recorded, the next recordSequence() clears them
    // whatever its number.
    SequenciaNum.reset();
    AparellSequencia = 0;
    paused = false;
}

void Clocks::startTraining(int TempsCrono) {
    m_TempsCrono = std::max(1, TempsCrono);
    m_VarTempsEnrere = m_TempsCrono;
    showTraining();
    m_Timer2.start();
    changed();
}

void Clocks::stopTraining() {
    m_Timer2.stop();
}

void Clocks::stopAll() {
    stopClock();
    stopTraining();
}

void Clocks::tick() {
    if (m_running)
        tickClock();
    // tickTraining() does not check for itself whether the countdown runs, so the check is needed
    // here.
    if (m_Timer2.isActive())
        tickTraining();
    changed();
}

/// To the nearest second, halves to the even one: a tick that comes a little early shows the second it
/// stands for, rather than repeat the one before and skip it.
int Clocks::elapsedSeconds() const {
    // Holds only while the clock runs: during a pause the compensation is the time elapsed, and
    // this would give the time paused.
    const duration<double> elapsed = (m_now() - m_IniciRellotge) - m_CompensacioRellotge;
    return int(std::nearbyint(elapsed.count()));
}

void Clocks::tickClock() {
    if (!m_running)
        return;
    const int elapsed = std::max(0, elapsedSeconds());
    if (m_goPhase) {
        // A late tick may pass the end: the count stops there, at its length.
        const int shown = std::min(elapsed, m_IntervalTimeGo);
        // Stopping leaves the face alone, so the last digits and the red warning are still written
        // below.
        if (shown >= m_IntervalTimeGo)
            stopClock();
        if (shown >= 10)
            m_face.goTens = QString::number(shown / 10 % 10);
        m_face.goUnits = QString::number(shown % 10);
        m_face.goWarning = goWarning(shown, m_IntervalTimeGo);
        return;
    }
    // 75 seconds give 1, then 15 / 10 = 1, then 5: 1:15.
    m_face.minutes = QString::number(elapsed / 60);
    m_face.tens = QString::number(elapsed % 60 / 10);
    m_face.units = QString::number(elapsed % 10);
}

void Clocks::tickTraining() {
    // 0 stands for a tick of its own before the full length returns, so a countdown from 30
    // repeats every 31 ticks.
    m_VarTempsEnrere = m_VarTempsEnrere > 0 ? m_VarTempsEnrere - 1 : m_TempsCrono;
    showTraining();
}

void Clocks::showTraining() {
    const QString digits = QString::number(m_VarTempsEnrere);
    m_face.trainingTens = digits.size() >= 2 ? digits.left(1) : QString();
    m_face.trainingUnits = digits.size() >= 2 ? digits.mid(1, 1) : digits;
    m_face.trainingWarning = trainingWarning(m_VarTempsEnrere, m_TempsCrono);
}

void Clocks::changed() {
    // A listener is optional, and calling an empty std::function would throw.
    if (ticked)
        ticked(m_face);
}

} // namespace brivol::scoreboard
