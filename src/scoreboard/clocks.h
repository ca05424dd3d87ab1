#pragma once

// The scoreboard's three clocks, run by the organizer: the Go count and the exercise clock of one entry's
// sequence, and the training countdown. They keep time on a steady clock that is passed in, and say what
// the digits read; whoever shows them writes only the digits that changed.

#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace brivol::scoreboard {

/// The caption of the sequence button, which names the next step.
enum class SequenceStep { Stop, Go, GoExercise, EndExercise };

/// "Stop", "Go", "Go exercise", "End exercise": the same in every language.
QString captionOf(SequenceStep step);

/// How near a count is to its end.
enum class Warning { Normal, Yellow, Orange, Red };

/// A length in seconds as the settings keep it: 30 when it reads 0 or no number, else within 5 to 95.
int countLength(const QString& stored);

/// What the digits read.
struct ClockFace {
    // The Go count: seconds since Go, from one digit to two.
    QString goTens;
    QString goUnits;
    Warning goWarning = Warning::Normal;
    // The exercise clock: minutes, then tens and units of seconds.
    QString minutes;
    QString tens;
    QString units;
    // The training countdown: one digit stands centred, two side by side.
    QString trainingTens; ///< Empty for one digit.
    QString trainingUnits;
    Warning trainingWarning = Warning::Normal;

    bool operator==(const ClockFace&) const = default;
};

/// Ticks once a second while a clock runs, and never while none does. Stopping one keeps what it reads.
class Clocks {
public:
    using Now = std::function<std::chrono::steady_clock::time_point()>;

    explicit Clocks(Now now = std::chrono::steady_clock::now);

    /// Called at each tick, with the digits as they now read.
    std::function<void(const ClockFace&)> ticked;

    // The sequence of one entry.
    SequenceStep step = SequenceStep::Stop;
    std::optional<int> SequenciaNum; ///< Dorsal of the sequence's entry; nothing while none runs.
    int AparellSequencia = 0;        ///< Its apparatus; 0 for none.
    QString BtActiu;                 ///< The entry that the button under the thumbnail shows.
    bool paused = false;             ///< The exercise clock is paused ("Start Time").

    /// Names the entry of the sequence and her apparatus. Another entry's sequence begins with its clock
    /// stopped and empty.
    void recordSequence(int Num, int Aparell);
    /// Ends the sequence: its clock stops, and no entry has one.
    void resetSequence();
    /// The exercise clock reads a time: it has run since the sequence began.
    bool exerciseTimed() const;

    /// The Go count starts at 0 and ends at, or past, `IntervalTimeGo` seconds.
    void startGo(int IntervalTimeGo);
    /// The exercise clock starts at 0:00.
    void startExercise();
    void stopClock();
    /// Pauses the exercise clock, or resumes it, running again only when `runsAgain`; the paused time is left
    /// out of what it reads.
    void togglePause(bool runsAgain = true);
    bool RellotgeEnMarxa() const { return m_running; }
    bool inGoPhase() const { return m_goPhase; }

    /// Counts down from `TempsCrono` seconds to 0, then starts again, until stopped.
    void startTraining(int TempsCrono);
    void stopTraining();
    bool trainingRuns() const { return m_Timer2.isActive(); }

    /// Stops every clock, as when the scoreboard closes.
    void stopAll();

    /// One second of each clock that runs; the timers call it.
    void tick();
    const ClockFace& face() const { return m_face; }

private:
    void tickClock();
    void tickTraining();
    void showTraining();
    int elapsedSeconds() const;
    void changed();

    Now m_now;
    QTimer m_Timer1;
    QTimer m_Timer2;
    ClockFace m_face;
    bool m_running = false;
    bool m_goPhase = false;
    int m_IntervalTimeGo = 30;
    std::chrono::steady_clock::time_point m_IniciRellotge;
    std::chrono::steady_clock::duration m_CompensacioRellotge{};
    std::chrono::steady_clock::time_point m_pausedAt;
    int m_TempsCrono = 30;
    int m_VarTempsEnrere = 0;
};

} // namespace brivol::scoreboard
