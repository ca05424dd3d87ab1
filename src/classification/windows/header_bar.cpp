/*
 * Builds a classification window's own title band, and refreshes it from the shared state. The
 * constructor decides by the subject which labels exist and names them; display() later finds them
 * by those names, so both must go by the same kind of subject. The pictures stand between the
 * captions and a tail of adjustable width, which lets alignPictures() shift them over the columns.
 * The mouse handlers move the window through moveWithinReach().
 */
#include "classification/windows/header_bar.h"

#include "classification/selection.h"
#include "classification/windows/table_grid.h"
#include "common/text.h"
#include "data/category_apparatus.h"
#include "ui/controls.h"
#include "ui/icons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace brivol::classification {
namespace {

constexpr int barHeight = 46;
constexpr int margin = 8;
constexpr int pictureSize = 38;
constexpr int smallText = 11;
constexpr int largeText = 24;

/// On a light tile, since the pictures are drawn for light backgrounds.
QPixmap pictureOf(Apparatus apparatus, const QWidget& bar) {
    const qreal scale = bar.devicePixelRatioF();
    const QRect tile(0, 0, pictureSize, pictureSize);
    // The pixmap is sized in device pixels but painted in logical ones: at a scale of 1.5 the 38
    // become 57, and the drawing code below still works with 38.
    QPixmap picture(tile.size() * scale);
    picture.setDevicePixelRatio(scale);
    // A new pixmap has undefined contents, and the corners outside the rounded tile must let the
    // bar show through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bar.palette().base());
    painter.drawRoundedRect(tile, 6, 6);
    ui::apparatusIcon(apparatus).paint(&painter, tile.adjusted(3, 3, -3, -3));
    return picture;
}

QLabel* makeColumnPicture(Apparatus apparatus, const QWidget& bar) {
    // The apparatus numbers start at 1, the indexes in the object names at 0.
    QLabel* picture = ui::makeLabel(ui::indexedName("PcAparell", int(apparatus) - 1));
    picture->setPixmap(pictureOf(apparatus, bar));
    picture->setAlignment(Qt::AlignCenter);
    // As wide as the column of values below it, so that the row of pictures keeps in step with the
    // columns.
    picture->setFixedWidth(widthOf(ColumnKind::ApparatusValue));
    return picture;
}

QLabel* makeWhiteLabel(const QString& name, int pixelSize, bool bold = false) {
    QLabel* label = ui::makeLabel(name);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    // This role is the counterpart of the Highlight background that the bar gives itself.
    label->setForegroundRole(QPalette::HighlightedText);
    return label;
}

QWidget* makeLines(const QStringList& names) {
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(0);
    for (const QString& name : names) {
        QLabel* line = makeWhiteLabel(name, smallText);
        // Ignoring the width hint lets a long caption be cut off instead of widening the bar and
        // pushing the pictures off their columns.
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        column->addWidget(line);
    }
    return block;
}

QToolButton* makeCross(QWidget& window, const QString& tip) {
    auto* cross = new QToolButton;
    cross->setObjectName("Image1");
    cross->setText("×");
    cross->setToolTip(tip);
    // Pressing the cross leaves the keyboard focus where it is.
    cross->setFocusPolicy(Qt::NoFocus);
    cross->setCursor(Qt::PointingHandCursor);
    cross->setFixedSize(22, 22);
    cross->setStyleSheet(
        "border: none; border-radius: 3px; background: white; color: #D01818; font: bold 18px");
    QObject::connect(cross, &QToolButton::clicked, &window, &QWidget::close);
    return cross;
}

} // namespace

HeaderBar::HeaderBar(Workstation& station, const Subject& subject, PlacedWindow& window)
    : m_station(station), m_window(window), m_tail(new QWidget) {
    setObjectName("FrPanel");
    setFixedHeight(barHeight);
    setBackgroundRole(QPalette::Highlight);
    setAutoFillBackground(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(margin, 0, 0, 0);
    row->setSpacing(subject.apparatus ? margin : 0);
    // showApparatus() relies on these five labels, which exist for a single apparatus alone.
    // Without one, the row of pictures takes their place.
    if (subject.apparatus) {
        for (const char* name : {"LbApa", "ImApa2", "LbApa2", "ImApa"})
            row->addWidget(makeWhiteLabel(name, largeText, true));
        row->addWidget(makeWhiteLabel("Lbapa3", largeText), 1);
    }
    row->addWidget(makeLines({"LbCate", "LbClub", "LbNum"}), 1);
    if (!subject.apparatus) {
        for (const Apparatus apparatus : allApparatus)
            row->addWidget(makeColumnPicture(apparatus, *this));
    }
    row->addWidget(m_tail);

    auto* tail = new QHBoxLayout(m_tail);
    tail->setContentsMargins(margin, 0, margin, 0);
    tail->setSpacing(0);
    // For other subjects m_teamSizes stays null, which display() takes as the sign to skip the
    // sizes.
    if (subject.isTeams())
        tail->addWidget(m_teamSizes = makeLines({"LbMGim", "LbParti", "LbMNota"}), 1);
    tail->addStretch();
    tail->addWidget(makeCross(window, withoutAccessKey(station.text(Text::CloseButton))));
}

QLabel& HeaderBar::label(const QString& name) const {
    // Dereferenced unchecked: the name must be that of a label the constructor made for this
    // subject.
    return *findChild<QLabel*>(name);
}

void HeaderBar::display(const LiveClassification& list) {
    const GIM11& state = m_station.state();
    const QStringList lines = selectionCaptions(Selection::of(state), state.NumClassificats, state.Idioma);
    // The captions are matched to the labels by position, so selectionCaptions() has to give at
    // least three, in this order.
    for (int line = 0; const char* name : {"LbCate", "LbClub", "LbNum"})
        label(name).setText(lines.at(line++));
    if (list.subject().apparatus)
        showApparatus(*list.subject().apparatus, list.composition());
    if (m_teamSizes)
        showTeamSizes();
}

/// A pair reads "3", this apparatus, "2" and its partner; five of one read "5" and the apparatus.
void HeaderBar::showApparatus(Apparatus apparatus, std::optional<int> composition) {
    // A missing composition is looked up as 0 here, but the visibility of the count below still
    // tells the two apart.
    const std::optional<Apparatus> partner = secondApparatus(apparatus, composition.value_or(0));
    label("LbApa").setText("3");
    label("LbApa").setVisible(partner.has_value());
    label("ImApa2").setPixmap(pictureOf(apparatus, *this));
    label("ImApa2").setVisible(partner.has_value());
    label("LbApa2").setText(partner ? "2" : "5");
    // A composition of 0 without a partner shows "5" and the picture. With no composition at all,
    // the comparison with 0 is false and the picture stands without a count.
    label("LbApa2").setVisible(partner || composition == 0);
    label("ImApa").setPixmap(pictureOf(partner.value_or(apparatus), *this));
    label("Lbapa3").setText(m_station.text(namesOf(apparatus).name));
}

void HeaderBar::showTeamSizes() {
    const GIM11& state = m_station.state();
    const auto around = [this](Text prefix, int number, const QString& rest = {}) {
        return m_station.text(prefix) + ' ' + QString::number(number) + rest;
    };
    // The word is cut to three letters, so "Gymnasts" would give "gym." after the number.
    label("LbMGim").setText(around(Text::TeamSizePrefix, state.GimnastesEquip,
                                   ' ' + m_station.text(Text::Gymnasts).left(3).toLower() + '.'));
    label("LbParti").setText(around(Text::CompetingPrefix, state.ParticipantsEquip));
    label("LbMNota").setText(
        around(Text::BestScoresPrefix, state.NotesEquip, ' ' + m_station.text(Text::BestScoresSuffix)));
    m_teamSizes->setVisible(!state.ModeConsulta);
}

void HeaderBar::alignPictures(int right) {
    // The captions before the pictures have the stretch, so they absorb whatever width the tail
    // gains or loses.
    m_tail->setFixedWidth(right);
}

void HeaderBar::mousePressEvent(QMouseEvent* event) {
    // The pointer is in global coordinates and the window in its parent's; the difference between
    // the two origins is part of the grip and cancels out on moving. Pointer 500 and window 120
    // give 380, so a pointer at 530 moves the window to 150.
    m_grip = event->globalPosition().toPoint() - m_window.pos();
}

void HeaderBar::mouseMoveEvent(QMouseEvent* event) {
    // The grip stays as it was when the window stops at a limit, so the window follows again once
    // the pointer comes back.
    if (event->buttons().testFlag(Qt::LeftButton))
        m_window.moveWithinReach(event->globalPosition().toPoint() - m_grip);
}

} // namespace brivol::classification
