/*
 * A subdivision and an apparatus select a rotation, whose performers are listed so that the user
 * can pick the one to compete before. Each change of either choice has to be followed by
 * fillPositions(), since the rows shown must match m_positions. The selection as stored is
 * remembered as three indexes, and changedPlacement() gives a placement only when the present ones
 * differ.
 */
#include "entries/windows/dialog/placement_page.h"

#include "common/text.h"
#include "entries/passage/wording.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QTreeWidget>

namespace brivol::entries {

PlacementPage::PlacementPage(Workstation& station)
    : m_station(station), m_CbSub(new QComboBox), m_CbApa(new QComboBox), m_LsPos(new QTreeWidget) {
    m_CbSub->setObjectName("CbSub");
    // The blank item takes index 0, so that the index of every other item is its subdivision's
    // number.
    m_CbSub->addItem({});
    for (int number = 1; number <= mostSubdivisions; ++number)
        m_CbSub->addItem(subdivisionItem(station.state().Idioma, number));
    m_CbApa->setObjectName("CbApa");
    m_LsPos->setObjectName("LsPos");
    m_LsPos->setColumnCount(4);
    m_LsPos->setHeaderHidden(true);
    m_LsPos->setRootIsDecorated(false);
    m_LsPos->setAllColumnsShowFocus(true);
    for (int column = 0; const int width : {48, 48, 220})
        m_LsPos->setColumnWidth(column++, width);
    for (QComboBox* list : {m_CbSub, m_CbApa}) {
        // activated comes only from the user; code that sets an index has to call fillPositions()
        // itself.
        connect(list, &QComboBox::activated, this, [this] {
            fillPositions();
            if (m_positions.itemCount() > 0)
                m_LsPos->setFocus();
        });
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(ui::makeLabel("LbSub", station.text(Text::Subdivision)), 0, 0);
    layout->addWidget(m_CbSub, 1, 0);
    layout->addWidget(ui::makeLabel("LbApa", station.text(Text::BeginsOnApparatus)), 0, 1);
    layout->addWidget(m_CbApa, 1, 1);
    layout->addWidget(ui::makeLabel("LbPos", station.text(Text::CompetesBefore)), 2, 0, 1, 2);
    layout->addWidget(m_LsPos, 3, 0, 1, 2);
}

// The order matters: offerApparatus() empties the apparatus list, so her own is selected after it,
// then the positions are filled, and only the result is remembered as stored.
void PlacementPage::load(const Row& entry) {
    m_Num = entry["Dorsal"].toInt();
    std::optional<StartingPlace> place;
    if (entry.key() != 0)
        m_station.attempt([&] { place = startingPlaceOf(m_station.competition(), m_Num); });

    offerApparatus(entry["Categoria"].toText(), entry["Conjunt"].toBool());
    m_CbSub->setCurrentIndex(place ? place->Subdivisio : 0);
    // findData() gives -1 for an apparatus not on offer, which becomes the blank item.
    if (place)
        m_CbApa->setCurrentIndex(std::max(0, m_CbApa->findData(int(place->Aparell))));
    fillPositions();
    m_stored = choice();
    // An entry with a total can no longer be moved; changedPlacement() gives nothing while the
    // page is disabled.
    setEnabled(entry["Total"].isEmpty());
}

// Apparatus i of m_apparatus is item i + 1, after the blank one, and its number is the item's
// data, from which start() reads it back.
void PlacementPage::offerApparatus(const QString& Categoria, bool Conjunt) {
    m_apparatus.clear();
    m_CbApa->clear();
    m_CbApa->addItem({});
    m_station.attempt([&] {
        for (const auto& [apparatus, caption] : BuscarAparellsSegonCategoria(
                 m_station.competition(), m_station.state().Idioma, Categoria, Conjunt)) {
            m_apparatus.push_back(apparatus);
            m_CbApa->addItem(caption, int(apparatus));
        }
    });
    fillPositions();
}

// Without a subdivision for the category the present choice stays. Otherwise the first apparatus
// is taken, or the blank item if there are none.
void PlacementPage::propose(const QString& Categoria) {
    std::optional<int> subdivision;
    m_station.attempt([&] {
        subdivision = subdivisionOfCategory(m_station.competition(), Categoria, m_CbSub->currentIndex());
    });
    if (!subdivision)
        return;
    m_CbSub->setCurrentIndex(*subdivision);
    m_CbApa->setCurrentIndex(m_apparatus.empty() ? 0 : 1);
    fillPositions();
}

void PlacementPage::focusList() {
    if (m_positions.itemCount() > 0)
        m_LsPos->setFocus();
    else
        m_CbApa->setFocus();
}

// Gives nothing when the page is disabled, the choice is unchanged, or no apparatus is chosen.
std::optional<Placement> PlacementPage::changedPlacement() const {
    if (!isEnabled() || choice() == m_stored || !start())
        return std::nullopt;
    return Placement{.apparatus = m_apparatus,
                     .start = *start(),
                     .neighbour = m_positions.neighbourAt(m_LsPos->currentIndex().row())};
}

// The number may have been assigned during the save, so it is taken over for later searches; the
// list shown is not read again.
void PlacementPage::markStored(int Num) {
    m_Num = Num;
    m_stored = choice();
}

PlacementPage::Choice PlacementPage::choice() const {
    // An empty list has current row -1, which counts as 0, the same as its first row.
    return {m_CbSub->currentIndex(), m_CbApa->currentIndex(), std::max(0, m_LsPos->currentIndex().row())};
}

std::optional<StartingPlace> PlacementPage::start() const {
    if (const std::optional<Apparatus> apparatus = apparatusFromNumber(m_CbApa->currentData().toInt()))
        return StartingPlace{std::max(0, m_CbSub->currentIndex()), *apparatus};
    return std::nullopt;
}

void PlacementPage::fillPositions() {
    // Emptied before the search, so that a failure or a missing apparatus leaves no positions from
    // the rotation before.
    m_positions = {};
    m_LsPos->clear();
    if (const std::optional<StartingPlace> place = start())
        m_station.attempt([&] { m_positions = BuscarRotacio(m_station.competition(), *place, m_Num); });
    if (m_positions.itemCount() == 0)
        return;

    for (const Performance& other : m_positions.others)
        new QTreeWidgetItem(m_LsPos, {Value(other.OrdrePas).toText(), QString::number(other.performer->Num),
                                      other.performer->Nom, other.performer->Club});
    // The blank last row stands for the place after all the others: three performers give four
    // rows, 0 to 3.
    new QTreeWidgetItem(m_LsPos);
    m_LsPos->setCurrentItem(m_LsPos->topLevelItem(m_positions.preselected));
}

} // namespace brivol::entries
