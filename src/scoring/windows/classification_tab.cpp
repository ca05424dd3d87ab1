#include "scoring/windows/classification_tab.h"

#include "common/names.h"
#include "common/text.h"
#include "scoring/windows/desk_boxes.h"
#include "ui/grid/grid.h"
#include "ui/icons.h"
#include "ui/tool_bar.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>

#include <unordered_set>

namespace brivol::scoring {
namespace {

// The buttons of `TbClas`. Those of the six apparatus come between.
constexpr int allAroundButton = 1;
constexpr int teamsButton = 2;
constexpr int kindButton = 9;

constexpr int categoryColumn = 4;

// Yellow, grey and red all have to be legible on both.
constexpr QRgb listBackground = 0x1C2230;
constexpr QRgb currentBackground = 0x27406B;

std::vector<Value> cellsOf(const LiveRow& row, bool isTeam) {
    const QString label = classification::plainLabel(row.place);
    if (isTeam)
        return {label, row.Club, row.score};
    return {label, row.Dorsal, row.Cognoms, row.Club, row.Categoria, row.score};
}

/// Where the competition has only individuals or only groups, a list is of those.
LiveList inComposition(LiveList list, Composition kinds) {
    if (kinds != Composition::Both)
        list.ClasConjunts = kinds == Composition::Groups;
    return list;
}

QColor colourOf(const classification::Place& place) {
    constexpr std::array podium{Qt::yellow, Qt::darkGray, Qt::red};
    return place.tied || place.number > int(podium.size()) ? QColor() : QColor(podium.at(place.number - 1));
}

} // namespace

ClassificationTab::ClassificationTab(Workstation& station) : m_station(station) {
    m_list = inComposition(m_list, m_station.state().Composicio);
}

void ClassificationTab::addControls() {
    m_LbCom = ui::makeLabel("LbCom(0)");
    m_TbClas = new ui::ToolBar("TbClas");
    m_CbCateg = new QComboBox;
    m_SgClas = new ui::Grid(m_station.prompts(), m_station.locale());
    enlarge(*m_LbCom, 1);
    addButtons();

    m_CbCateg->setObjectName("CbCateg");
    m_CbCateg->setFocusPolicy(Qt::TabFocus);
    m_CbCateg->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_CbCateg->setMinimumContentsLength(6);
    connect(m_CbCateg, &QComboBox::activated, this, [this] {
        ACTUALITZARLLISTATSCOMPETICIONS();
        emit numberBoxWanted();
    });

    m_SgClas->setObjectName("SgClas");
    QPalette dark;
    dark.setColor(QPalette::Base, listBackground);
    dark.setColor(QPalette::Text, Qt::white);
    m_SgClas->setPalette(dark);
    m_SgClas->setShowGrid(false);
    m_SgClas->verticalHeader()->hide();
    m_SgClas->hooks.style = std::bind_front(&ClassificationTab::styleOf, this);
    m_SgClas->hooks.keyPressed = [this](const QKeyEvent& key) {
        if (key.key() == Qt::Key_Plus)
            emit numberBoxWanted();
        return key.key() == Qt::Key_Plus;
    };
    keepPlaceWhenHidden(*m_SgClas);
    m_SgClas->hide();
    setUpColumns();

    auto* heading = new QHBoxLayout;
    heading->addWidget(m_LbCom);
    heading->addWidget(m_CbCateg, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    column->addLayout(heading);
    column->addWidget(m_TbClas);
    column->addWidget(m_SgClas, 1);
    applyComposition();
}

void ClassificationTab::addButtons() {
    auto* lists = new QActionGroup(this);
    const auto addList = [&](int position, const QIcon& icon, const QString& tip) {
        lists->addAction(m_TbClas->addCheckButton(position, icon, tip, [this, position] {
            pressList(position);
            ACTUALITZARLLISTATSCOMPETICIONS();
            emit numberBoxWanted();
        }));
    };
    addList(allAroundButton, ui::icon("games-highscores"), m_station.text(Text::Total));
    addList(teamsButton, ui::icon("flag"), m_station.text(Text::TeamClassificationCommand));
    for (const Apparatus apparatus : allApparatus)
        addList(teamsButton + int(apparatus), ui::apparatusIcon(apparatus),
                m_station.text(namesOf(apparatus).name));
    m_TbClas->addButton(kindButton, ui::icon("system-users"), {}, [this] {
        m_list.ClasConjunts = !m_list.ClasConjunts;
        ACTUALITZARLLISTATSCOMPETICIONS();
        emit numberBoxWanted();
    });
    m_TbClas->button(allAroundButton)->setChecked(true);
}

void ClassificationTab::pressList(int position) {
    m_TbClas->button(position)->setChecked(true);
    m_list.teams = position == teamsButton;
    m_list.apparatus = apparatusFromNumber(position - teamsButton);
}

void ClassificationTab::setUpColumns() {
    const auto figure = [](const QString& caption, int width) {
        return ui::GridColumn{.caption = caption, .width = width, .alignment = Qt::AlignRight};
    };
    const auto text = [this](Text id) { return m_station.text(id); };
    // A section that stretches takes no width of its own, so the columns get theirs before one stretches.
    QHeaderView* header = m_SgClas->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    if (m_rowsAreTeams)
        m_SgClas->setColumns({figure({}, 37), {.caption = text(Text::Team)}, figure(text(Text::Total), 73)});
    else
        m_SgClas->setColumns({figure({}, 37),
                              figure(text(Text::NumberShort), 38),
                              {.caption = text(Text::Gymnast)},
                              {.caption = text(Text::Team), .width = 47},
                              {.caption = text(Text::CategoryCaption).left(3) + u'.', .width = 40},
                              figure(text(Text::Value), 54)});
    header->setSectionResizeMode(m_rowsAreTeams ? 1 : 2, QHeaderView::Stretch);
}

void ClassificationTab::OmplirCategories() {
    build();
    m_CbCateg->clear();
    m_CbCateg->addItem(m_station.text(Text::AllCategories));
    Workstation::attemptQuietly([&] { m_CbCateg->addItems(categoriesInUse(m_station.competition())); });
    m_CbCateg->setEnabled(m_CbCateg->count() > 1);
    m_CbCateg->setCurrentIndex(-1);
}

void ClassificationTab::applyComposition() {
    const Composition kinds = m_station.state().Composicio;
    m_list = inComposition(m_list, kinds);
    if (!isBuilt())
        return;
    m_TbClas->button(kindButton)->setEnabled(kinds == Composition::Both && !m_list.teams);

    const auto title = [this](bool groups) {
        return m_station.text(Text::Classification) + u' ' +
               m_station.text(groups ? Text::Ensembles : Text::Individual);
    };
    m_LbCom->setText(m_list.teams ? withoutAccessKey(m_station.text(Text::TeamClassificationCommand))
                                  : title(m_list.ClasConjunts));
    m_TbClas->setTip(kindButton, title(!m_list.ClasConjunts));
}

void ClassificationTab::setCurrentEntry(const Row& entry) {
    m_current = {.Dorsal = entry["Dorsal"].toOptionalInt(),
                 .Club = entry["Club"].toText(),
                 .Categoria = entry["Categoria"].toText()};
    if (isBuilt())
        m_SgClas->restyle();
}

/// The place of a category in the drop-down list; 0, that of all, when it is not listed.
int ClassificationTab::indexOfCategory(const QString& category) const {
    for (int index = 1; index < m_CbCateg->count(); ++index) {
        if (sameName(m_CbCateg->itemText(index), category))
            return index;
    }
    return 0;
}

/// `list` for the category at `categoryIndex` of the drop-down list, in the kind of entries that the
/// competition has.
LiveList ClassificationTab::listOf(int categoryIndex, LiveList list) const {
    list.category = categoryIndex > 0 ? std::optional(m_CbCateg->itemText(categoryIndex)) : std::nullopt;
    return inComposition(list, m_station.state().Composicio);
}

void ClassificationTab::showAllAround() {
    build();
    pressList(allAroundButton);
    if (const int index = indexOfCategory(m_current.Categoria); index > 0)
        m_CbCateg->setCurrentIndex(index);
    ACTUALITZARLLISTATSCOMPETICIONS();
}

void ClassificationTab::ACTUALITZARLLISTATSCOMPETICIONS() {
    build();
    if (m_CbCateg->currentIndex() < 0)
        m_CbCateg->setCurrentIndex(indexOfCategory(m_current.Categoria));
    m_list = listOf(m_CbCateg->currentIndex(), m_list);
    applyComposition();
    std::vector<LiveRow> rows;
    if (Workstation::attemptQuietly([&] { rows = readLiveList(m_station, m_list); }))
        showRows(std::move(rows));
}

void ClassificationTab::showRows(std::vector<LiveRow> rows, bool inPlace) {
    const std::vector<LiveRow> before = std::exchange(m_rows, std::move(rows));
    const bool columnsChanged = std::exchange(m_rowsAreTeams, m_list.teams) != m_list.teams;
    if (columnsChanged)
        setUpColumns();
    // The panel is narrow, and the names need the room more than a category that is the same in every row.
    if (!m_rowsAreTeams && m_SgClas->isColumnHidden(categoryColumn) != m_list.category.has_value())
        m_SgClas->setColumnHidden(categoryColumn, m_list.category.has_value());
    std::vector<ui::GridRow> shown;
    for (const LiveRow& row : m_rows)
        shown.push_back({0, cellsOf(row, m_rowsAreTeams)});
    // After a score mostly the same rows come back, a few of them changed, one perhaps added or gone: only
    // those are drawn again, and the grid is not laid out anew.
    if (inPlace && !columnsChanged && int(before.size()) == m_SgClas->recordCount()) {
        const bool sameCount = shown.size() == before.size();
        if (!sameCount)
            alignRows(before, shown);
        for (int row = 0; row < int(shown.size()); ++row) {
            for (int column = 0; column < m_SgClas->columnCount(); ++column) {
                if (shown[row].cells[column] != m_SgClas->value(row, column))
                    m_SgClas->setStoredValue(row, column, shown[row].cells[column]);
            }
        }
        // Another number of rows shows the list from its top, as a list loaded afresh does.
        if (!sameCount)
            m_SgClas->scrollToTop();
    } else {
        m_SgClas->load(std::move(shown));
    }
    m_SgClas->setVisible(!m_rows.empty());
}

/// Who a row lists: her number, or the team's club.
QString ClassificationTab::identityOf(const LiveRow& row) const {
    if (m_rowsAreTeams)
        return row.Club;
    return row.Dorsal ? QString::number(*row.Dorsal) : u'-' + row.Cognoms;
}

/// Removes the grid's rows, listed as `before`, of those who have left the list, and inserts those of the
/// newcomers where `shown` has them, so that the others stay on the rows that they had, mostly in their
/// places. The grid then has as many rows as `shown`, whatever their cells.
void ClassificationTab::alignRows(const std::vector<LiveRow>& before, const std::vector<ui::GridRow>& shown) {
    std::unordered_set<QString> now;
    for (const LiveRow& row : m_rows)
        now.insert(identityOf(row));
    std::vector<int> gone;
    std::unordered_set<QString> staying;
    for (int row = 0; row < int(before.size()); ++row) {
        const QString identity = identityOf(before[row]);
        if (now.contains(identity))
            staying.insert(identity);
        else
            gone.push_back(row);
    }
    if (!gone.empty())
        m_SgClas->replaceRecords(gone, 0, {});
    for (int row = 0; row < int(m_rows.size()) && m_SgClas->recordCount() < int(shown.size()); ++row) {
        if (!staying.contains(identityOf(m_rows[row])))
            m_SgClas->insertRecord(row, shown[row]);
    }
    // Two rows of the same identity leave the count to the end of the list.
    while (m_SgClas->recordCount() > int(shown.size()))
        m_SgClas->replaceRecords({m_SgClas->recordCount() - 1}, 0, {});
    if (const int count = m_SgClas->recordCount(); count < int(shown.size()))
        m_SgClas->replaceRecords({}, count, std::vector<ui::GridRow>(shown.begin() + count, shown.end()));
}

void ClassificationTab::follow(const Row& entry) {
    readFollowed(entry);
    showFollowed(entry);
}

/// Nothing when she is not listed in the list that is shown: a group among teams, or a category that the
/// drop-down list lacks.
std::optional<ClassificationTab::Following> ClassificationTab::following(const Row& entry) const {
    const QString category = entry["Categoria"].toText();
    const bool isGroup = entry["Conjunt"].toBool();
    const bool changesCategory = m_list.category && !sameName(*m_list.category, category);
    const int index = changesCategory || m_CbCateg->currentIndex() < 0 ? indexOfCategory(category)
                                                                       : m_CbCateg->currentIndex();
    if (changesCategory ? index == 0 : m_list.teams && isGroup)
        return std::nullopt;
    LiveList list = m_list;
    if (changesCategory || !m_list.teams)
        list.ClasConjunts = isGroup;
    return Following{listOf(index, list), index};
}

void ClassificationTab::readFollowed(const Row& entry) {
    build();
    FollowedRows read{entry.key(), following(entry), {}};
    if (read.shown)
        Workstation::attemptQuietly([&] { read.rows = readLiveListForLater(m_station, read.shown->list); });
    m_followed = std::move(read);
}

void ClassificationTab::showFollowed(const Row& entry) {
    build();
    if (!m_followed || m_followed->entry != entry.key())
        readFollowed(entry);
    FollowedRows read = *std::exchange(m_followed, std::nullopt);
    setCurrentEntry(entry);
    if (read.shown) {
        const bool sameList = read.shown->list == m_list;
        m_CbCateg->setCurrentIndex(read.shown->categoryIndex);
        m_list = read.shown->list;
        applyComposition();
        if (read.rows)
            showRows(read.rows(), sameList);
    }
    ACTUALITZARLLISTATSCOMPEBUSCARREGISTRE();
}

/// A row beyond the end means the last one.
void ClassificationTab::ACTUALITZARLLISTATSCOMPEBUSCARREGISTRE() {
    const auto found = std::ranges::find_if(m_rows, std::bind_front(&ClassificationTab::isCurrent, this));
    m_SgClas->moveToRow(int(found - m_rows.begin()));
}

bool ClassificationTab::isCurrent(const LiveRow& row) const {
    return m_rowsAreTeams ? sameName(row.Club, m_current.Club) : row.Dorsal && row.Dorsal == m_current.Dorsal;
}

ui::CellStyle ClassificationTab::styleOf(int row, int column) const {
    if (row >= int(m_rows.size()))
        return {};
    return {.foreground = column == 0 ? colourOf(m_rows[row].place) : QColor(),
            .background = isCurrent(m_rows[row]) ? QColor(currentBackground) : QColor()};
}

} // namespace brivol::scoring
