#include "scoreboard/windows/media_player.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>

namespace brivol::scoreboard {
namespace {

class SystemPlayer : public MediaPlayer {
public:
    SystemPlayer() {
        m_view = new QVideoWidget;
        m_view->setObjectName("AmVideo");
        m_view->setFocusPolicy(Qt::NoFocus);
        m_view->setAspectRatioMode(Qt::KeepAspectRatio);
        m_player.setVideoOutput(m_view);
        m_player.setAudioOutput(&m_audio);
        watch(*m_view);
        // The end of play is the media's end, which comes with a stop that is not reported as one.
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                report(PlayState::Ended);
            else if (status == QMediaPlayer::InvalidMedia)
                fail();
        });
        connect(&m_player, &QMediaPlayer::playbackStateChanged, this,
                [this](QMediaPlayer::PlaybackState now) {
                    switch (now) {
                    case QMediaPlayer::PlayingState: report(PlayState::Playing); break;
                    case QMediaPlayer::PausedState: report(PlayState::Paused); break;
                    case QMediaPlayer::StoppedState:
                        if (m_player.mediaStatus() != QMediaPlayer::EndOfMedia &&
                            state() != PlayState::Ended && state() != PlayState::Failed)
                            report(PlayState::Stopped);
                        break;
                    }
                });
        connect(&m_player, &QMediaPlayer::errorOccurred, this, [this] { fail(); });
        m_start.setInterval(10);
        connect(&m_start, &QTimer::timeout, this, [this] { startIfDrawable(); });
    }
    ~SystemPlayer() override {
        // The stop that ending the player makes is reported to nobody: its owner may be half gone by now.
        QObject::disconnect(&m_player, nullptr, this, nullptr);
        m_player.stop();
        delete m_view;
    }

    QWidget& view() override { return *m_view; }
    void play(const QString& file) override {
        m_player.stop();
        // The same file again, or one written anew at its path, is read afresh.
        m_player.setSource({});
        m_player.setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
        startOnceDrawable();
    }
    void stop() override {
        m_start.stop();
        const bool running = state() == PlayState::Playing || state() == PlayState::Paused;
        m_player.stop();
        if (running)
            report(PlayState::Stopped);
    }

private:
    /// A video started while the view, shown for the first time, still sets up its drawing is often never
    /// shown and never ends. So a video starts once the view can draw, or after half a second at most.
    void startOnceDrawable() {
        m_waited.start();
        m_start.start();
        // It plays from now on for its callers, as the player would say at once: a stop meanwhile is
        // reported, and the organizer waits.
        report(PlayState::Playing);
    }
    /// A file that cannot be played is not started once the view can draw.
    void fail() {
        m_start.stop();
        report(PlayState::Failed);
    }
    void startIfDrawable() {
        if (m_view && !m_view->videoSink()->rhi() && m_waited.elapsed() < drawableLimit.count())
            return;
        m_start.stop();
        m_player.play();
    }

    static constexpr std::chrono::milliseconds drawableLimit{500};
    QTimer m_start;
    QElapsedTimer m_waited;
    QMediaPlayer m_player;
    QAudioOutput m_audio;
    QPointer<QVideoWidget> m_view;
};

} // namespace

void MediaPlayer::report(PlayState state) {
    if (std::exchange(m_state, state) != state)
        emit stateChanged(state);
}

void MediaPlayer::watch(QWidget& view) {
    view.installEventFilter(this);
}

bool MediaPlayer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: emit keyPressed(static_cast<QKeyEvent*>(event)->key()); break;
    case QEvent::KeyRelease: emit keyReleased(static_cast<QKeyEvent*>(event)->key()); break;
    case QEvent::MouseButtonPress: emit clicked(); break;
    case QEvent::MouseButtonDblClick: emit doubleClicked(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

std::unique_ptr<MediaPlayer> makeSystemPlayer() {
    // The decoders that the package brings are GStreamer's; Qt Multimedia reads its choice of backend once,
    // at the first player.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return std::make_unique<SystemPlayer>();
}

ScriptedPlayer::ScriptedPlayer() : m_view(new QWidget) {
    m_view->setObjectName("AmVideo");
    m_view->setFocusPolicy(Qt::NoFocus);
    watch(*m_view);
}

ScriptedPlayer::~ScriptedPlayer() {
    delete m_view;
}

void ScriptedPlayer::play(const QString& file) {
    played << file;
    // What played before stops first, as in the real player.
    stop();
    if (hangs)
        return;
    report(QFileInfo::exists(file) ? PlayState::Playing : PlayState::Failed);
}

void ScriptedPlayer::stop() {
    if (state() == PlayState::Playing || state() == PlayState::Paused)
        report(PlayState::Stopped);
}

} // namespace brivol::scoreboard
