#pragma once

// The scoreboard's player of videos: one file at a time, played once to its end. The scoreboard sees only
// this interface, so tests drive it with a player that decodes nothing.

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace brivol::scoreboard {

/// The states that a player reports, by the numbers that the scoreboard's media have always used.
enum class PlayState {
    Stopped = 1,
    Paused = 2,
    Playing = 3,
    Ended = 8,   ///< Played to its end: the end of the media, not a stop.
    Failed = 10, ///< The file cannot be played; it counts as stopped.
};

/// Plays one file in its view and stops. It reports each change of state once, and the keys and clicks
/// that reach its view.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    /// The widget in which the video is shown, which its owner places; it never takes the focus.
    virtual QWidget& view() = 0;
    /// Replaces whatever plays with `file`, from its start.
    virtual void play(const QString& file) = 0;
    /// Stops; reported as Stopped when anything was playing or paused.
    virtual void stop() = 0;
    /// The state last reported.
    PlayState state() const { return m_state; }

signals:
    void stateChanged(PlayState state);
    /// A key pressed or released over the view, by its Qt::Key.
    void keyPressed(int key);
    void keyReleased(int key);
    void clicked();
    void doubleClicked();

protected:
    /// Reports a change; the same state twice in a row is reported once.
    void report(PlayState state);
    /// Reports the keys and clicks that reach `view`.
    void watch(QWidget& view);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlayState m_state = PlayState::Stopped;
};

/// The player over Qt Multimedia, which decodes through the system's GStreamer plugins.
std::unique_ptr<MediaPlayer> makeSystemPlayer();

/// A player that decodes nothing: play() records the file and reports Playing, or Failed for a file that
/// is not there; the test reports the rest, as the real player would.
class ScriptedPlayer : public MediaPlayer {
    Q_OBJECT

public:
    ScriptedPlayer();
    ~ScriptedPlayer() override;

    QWidget& view() override { return *m_view; }
    void play(const QString& file) override;
    void stop() override;

    /// Reports `state` as the player would: Ended once a video has played to its end.
    void reach(PlayState state) { report(state); }
    /// A player that reports nothing when it is asked to play, as one whose decoder hangs.
    bool hangs = false;

    QStringList played; ///< Every file that play() was given, in order.

private:
    QPointer<QWidget> m_view;
};

} // namespace brivol::scoreboard
