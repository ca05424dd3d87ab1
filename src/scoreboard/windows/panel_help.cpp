// The key help `AjudaPanel`: the keys of the pane shown, over the scoreboard, until the space bar.

#include "common/text.h"
#include "scoreboard/windows/panel.h"

#include <QGridLayout>
#include <QToolButton>

namespace brivol::scoreboard {
namespace {

// Some captions used below are written for commands and carry an access key, which has no use in a
// line of help text.
QString plain(const QString& caption) {
    return withoutAccessKey(caption);
}

} // namespace

// Builds the frame anew on each call, so language, pane shown and colours are current; the frame
// of an earlier call goes first, with its labels and button. While the new one is visible,
// keyPressEvent drops each key but the space bar, which hides it.
void Panel::showHelp() {
    delete m_help;
    const auto t = [this](Text id) { return m_station.text(id); };
    const bool english = m_station.state().Idioma == Language::English;
    // Joins two words in the order of the language: the first leads in English, the second in any
    // other.
    const auto pair = [&](Text first, Text second) {
        return english ? t(first) + ' ' + t(second) : t(second) + ' ' + t(first);
    };
    // A line's place here is both its row and its label number, 0 to 12. The right column's
    // numbers start at 13, so a line added here would repeat one of them.
    const QStringList left{
        "2 Esc : " + t(Text::Close),
        "F1 : " + t(Text::Help),
        "F2 : " + t(Text::JudgesScores),
        "F3 : " + plain(t(Text::IndividualClassificationCommand)),
        "F4 : " + plain(t(Text::TeamClassificationCommand)),
        "F5 : " + plain(t(Text::RopeClassificationCommand)),
        "F6 : " + plain(t(Text::HoopClassificationCommand)),
        "F7 : " + plain(t(Text::BallClassificationCommand)),
        "F8 : " + plain(t(Text::ClubsClassificationCommand)),
        "F9 : " + plain(t(Text::RibbonClassificationCommand)),
        "F10 : " + plain(t(Text::FreeHandsClassificationCommand)),
        "F11 : " + t(Text::BlackScreen),
        "F12 : " + plain(t(Text::OptionsMenu)),
    };
    // The letters call up the media resources. The layout editor's line stands greyed until it comes.
    const QString programmable = "A...Z : " + t(Text::ProgrammableKeys);
    // The right column, top down, each line with its number: the training clock's line stands between
    // the pane's own lines and the list's last two.
    std::vector<std::pair<int, QString>> right{
        {13, "º : " + t(Text::Individual) + " / " + t(Text::Ensembles)}};
    // Any pane but the scores, the video and the clock included, gets the keys of the lists.
    const bool scores = m_state.shown == Pane::PnLocal;
    QStringList own;
    if (scores) {
        own << "- : " + (english ? t(Text::Previous) + ' ' + t(Text::Gymnast)
                                 : t(Text::Gymnast) + ' ' + t(Text::Previous))
            << "+ : " + t(Text::Next) + ' ' + t(Text::Gymnast)
            << "/ : " + t(Text::Next) + ' ' + t(Text::Apparatus)
            << "1...9 : " + pair(Text::Gymnast, Text::StartNumber)
            << "Intro : " + (english ? t(Text::Gymnast) + ' ' + t(Text::StartNumber) + ' ' + t(Text::Search)
                                     : t(Text::Search) + ' ' + t(Text::StartNumber) + ' ' + t(Text::Gymnast))
            << programmable;
    } else {
        own << t(Text::HomeKey) + " : " + t(Text::First) + ' ' + t(Text::Category)
            << t(Text::Final) + " : " + t(Text::LastFeminine) + ' ' + t(Text::Category)
            << "Re Pàg : " + t(Text::PageUp) << "Av Pàg : " + t(Text::PageDown)
            << ">< : " + t(Text::Show) + ' ' + t(Text::Category)
            << "Control F3...F8 : " + t(Text::PageDown) + " (" + t(Text::AutomaticPaging) + ')';
    }
    // Either branch above gives six lines, numbered 14 to 19; with a seventh, number 20 would be
    // used twice on a list.
    for (int line = 0; line < own.size(); ++line)
        right.emplace_back(14 + line, own.at(line));
    // Only the place in the vector sets the row. The number just names the label, so 24 may stand
    // before 20.
    right.emplace_back(24, "Control + T : Training Time");
    if (!scores) {
        right.emplace_back(20, "Alt : Podium");
        right.emplace_back(21, programmable);
    }
    // The negative number marks a gap: the loop below adds no label for it, but its row still
    // counts and sets the closing hint apart.
    right.emplace_back(-1, QString());
    right.emplace_back(22, t(Text::SpaceLeavesHelp));

    auto* help = new QFrame(this);
    help->setObjectName("AjudaPanel");
    help->setFrameStyle(QFrame::Box);
    help->setLineWidth(3);
    const QColor background = (scores ? m_PnLocal : m_FrNotes)->palette().color(QPalette::Window);
    // The border is bound to the object name because QLabel is itself a QFrame and would otherwise
    // get a border too.
    help->setStyleSheet(QString("QFrame#AjudaPanel { background: %1; border: 3px solid yellow; }"
                                "QLabel { color: yellow; font: 12pt 'DejaVu Sans'; }")
                            .arg(background.name()));
    auto* grid = new QGridLayout(help);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(48);
    // The labels start without a parent; adding them to the grid hands them to the frame, which
    // deletes them with itself.
    const auto label = [](const QString& caption, const QString& name) {
        auto* shown = new QLabel(caption);
        shown->setObjectName(name);
        shown->setTextFormat(Qt::PlainText);
        return shown;
    };
    QLabel* leftTitle = label(t(Text::KeyboardFunctions).toUpper(), "LbTitol(0)");
    leftTitle->setStyleSheet("font-weight: bold; text-decoration: underline");
    grid->addWidget(leftTitle, 0, 0);
    QLabel* rightTitle =
        label((scores ? t(Text::JudgesScores) : t(Text::ClassificationHeading)) + " :", "LbTitol(1)");
    rightTitle->setStyleSheet("text-decoration: underline");
    grid->addWidget(rightTitle, 0, 1);
    const auto addLine = [&](const QString& caption, int number, int row, int column) {
        QLabel* shown = label(caption, QString("LbAjuda(%1)").arg(number));
        grid->addWidget(shown, row + 1, column);
    };
    for (int line = 0; line < left.size(); ++line)
        addLine(left.at(line), line, line, 0);
    for (int line = 0; line < int(right.size()); ++line) {
        if (right.at(line).first >= 0)
            addLine(right.at(line).second, right.at(line).first, line, 1);
    }
    // The size must be settled here, as the button and the centring below are reckoned from it.
    help->adjustSize();
    // Its "X" closes it too, as the space bar does.
    auto* close = new QToolButton(help);
    close->setObjectName("LbTancar");
    close->setText("X");
    // A click leaves the keyboard focus where it was, so keys still reach the panel.
    close->setFocusPolicy(Qt::NoFocus);
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(
        "QToolButton { color: yellow; font: bold 12pt 'DejaVu Sans'; border: 1px solid yellow; "
        "padding: 0 4px; }");
    close->adjustSize();
    // The button is outside the grid and placed by hand: with a frame 600 wide and a button 24
    // wide, x is 568, which leaves 8 pixels at the right.
    close->move(help->width() - close->width() - 8, 8);
    // The frame is only hidden, since the button sending the signal belongs to it; the next call
    // deletes it.
    connect(close, &QToolButton::clicked, help, [this, help] {
        help->hide();
        emit shown();
    });
    // Centred across, with a third of the spare height above: a frame 600 high in a panel of 900
    // stands at y 100.
    help->move((width() - help->width()) / 2, (height() - help->height()) / 3);
    help->show();
    help->raise();
    m_help = help;
}

} // namespace brivol::scoreboard
