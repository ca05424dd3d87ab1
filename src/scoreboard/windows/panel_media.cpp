// The scoreboard's media: pictures and videos called up by their key letter or from the organizer, the links
// that a video follows when it ends, and the category keys.

#include "common/names.h"
#include "scoreboard/windows/panel.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QScreen>

namespace brivol::scoreboard {

void Panel::buildMediaPane() {
    // The stretched picture and the video fill the pane, whatever its size; the picture at its own size is
    // placed by hand.
    auto* fill = new QGridLayout(m_PnVideo);
    fill->setContentsMargins({});
    m_ImImatge = new QLabel;
    m_ImImatge->setObjectName("ImImatge");
    m_ImImatge->setScaledContents(true);
    m_ImImatge->setMinimumSize(1, 1);
    m_PcVideo = new QWidget;
    m_PcVideo->setObjectName("PcVideo");
    auto* video = new QGridLayout(m_PcVideo);
    video->setContentsMargins({});
    fill->addWidget(m_ImImatge, 0, 0);
    fill->addWidget(m_PcVideo, 0, 0);
    m_PcImatge = new QLabel(m_PnVideo);
    m_PcImatge->setObjectName("PcImatge");
    for (QWidget* shown : {static_cast<QWidget*>(m_ImImatge), static_cast<QWidget*>(m_PcImatge), m_PcVideo})
        shown->hide();
    // A player that never starts, nor fails, does not keep the organizer waiting.
    m_videoStart.setSingleShot(true);
    connect(&m_videoStart, &QTimer::timeout, this, [this] {
        if (m_player && m_player->state() != PlayState::Playing && m_player->state() != PlayState::Paused)
            playerStateChanged(PlayState::Failed);
    });
}

void Panel::usePlayer(std::unique_ptr<MediaPlayer> player) {
    m_player = std::move(player);
    m_PcVideo->layout()->addWidget(&m_player->view());
    connect(m_player.get(), &MediaPlayer::stateChanged, this, &Panel::playerStateChanged);
    connect(m_player.get(), &MediaPlayer::keyReleased, this, &Panel::playerKey);
    connect(m_player.get(), &MediaPlayer::keyPressed, this, [this](int key) {
        if (key == Qt::Key_Escape)
            organizerWaits(false);
    });
    for (auto click : {&MediaPlayer::clicked, &MediaPlayer::doubleClicked}) {
        connect(m_player.get(), click, this, [this] {
            // The hall's screen takes no keyboard, so there a click on the video is the operator's way to
            // stop it and have the organizer back.
            if (!m_state.SegonMonitor)
                setFocus();
            else if (playsVideo())
                m_player->stop();
        });
    }
}

MediaPlayer& Panel::player() {
    if (!m_player)
        usePlayer(makeSystemPlayer());
    return *m_player;
}

bool Panel::playsVideo() const {
    return m_player && (m_player->state() == PlayState::Playing || m_player->state() == PlayState::Paused);
}

bool Panel::BUSCARRECURS(const QString& Tecla, const QString& Nom) {
    const std::vector<Resource>& resources = m_resources.current(resourceStore(), m_station.access());
    const std::optional<Resource> found =
        Nom.isEmpty() ? firstOfKey(resources, Tecla) : findResource(resources, Nom);
    if (!found)
        return false;
    if (const std::optional<QString> category = found->category()) {
        // In any capitals, as the resource editor finds the category keys that exist.
        const auto entry = std::ranges::find_if(
            m_categories, [&](const QString& each) { return sameName(each, *category); });
        if (entry == m_categories.end())
            return false;
        const int index = int(entry - m_categories.begin());
        chooseCategory(index);
        QLabel& title = *m_labels["LbCate"];
        title.setText(index > 0 ? *entry : QString());
        title.adjustSize();
        emit categoryKeyChosen(index);
        return true;
    }
    if (!QFileInfo(found->Direccio).isFile())
        return false;
    if (m_state.shown != Pane::PnVideo)
        m_beforeMedia = m_state.shown;
    m_EnllasRecurs = found->Enllas.value_or(QString());
    showResource(*found);
    return true;
}

/// A picture that cannot be read, and a video that cannot be played, leave the panes as they were. The caller
/// has the thumbnail taken.
void Panel::showResource(const Resource& resource) {
    if (resource.isVideo()) {
        hideMediaPictures();
        m_PcVideo->show();
        MediaPlayer& video = player();
        stopPaging();
        showPane(Pane::PnVideo);
        video.play(resource.Direccio);
        if (video.state() == PlayState::Failed)
            return;
        organizerWaits(true);
        m_videoStart.start(videoStartLimit);
        return;
    }
    QImageReader reader(resource.Direccio);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return;
    if (playsVideo())
        m_player->stop();
    hideMediaPictures();
    m_PcVideo->hide();
    if (resource.Completa.value_or(true)) {
        m_ImImatge->setPixmap(QPixmap::fromImage(picture));
        m_ImImatge->show();
    } else {
        // Centred on the scoreboard's own screen; one larger than the screen overhangs it on every side.
        const QRect area = screen() ? screen()->geometry() : geometry();
        const QPoint at = mapFromGlobal(QPoint(area.x() + (area.width() - picture.width()) / 2,
                                               area.y() + (area.height() - picture.height()) / 2));
        m_PcImatge->setPixmap(QPixmap::fromImage(picture));
        m_PcImatge->setGeometry(QRect(at, picture.size()));
        m_PcImatge->show();
    }
    stopPaging();
    showPane(Pane::PnVideo);
}

/// Driven from the organizer, it waits while a video plays.
void Panel::organizerWaits(bool waits) {
    waits = waits && m_state.SegonMonitor;
    if (std::exchange(m_organizerWaits, waits) != waits)
        emit videoPlaying(waits);
}

/// Takes the pictures off the media pane, and a video that no longer plays.
void Panel::hideMediaPictures() {
    for (QLabel* picture : {m_ImImatge, m_PcImatge}) {
        picture->hide();
        picture->clear();
    }
    if (!playsVideo())
        m_PcVideo->hide();
}

/// Once a video has ended: a classification link sends the scoreboard its list key, a resource's name shows
/// that resource. Each link is followed once.
void Panel::BUSCARENLLAS() {
    const QString link = std::exchange(m_EnllasRecurs, QString());
    if (link.isEmpty())
        return;
    if (const std::optional<int> list = linkedList(link)) {
        sendKey(Qt::Key_F3 + *list - 1);
        return;
    }
    if (link.startsWith(brivolMark))
        return;
    const std::optional<Resource> next =
        findResource(m_resources.current(resourceStore(), m_station.access()), link);
    if (!next || next->category() || !QFileInfo(next->Direccio).isFile())
        return;
    m_EnllasRecurs = next->Enllas.value_or(QString());
    showResource(*next);
}

void Panel::playerStateChanged(PlayState state) {
    switch (state) {
    case PlayState::Playing: // The view fills the media pane, which fills the screen.
        m_videoStart.stop();
        break;
    case PlayState::Stopped:
    case PlayState::Paused:
        m_videoStart.stop();
        organizerWaits(false);
        if (!m_state.SegonMonitor && isVisible())
            setFocus();
        break;
    case PlayState::Failed:
        // As a stop, and the scoreboard shows again what it showed before.
        m_videoStart.stop();
        if (m_player)
            m_player->stop();
        m_PcVideo->hide();
        m_EnllasRecurs.clear();
        if (m_state.shown == Pane::PnVideo && !m_ImImatge->isVisible() && !m_PcImatge->isVisible())
            showPane(m_beforeMedia);
        organizerWaits(false);
        emit shown();
        break;
    case PlayState::Ended:
        m_videoStart.stop();
        organizerWaits(false);
        BUSCARENLLAS();
        emit shown();
        break;
    }
}

/// A key typed over the video stops it, and then works as it would on the scoreboard.
void Panel::playerKey(int key) {
    m_player->stop();
    // The Esc that stops a video does nothing more.
    if (key != Qt::Key_Escape)
        sendKey(key);
}

/// A posted key would first be offered as a shortcut to the window that is active, the organizer's when the
/// scoreboard is driven, whose own commands may take it: the key handler is called instead.
void Panel::sendKey(int key) {
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            keyPressEvent(&press);
        },
        Qt::QueuedConnection);
}

} // namespace brivol::scoreboard
