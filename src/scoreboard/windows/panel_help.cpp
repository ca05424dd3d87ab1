// The key help `AjudaPanel`: the keys of the pane shown, over the scoreboard, until the space bar.

#include "common/text.h"
#include "scoreboard/windows/panel.h"

#include <QGridLayout>

namespace brivol::scoreboard {
namespace {

QString plain(const QString& caption) {
    return withoutAccessKey(caption);
}

} // namespace

void Panel::showHelp() {
    delete m_help;
    const auto t = [this](Text id) { return m_station.text(id); };
    const bool english = m_station.state().Idioma == Language::English;
    const auto pair = [&](Text first, Text second) {
        return english ? t(first) + ' ' + t(second) : t(second) + ' ' + t(first);
    };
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
    // The layout editor and the programmable keys come with the Layouts issue: their lines stand greyed.
    const QString programmable = "A...Z : " + t(Text::ProgrammableKeys);
    QStringList right{"º : " + t(Text::Individual) + " / " + t(Text::Ensembles)};
    const bool scores = m_state.shown == Pane::PnLocal;
    if (scores) {
        right << "- : " + (english ? t(Text::Previous) + ' ' + t(Text::Gymnast)
                                   : t(Text::Gymnast) + ' ' + t(Text::Previous))
              << "+ : " + t(Text::Next) + ' ' + t(Text::Gymnast)
              << "/ : " + t(Text::Next) + ' ' + t(Text::Apparatus)
              << "1...9 : " + pair(Text::Gymnast, Text::StartNumber)
              << "Intro : " + (english
                                   ? t(Text::Gymnast) + ' ' + t(Text::StartNumber) + ' ' + t(Text::Search)
                                   : t(Text::Search) + ' ' + t(Text::StartNumber) + ' ' + t(Text::Gymnast))
              << programmable;
    } else {
        right << t(Text::HomeKey) + " : " + t(Text::First) + ' ' + t(Text::Category)
              << t(Text::Final) + " : " + t(Text::LastFeminine) + ' ' + t(Text::Category)
              << "Re Pàg : " + t(Text::PageUp) << "Av Pàg : " + t(Text::PageDown)
              << ">< : " + t(Text::Show) + ' ' + t(Text::Category)
              << "Control F3...F8 : " + t(Text::PageDown) + " (" + t(Text::AutomaticPaging) + ')'
              << "Alt : Podium" << programmable;
    }
    right << "Control + T : Training Time"
          << "" << t(Text::SpaceLeavesHelp);

    auto* help = new QFrame(this);
    help->setObjectName("AjudaPanel");
    help->setFrameStyle(QFrame::Box);
    help->setLineWidth(3);
    const QColor background = (scores ? m_PnLocal : m_FrNotes)->palette().color(QPalette::Window);
    help->setStyleSheet(QString("QFrame#AjudaPanel { background: %1; border: 3px solid yellow; }"
                                "QLabel { color: yellow; font: 12pt 'DejaVu Sans'; }")
                            .arg(background.name()));
    auto* grid = new QGridLayout(help);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(48);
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
    for (int line = 0; line < std::max(left.size(), right.size()); ++line) {
        for (const auto& [lines, column, first] : {std::tuple{&left, 0, 0}, {&right, 1, 13}}) {
            if (line >= lines->size())
                continue;
            QLabel* shown = label(lines->at(line), QString("LbAjuda(%1)").arg(first + line));
            shown->setEnabled(lines->at(line) != programmable && !lines->at(line).startsWith("F12 "));
            if (!shown->isEnabled())
                shown->setStyleSheet("color: gray");
            grid->addWidget(shown, line + 1, column);
        }
    }
    help->adjustSize();
    help->move((width() - help->width()) / 2, (height() - help->height()) / 3);
    help->show();
    help->raise();
    m_help = help;
}

} // namespace brivol::scoreboard
