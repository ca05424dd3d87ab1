/*
 * Shows in one strip who is on the desk, with the apparatus and the score. showEntry() and clear()
 * both end in BuscarImatgeImApa(), which decides which counts and pictures appear, and
 * showPicture() draws each picture on first use. The number box is written apart from them, by
 * setNumber(), so it can hold a number whose entry is still to be read. heading() and showsScore()
 * read the labels back, so the labels themselves are the state.
 */
#include "scoring/windows/desk_header.h"

#include "classification/standings.h"
#include "common/text.h"
#include "data/category_apparatus.h"
#include "ui/controls.h"
#include "ui/icons.h"

#include <QToolButton>

namespace brivol::scoring {
namespace {

constexpr int numberLength = 4;
constexpr int pictureSize = 32;

// An empty count is hidden so that it takes no room in the row.
void showCount(QLabel& label, const QString& count) {
    label.setText(count);
    label.setVisible(!count.isEmpty());
}

} // namespace

DeskHeader::DeskHeader(Workstation& station)
    : DeskStrip("PnLocal"), m_TxNum(new DeskBox("TxNum", numberLength)), m_LbNom(ui::makeLabel("LbNom")),
      m_LbPunts(ui::makeLabel("LbPunts")), m_LbApa(ui::makeLabel("LbApa")), m_ImApa2(ui::makeLabel("ImApa2")),
      m_LbApa2(ui::makeLabel("LbApa2")), m_ImApa(ui::makeLabel("ImApa")) {
    m_TxNum->setFilter(ui::digitsAnd(), &station.prompts());

    auto* BtNum = new QToolButton;
    BtNum->setObjectName("BtNum");
    BtNum->setIcon(ui::icon("edit-find"));
    BtNum->setIconSize({22, 22});
    BtNum->setToolTip(withoutAccessKey(station.text(Text::LocateCommand)));
    // A click leaves the focus where it was.
    BtNum->setFocusPolicy(Qt::NoFocus);
    connect(BtNum, &QToolButton::clicked, this, &DeskHeader::loadRequested);

    for (QLabel* label : {m_LbNom, m_LbPunts, m_LbApa, m_LbApa2})
        enlarge(*label, 1.5);
    m_LbPunts->setForegroundRole(QPalette::Highlight);
    // A long name is cut rather than widening the window.
    m_LbNom->setMinimumWidth(1);

    auto* row = new QHBoxLayout(surface());
    row->setContentsMargins(9, 2, 9, 2);
    // Holds the row at the height of a picture while the pictures are hidden. Otherwise the
    // strip's height could change from one entry to the next, and the window around it would be
    // laid out again.
    row->addStrut(pictureSize);
    row->addWidget(ui::makeLabel("LbNum", station.text(Text::NumberShort)));
    row->addWidget(m_TxNum);
    row->addWidget(BtNum);
    row->addSpacing(14);
    // Each count stands before its picture, the pair of m_ImApa2 first, then that of m_ImApa.
    for (QLabel* label : {m_LbApa, m_ImApa2, m_LbApa2, m_ImApa, m_LbNom})
        row->addWidget(label);
    row->addSpacing(14);
    row->addWidget(m_LbPunts);
    row->addStretch();
    clear();
}

std::optional<int> DeskHeader::number() const {
    return Value(m_TxNum->text()).toOptionalInt();
}

void DeskHeader::setNumber(std::optional<int> number) {
    m_TxNum->showText(Value(number).toText());
    // New text drops the selection, which is made again so that the next key replaces the number.
    if (m_TxNum->hasFocus())
        m_TxNum->selectAll();
}

void DeskHeader::showEntry(const Row& entry, std::optional<Apparatus> apparatus,
                           std::optional<int> composition) {
    m_LbNom->setText(entry["Dorsal"].toText() + "   " + entry["Cognoms"].toText());
    m_LbPunts->setText(
        classification::shortScore(entry[classification::resultFields(apparatus).score]).trimmed());
    BuscarImatgeImApa(apparatus, composition);
}

void DeskHeader::clear() {
    m_LbNom->clear();
    m_LbPunts->clear();
    BuscarImatgeImApa({}, {});
}

void DeskHeader::BuscarImatgeImApa(std::optional<Apparatus> apparatus, std::optional<int> composition) {
    // Both values are needed to tell a group's apparatus. With a second apparatus the row reads
    // "3", the picture of `apparatus`, "2", the picture of the second. With one for all it reads
    // "5" and its picture, in m_ImApa. An individual has the picture without a count.
    const bool isGroup = apparatus && composition;
    const std::optional<Apparatus> second =
        isGroup ? secondApparatus(*apparatus, *composition) : std::nullopt;
    showCount(*m_LbApa, second ? "3" : "");
    showPicture(*m_ImApa2, second ? apparatus : std::nullopt);
    showCount(*m_LbApa2, second ? "2" : isGroup ? "5" : "");
    showPicture(*m_ImApa, second ? second : apparatus);
}

void DeskHeader::showPicture(QLabel& label, std::optional<Apparatus> apparatus) {
    // A null pixmap marks a picture that has not been drawn yet.
    if (apparatus && m_pictures[*apparatus].isNull())
        m_pictures[*apparatus] = ui::apparatusIcon(*apparatus).pixmap(pictureSize);
    label.setPixmap(apparatus ? m_pictures[*apparatus] : QPixmap());
    label.setVisible(apparatus.has_value());
}

QString DeskHeader::heading() const {
    return m_LbNom->text();
}

// Goes by the text, so an entry whose score is formatted as nothing counts as having none.
bool DeskHeader::showsScore() const {
    return !m_LbPunts->text().isEmpty();
}

} // namespace brivol::scoring
