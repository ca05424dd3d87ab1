/*
 * Runs a live classification window: a toolbar, header, grid and details popup over one list,
 * m_list. Buttons and clicks on grid columns both end in run(), which changes m_list, toggles the
 * popup, asks for printing or closes the window. After a change, display() draws the grid, header,
 * title and buttons again from m_list. present() starts the list afresh and goes to the top, while
 * the timer drives refresh(), which keeps the position.
 */
#include "classification/windows/classification_window.h"

#include "classification/details.h"
#include "classification/windows/details_popup.h"
#include "classification/windows/header_bar.h"
#include "common/text.h"
#include "data/organizer_options.h"
#include "ui/cursors.h"
#include "ui/icons.h"
#include "ui/tool_bar.h"

#include <QHeaderView>
#include <QMetaMethod>
#include <QScrollBar>

namespace brivol::classification {
namespace {

using Command = ClassificationWindow::Command;

/// What differs between the three kinds of window.
struct Design {
    QString name;
    QString gridName;
    QString positionWord; ///< An apparatus window has that of its apparatus.
    QPoint positionTwips;
    // Without a points column, whose width display() adds.
    int width;
    std::vector<Command> leadingButtons; ///< Print and Close follow, each after a separator.
};

// An apparatus decides first, then the teams; any other subject gets the all-around design. The
// designs are static, so the returned reference stays valid.
const Design& designOf(const Subject& subject) {
    using enum Command;
    static const Design apparatus{"Form3", "GdApa", "", {645, 705}, 780, {Kind, Reference, Order, History}};
    static const Design individual{"Form4",    "GdRan", "ClasIndi",
                                   {465, 645}, 930,     {Kind, Reference, Value, Order, History}};
    static const Design teams{"Form16",   "GdClub", "ClasClub",
                              {435, 195}, 900,      {Reference, Value, Penalties, Order, History}};
    return subject.apparatus ? apparatus : subject.isTeams() ? teams : individual;
}

constexpr int windowHeight = 456;
constexpr int margin = 8;

QString positionWord(const Subject& subject) {
    return subject.apparatus ? namesOf(*subject.apparatus).scoreField : designOf(subject).positionWord;
}

QIcon iconOf(Command command) {
    switch (command) {
    case Command::Kind: return ui::icon("group");
    case Command::Reference: return ui::icon("crosshairs");
    case Command::Value: return ui::icon("exchange-positions");
    case Command::Penalties: return ui::icon("flag-red");
    case Command::Order: return ui::icon("view-sort-descending");
    case Command::History: return ui::icon("view-history");
    case Command::Print: return ui::icon("document-print");
    case Command::Close: break;
    }
    return ui::icon("window-close");
}

Text nameOf(ShownValue value) {
    return value == ShownValue::Results ? Text::Results
           : value == ShownValue::Ranks ? Text::Ranking
                                        : Text::Points;
}

Text nameOfKind(bool groups) {
    return groups ? Text::Ensembles : Text::Individual;
}

} // namespace

ClassificationWindow::ClassificationWindow(ui::Desktop& desktop, const Subject& subject)
    : PlacedWindow(desktop, designOf(subject).name, positionWord(subject), designOf(subject).positionTwips),
      m_list(station(), subject), m_header(new HeaderBar(station(), subject, *this)),
      m_toolBar(new ui::ToolBar("StFormat")), m_title(ui::makeLabel("LbClas")),
      m_grid(new TableGrid(designOf(subject).gridName, station())), m_timer(new QTimer(this)) {
    setWindowFlag(Qt::FramelessWindowHint);
    addButtons();
    // layOut() creates m_popup, which watchGrid() connects, so it has to come first.
    layOut();
    watchGrid();
    m_timer->setObjectName("Timer");
    connect(m_timer, &QTimer::timeout, this, &ClassificationWindow::refresh);

    present();
    // present() clears the lock, so it is set afterwards, and before change(), whose display()
    // then draws the order button disabled.
    if (m_list.lacksPoints()) {
        m_orderLocked = true;
        change(&LiveClassification::switchOrder);
    }
}

// Print and Close each leave a free position before them for the separator. An apparatus window
// has four leading buttons at 1 to 4, so Print is at 6 and Close at 8; the teams' five put them at
// 7 and 9. m_buttons keeps these numbers because the toolbar is addressed by position.
void ClassificationWindow::addButtons() {
    const auto add = [this](Command command, int position) {
        m_buttons[command] = position;
        m_toolBar->addButton(position, iconOf(command), {}, [this, command] { run(command); });
    };
    int position = 0;
    for (const Command command : designOf(subject()).leadingButtons)
        add(command, ++position);
    add(Command::Print, position + 2);
    add(Command::Close, position + 4);
    button(Command::Print)->setEnabled(false);
}

void ClassificationWindow::layOut() {
    QFont large = m_title->font();
    large.setPointSize(14);
    m_title->setFont(large);
    m_title->setForegroundRole(QPalette::Highlight);
    m_grid->horizontalHeader()->hide();
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* contents = new QFrame;
    contents->setFrameStyle(QFrame::Box | QFrame::Plain);
    contents->setAutoFillBackground(true);
    auto* body = new QGridLayout;
    body->setContentsMargins(margin, 2, margin, margin);
    body->setSpacing(2);
    body->addWidget(m_toolBar, 0, 0);
    body->addWidget(m_title, 0, 1, Qt::AlignRight);
    body->addWidget(m_grid, 1, 0, 1, 2);
    auto* whole = new QVBoxLayout(contents);
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addWidget(m_header);
    whole->addLayout(body);
    m_popup = new DetailsPopup(station(), *m_grid);

    setWidget(contents);
    setFixedSize(designOf(subject()).width, windowHeight);
}

void ClassificationWindow::watchGrid() {
    m_grid->hooks.moved = [this](int, int) { updateButtons(); };
    m_grid->hooks.clicked = [this](int, int column) {
        if (const std::optional<Command> command = commandAt(column);
            command && button(*command)->isEnabled())
            run(*command);
    };
    // Without tracking, the viewport gets move events only while a mouse button is held, and
    // eventFilter() could not change the cursor on hovering.
    m_grid->setMouseTracking(true);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, m_popup, &DetailsPopup::dismiss);
}

QAction* ClassificationWindow::button(Command command) const {
    const auto position = m_buttons.find(command);
    return position == m_buttons.end() ? nullptr : m_toolBar->button(position->second);
}

// Gives the command that a click on a column stands for. The column of the order not in use
// switches the order: under Order::Results that is the Points column, while a click on Score gives
// nothing; under Order::Points it is the other way round. With the order locked, neither does
// anything.
std::optional<Command> ClassificationWindow::commandAt(int column) const {
    if (column < 0)
        return std::nullopt;
    const ColumnKind kind = m_list.columns().at(column).kind;
    const ColumnKind otherOrder =
        m_list.view().ModeOrdre == Order::Points ? ColumnKind::Score : ColumnKind::Points;
    if (kind == otherOrder && !m_orderLocked)
        return Command::Order;
    switch (kind) {
    case ColumnKind::Count: return Command::History;
    case ColumnKind::ApparatusValue: return Command::Value;
    case ColumnKind::Penalty: return Command::Penalties;
    case ColumnKind::Difference: return Command::Reference;
    default: return std::nullopt;
    }
}

void ClassificationWindow::present() {
    followRefreshSetting();
    const ui::BusyCursor busy;
    m_orderLocked = false;
    m_popup->dismiss();
    // Emptied first, so that no rows of another file or selection stay behind the report of a failure.
    m_list.clear();
    display(TableGrid::Position::Top);
    // On failure this second drawing is skipped, and the empty grid drawn above stays.
    if (station().attempt([this] { m_list.present(); }))
        display(TableGrid::Position::Top);
}

// A timer already running at the right interval is left alone, because start() would begin its
// countdown again. The interval option is in seconds, so 10 becomes 10000 ms.
void ClassificationWindow::followRefreshSetting() {
    const OrganizerOptions options = OrganizerOptions::read(station().settings());
    const std::chrono::milliseconds interval = std::chrono::seconds(options.ActualitzarIntervar);
    if (!options.Actualitzar())
        m_timer->stop();
    else if (!m_timer->isActive() || m_timer->intervalAsDuration() != interval)
        m_timer->start(interval);
}

/// The teams are presented again at every tick: totalled again when the file has changed, and started afresh
/// whether it has or not.
void ClassificationWindow::refresh() {
    const bool teams = subject().isTeams();
    bool changed = false;
    // An inactive window skips the tick before touching the file. After a failure the method
    // returns as well, leaving the drawn rows, the popup and the order lock as they were.
    if (!isActive() || !Workstation::attemptQuietly([&] {
            if (m_list.isOutdated()) {
                teams ? m_list.present() : m_list.SeleccionarRecordsetCrearRanquin();
                changed = true;
            } else if (teams) {
                changed = m_list.startTeamsAfresh();
            }
        }))
        return;
    // The teams start afresh, so this repeats what present() does around the list: settings, order
    // lock and popup. It runs even when nothing has changed and the grid is not drawn again.
    if (teams) {
        followRefreshSetting();
        m_orderLocked = false;
        m_popup->dismiss();
    }
    if (changed)
        display(TableGrid::Position::Kept);
}

// Commands end in three ways. Kind and Order go through change(), which returns to the top;
// Penalties, History, Print and Close return without drawing the list; Reference and Value leave
// the switch to close the popup and draw with the position kept.
void ClassificationWindow::run(Command command) {
    const View& view = m_list.view();
    switch (command) {
    case Command::Kind: return change(&LiveClassification::switchKind);
    case Command::Order: return change(&LiveClassification::switchOrder);
    case Command::Penalties:
    case Command::History: return togglePopup(command);
    case Command::Print:
        emit printRequested({subject().kind, subject().apparatus, view.VeureConjunts, view.ValorMostrat,
                             view.ModeOrdre, view.NomDiferencial});
        return;
    case Command::Close: close(); return;
    case Command::Reference: m_list.chooseReference(m_grid->currentRow()); break;
    case Command::Value: m_list.showNextValue(); break;
    }
    m_popup->dismiss();
    display(TableGrid::Position::Kept);
}

// The popup goes before the operation, as its details belong to a row that may move. If the
// operation fails, the rows already drawn stay.
void ClassificationWindow::change(void (LiveClassification::*operation)()) {
    const ui::BusyCursor busy;
    m_popup->dismiss();
    if (station().attempt([&] { (m_list.*operation)(); }))
        display(TableGrid::Position::Top);
}

// An open popup is closed whichever command is given: with the history open, Penalties closes it
// and only a second press opens the penalties. Without a current line there is nothing to show, so
// the popup is closed too.
void ClassificationWindow::togglePopup(Command command) {
    const std::optional<LiveClassification::Line> line = m_list.line(m_grid->currentRow());
    if (!m_popup->isHidden() || !line) {
        m_popup->dismiss();
        return;
    }
    station().attempt([&] {
        Database& file = station().competition();
        if (command == Command::Penalties)
            m_popup->open(teamPenalties(file, line->name), text(Text::TeamPenalties) + ' ' + line->name);
        else
            m_popup->open(resultHistory(file, station().state(), subject().apparatus, m_list.view(),
                                        line->Licencia, line->name));
    });
}

void ClassificationWindow::display(TableGrid::Position position) {
    // A consultation's points column takes its room from the window, not from the names.
    const std::vector<Column>& columns = m_list.columns();
    const bool points = std::ranges::find(columns, ColumnKind::Points, &Column::kind) != columns.end();
    setFixedWidth(designOf(subject()).width + (points ? widthOf(ColumnKind::Points) : 0));
    m_grid->display(
        m_list.columns(), m_list.rowCount(), [this](int row) { return m_list.cells(row); }, position);
    m_header->display(m_list);
    m_title->setText(title());
    setWindowTitle(m_title->text());
    if (!subject().apparatus)
        alignPictures();
    updateButtons();
}

// Finds the distance from the header's right edge to the left edge of the first score column. It
// adds the scroll bar, one side of the grid's frame, the layout margin and the widths from that
// column to the last. A 17-pixel bar and a 1-pixel frame give 17 + 1 + 8 = 26 before the columns;
// without a score column it stays at 26.
void ClassificationWindow::alignPictures() {
    const std::vector<Column>& columns = m_list.columns();
    int right = m_grid->verticalScrollBar()->sizeHint().width() + m_grid->frameWidth() + margin;
    for (auto column = std::ranges::find(columns, ColumnKind::Score, &Column::kind); column != columns.end();
         ++column)
        right += widthOf(column->kind);
    m_header->alignPictures(right);
}

// The tip of Kind names the other kind, the one a click switches to. In the teams window Penalties
// shows while ModeConsulta is off and History while it is on, so one of the two is visible at a
// time. There, too, Reference needs a line with a value and History one without, so they are not
// enabled together.
void ClassificationWindow::updateButtons() {
    const GIM11& state = station().state();
    const View& view = m_list.view();
    const auto line = m_list.line(m_grid->currentRow()).value_or(LiveClassification::Line());
    const bool teams = subject().isTeams();
    // Commands that this kind of window lacks are passed over, such as Penalties outside the
    // teams.
    const auto set = [this](Command command, const QString& tip, bool shown = true, bool enabled = true) {
        if (QAction* action = button(command)) {
            m_toolBar->setTip(m_buttons.at(command), tip);
            action->setVisible(shown);
            action->setEnabled(enabled);
        }
    };
    set(Command::Kind, text(Text::Classification) + ' ' + text(nameOfKind(!view.VeureConjunts)), true,
        m_list.canSwitchKind());
    set(Command::Reference, text(Text::DifferentialCommand), true, !teams || line.value);
    set(Command::Value, text(nameOf(m_list.nextValue())));
    set(Command::Penalties, text(Text::PenaltyCommand), !state.ModeConsulta, line.hasPenalty);
    set(Command::Order,
        text(view.ModeOrdre == Order::Points ? Text::OrderByResultsCommand : Text::OrderByPointsCommand),
        state.ConsultaPerPunts, !m_orderLocked);
    set(Command::History, text(Text::Competition), state.ModeConsulta, !teams || !line.value);
    set(Command::Print, text(Text::PrintCommand), true,
        isSignalConnected(QMetaMethod::fromSignal(&ClassificationWindow::printRequested)));
    set(Command::Close, text(Text::CloseButton));
}

// In English the kind precedes the noun, in the other languages it follows. The value shown is
// appended except for an apparatus, whose window has no Value button.
QString ClassificationWindow::title() const {
    const bool teams = subject().isTeams();
    const Text file = station().state().ModeConsulta ? Text::Query : Text::Competition;
    const QString noun = teams ? ' ' + text(file) : text(Text::Classification);
    const QString kind = text(teams ? Text::Teams : nameOfKind(m_list.view().VeureConjunts));
    const QString words =
        station().state().Idioma == Language::English ? kind + ' ' + noun : noun + ' ' + kind;
    return subject().apparatus ? words : words + " - " + text(nameOf(m_list.view().ValorMostrat));
}

// Qt calls this when something connects to a signal, which may be after the last updateButtons();
// later updates find the connection through isSignalConnected().
void ClassificationWindow::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&ClassificationWindow::printRequested))
        button(Command::Print)->setEnabled(true);
}

bool ClassificationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched == m_grid->viewport()) {
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        m_grid->viewport()->setCursor(commandAt(m_grid->columnAt(x)) ? Qt::PointingHandCursor
                                                                     : Qt::ArrowCursor);
    }
    return PlacedWindow::eventFilter(watched, event);
}

void ClassificationWindow::activated() {
    m_grid->setFocus();
}

void ClassificationWindow::deactivated() {
    m_popup->hide();
}

} // namespace brivol::classification
