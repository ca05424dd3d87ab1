/*
 * Edits an order of passage in memory and stores it on request. Changes go to m_order and then
 * through showEdited(), which marks them as unsaved in m_ControlGravar and refreshes the grid and
 * the list of free subdivisions. Draws and automatic rotations run through generate(), which
 * replaces the whole order once the new one is complete. Storing clears the mark. Reads and writes
 * are wrapped in attempt(), whose false result stops the step in hand. Closing offers to store
 * what is unsaved and then checks the stored order.
 */
#include "entries/windows/passage/order_window.h"

#include "common/text.h"
#include "data/competition_state.h"
#include "entries/passage/rotation.h"
#include "entries/passage/stored_order.h"
#include "entries/passage/wording.h"
#include "entries/windows/passage/check_window.h"
#include "entries/windows/passage/draw_dialog.h"
#include "entries/windows/passage/order_grid.h"
#include "entries/windows/passage/schedule_window.h"
#include "ui/cursors.h"
#include "ui/icons.h"
#include "ui/line_edit.h"
#include "ui/tool_bar.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScopeGuard>

namespace brivol::entries {
namespace {

// The most digits that the number box takes.
constexpr int numberDigits = 4;

} // namespace

Form21::Form21(ui::Desktop& desktop)
    : Window(desktop, "Form21"), m_GdRot(new OrderGrid(station(), m_order)),
      m_TxNum(new ui::NumberBox("TxNum", numberDigits, &station().prompts())), m_CbSub(new QComboBox),
      m_PnCent(new QProgressBar) {
    setWindowTitle(withoutAccessKey(text(Text::PassageOrderCommand)));
    // These flags leave a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_GdRot->hooks.keyPressed = [this](const QKeyEvent& key) { return listKey(key); };
    m_GdRot->hooks.doubleClicked = [this](int row, int column) { changeApparatus(row, column); };
    m_TxNum->installEventFilter(this);
    m_CbSub->setObjectName("CbSub");
    m_CbSub->setMaxVisibleItems(mostSubdivisions);
    // `activated` is sent for the user's choice and not when the list is refilled, so
    // OmplirSubdivisions() cannot insert a header by itself. The subdivision's number travels as
    // the item's data, since an item's position says nothing about it.
    connect(m_CbSub, &QComboBox::activated, this,
            [this](int item) { addSubdivision(m_CbSub->itemData(item).toInt()); });
    m_PnCent->setObjectName("PnCent");
    m_PnCent->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(makeToolBar());
    layout->addWidget(m_GdRot, 1);
    layout->addLayout(makeSidePanel());
    m_TxNum->setFocus();
}

QWidget* Form21::makeToolBar() {
    auto* bar = new ui::ToolBar("StFormat");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Wraps the action so that the focus returns to the number box afterwards, ready for the next
    // number.
    const auto add = [&](int position, const QString& picture, Text tip, const ui::Handler& action) {
        bar->addButton(position, ui::icon(picture), text(tip), [this, action] {
            action();
            returnToNumberBox();
        });
    };
    add(1, "document-save", Text::RecordButton, [this] { record(); });
    add(2, "edit-clear-all", Text::CleanButton, [this] { clean(); });
    add(3, "edit-delete", Text::DeleteButton, [this] { EsborrarElement(); });
    add(5, "view-refresh", Text::AutomaticButton, [this] { rotate(); });
    add(7, "roll", Text::Draw, [this] { draw(); });
    add(8, "chronometer", Text::Schedule, [this] { openSchedule(); });
    add(9, "dialog-ok", Text::Control, [this] { control(); });
    add(11, "window-close", Text::CloseButton, [this] { accept(); });
    return bar;
}

QLayout* Form21::makeSidePanel() {
    auto* BtNum = new ui::ToolBar("BtNum");
    const auto tip = [this](Text verb, const char* key) {
        return text(verb) + u' ' + text(Text::Gymnast) + " Key: {" + key + u'}';
    };
    // These two handlers need no wrapping: insert() and search() return to the number box
    // themselves.
    BtNum->addButton(1, ui::icon("list-add"), tip(Text::Insert, "Intro"), [this] { insert(); });
    BtNum->addButton(3, ui::icon("edit-find"), tip(Text::Search, "+"), [this] { search(); });
    BtNum->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto* number = new QHBoxLayout;
    number->addWidget(m_TxNum);
    number->addWidget(BtNum, 1);

    auto* combinations = new QHBoxLayout;
    for (const Combination combination : {Combination::Two, Combination::Four}) {
        QCheckBox* box = ui::makeCheckBox(
            ui::indexedName("ChCom", int(m_ChCom.size())), QString::number(int(combination)),
            [=, this] { chooseCombination(combination == m_combination ? Combination::Off : combination); });
        m_ChCom[combination] = box;
        combinations->addWidget(box);
    }

    constexpr int gap = 16;
    auto* panel = new QVBoxLayout;
    panel->addWidget(ui::makeLabel("LbNum", text(Text::GymnastNumberLabel), m_TxNum));
    panel->addLayout(number);
    panel->addSpacing(gap);
    panel->addWidget(ui::makeLabel("LbSub", text(Text::Subdivisions)));
    panel->addWidget(m_CbSub);
    panel->addSpacing(gap);
    panel->addWidget(ui::makeLabel("LbCom", text(Text::CombineApparatuses)));
    panel->addLayout(combinations);
    panel->addStretch();
    panel->addWidget(m_PnCent);
    return panel;
}

bool Form21::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_TxNum && event->type() == QEvent::KeyPress)
        return numberBoxKey(*static_cast<QKeyEvent*>(event));
    return Window::eventFilter(watched, event);
}

// Returns true for a key that it has dealt with, which keeps the key from the box itself. The list
// uses it too, through listKey().
bool Form21::numberBoxKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: insert(); return true;
    case Qt::Key_Plus: search(); return true;
    case Qt::Key_Delete: EsborrarElement(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The arrow that leaves the box also moves the list by a row, so no key press is lost.
        m_GdRot->setFocus();
        m_GdRot->moveToRow(m_GdRot->currentRow() + (key.key() == Qt::Key_Up ? -1 : 1));
        return true;
    default: return false;
    }
}

// Lets the user go on typing while the list has the focus. True means that the grid is not to
// handle the key.
bool Form21::listKey(const QKeyEvent& key) {
    // Tested first, as numberBoxKey() would claim the arrows; in the list they are left to the
    // grid.
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)
        return false;
    if (numberBoxKey(key))
        return true;

    // With Alt held the text counts as empty, so the combination passes on, for instance as an
    // access key.
    const QString typed = key.modifiers().testFlag(Qt::AltModifier) ? QString() : key.text();
    const bool digit = !typed.isEmpty() && ui::digitsAnd()(typed.front());
    if (digit || key.key() == Qt::Key_Backspace) {
        m_TxNum->setFocus();
        // The digit replaces the old number, and setText() leaves the cursor behind it. Typing 1
        // and 2 in the list thus gives 12: the second digit goes straight to the box. Backspace
        // empties it.
        m_TxNum->setText(digit ? typed : QString());
        return true;
    }
    // Keys without printable text, such as Tab, go on to the grid. Other characters have no use
    // here and just beep.
    if (typed.isEmpty() || !typed.front().isPrint())
        return false;
    station().prompts().beep();
    return true;
}

void Form21::insert() {
    const std::optional<int> Num = typedNumber();
    if (!Num)
        return;
    const int row = m_GdRot->currentRow();
    // There are three outcomes: a refusal is explained, an entry inserted is shown below the row
    // that was current, and after a failed read neither happens.
    std::optional<InsertRefusal> refusal;
    const bool read = station().attempt([&] {
        refusal = m_order.insertBelow(row, *Num, {station().competition(), station().general(), Num});
    });
    if (refusal)
        station().prompts().show(refusalMessage(station().state().Idioma, *refusal));
    else if (read)
        showEdited(row + 1);
    returnToNumberBox();
}

void Form21::search() {
    const std::optional<int> Num = typedNumber();
    if (const std::optional<int> found = m_order.findNext(m_GdRot->currentRow(), Num))
        m_GdRot->moveToRow(*found);
    else if (Num)
        station().prompts().show(refusalMessage(station().state().Idioma, {*Num}));
    returnToNumberBox();
}

void Form21::addSubdivision(int Subdivisio) {
    showEdited(m_order.insertHeader(m_GdRot->currentRow(), Subdivisio));
    returnToNumberBox();
}

void Form21::changeApparatus(int row, int column) {
    const std::optional<Apparatus> apparatus = OrderGrid::apparatusAt(column);
    const Performance* performance = m_order.performanceAt(row);
    if (!apparatus || !performance)
        return;
    station().attempt([&] {
        const ApparatusChooser chooser(station().competition(), station().general(),
                                       performance->performer->Num);
        // Only a change that was really made is shown and marked as unsaved.
        if (m_order.changeApparatus(row, *apparatus, chooser))
            showEdited(row);
    });
}

void Form21::EsborrarElement() {
    const int row = m_GdRot->currentRow();
    if (row < 0)
        return;
    // The question is put just for a header with an entry directly below it. Any other row, such
    // as an entry or an empty subdivision, counts as No and is removed alone. An answer other than
    // Yes or No leaves the list as it was.
    const Answer withItsRows = m_order.rows()[row].isHeader() && m_order.performanceAt(row + 1)
                                   ? station().prompts().show(deleteSubdivisionQuestion(
                                         station().state().Idioma, m_order.rows()[row].Subdivisio))
                                   : Answer::No;
    if (withItsRows == Answer::Yes) {
        m_order.removeSubdivision(row);
        showEdited(row);
    } else if (withItsRows == Answer::No) {
        m_order.EsborrarFila(row);
        // rowAfterRemoval() is evaluated before showOrder() reloads the grid, so it still sees the
        // old scrolling.
        showEdited(m_GdRot->rowAfterRemoval());
    }
    returnToNumberBox();
}

// Empties the list in memory; the stored order stays until the empty one is recorded.
void Form21::clean() {
    m_order = {};
    m_RotacionsPendents = false;
    showEdited(0);
}

// The combination is stored at once, apart from the order. The boxes are set again in either case,
// because the click has already turned one: after a failure they go back to the combination in
// force.
void Form21::chooseCombination(Combination combination) {
    if (station().attempt([&] { storeCombination(station().competition(), combination); }))
        m_combination = combination;
    showCombination();
    returnToNumberBox();
}

bool Form21::CarregarOrdrePas() {
    const ui::BusyCursor busy;
    if (!station().attempt([this] {
            m_combination = readCombination(station().competition());
            m_order = entries::CarregarOrdrePas(station().competition());
        }))
        return false;
    // The list now equals what is stored. The grid is refreshed here without showEdited(), which
    // would mark it as unsaved.
    m_ControlGravar = false;
    m_GdRot->showOrder(m_GdRot->currentRow());
    OmplirSubdivisions();
    showCombination();
    return true;
}

// Leaves the unsaved mark standing when anything fails, so that the order can be stored later.
// Returns whether it was stored.
bool Form21::GravarOrdrePas() {
    int withResults = 0;
    if (!station().attempt([&] { withResults = countRowsWithResults(station().competition()); }))
        return false;
    const QString question = text(Text::AttentionThereArePrefix) + u' ' + QString::number(withResults) +
                             u' ' + text(Text::EraseResultsQuestionSuffix);
    // Erasing takes two confirmations, both preset to No, and the second is asked only after a Yes
    // to the first. Declining either one still stores the order and keeps the results.
    const bool erase = withResults > 0 && confirms(question, Answer::No, Severity::Warning) &&
                       confirms(text(Text::ConfirmEraseResults), Answer::No, Severity::Warning);

    m_ControlGravar = !withProgress([&](const Progress& progress) {
        entries::GravarOrdrePas(station().competition(), m_order,
                                erase ? OldResults::Erase : OldResults::Keep, station().state(), progress);
    });
    return !m_ControlGravar;
}

// With nothing unsaved it succeeds without writing. After storing, the order is read back; a
// failure in that reading does not change the result, since the mark is already cleared.
bool Form21::record() {
    if (m_ControlGravar && GravarOrdrePas())
        CarregarOrdrePas();
    return !m_ControlGravar;
}

// False means that a step failed and mayClose() must stop. An empty order, or a No from the user,
// counts as true, because nothing went wrong.
bool Form21::rotate() {
    if (m_order.isEmpty()) {
        station().prompts().show(
            {text(Text::WorkingOrderControlTitle), text(Text::NothingToRotate), Severity::Critical});
        return true;
    }
    if (m_order.hasLaterRotations() && !confirms(text(Text::OnlyFirstApparatusNeeded), Answer::No))
        return true;
    if (!generate([this](const ApparatusChooser& chooser, const Progress& progress) {
            return AutomaticOriginal(m_order, chooser, progress);
        }))
        return false;
    // Declining to keep the new order ends well too, with the list still marked as unsaved.
    return !confirms(text(Text::KeepWorkingOrderQuestion), Answer::No) || record();
}

void Form21::draw() {
    Form25 dialog(desktop());
    if (dialog.exec() != Accepted ||
        !generate([&](const ApparatusChooser& chooser, const Progress& progress) {
            return Sortejar(dialog.plan(), chooser, station().random(), progress);
        }))
        return;
    if (confirms(text(Text::CompleteRotationsQuestion), Answer::Yes))
        rotate();
    else
        m_RotacionsPendents = true;
}

// The check works on the stored order, not on the list, so unsaved changes are offered for storing
// first. A failure to store them ends the command.
void Form21::control() {
    if (m_ControlGravar && confirms(text(Text::KeepWorkingOrderQuestion), Answer::No) && !record())
        return;
    if (const std::optional<OrderFindings> findings = checkStoredOrder()) {
        Form6(desktop(), *findings).exec();
        // When duplicates were found, the list is read again to agree with what is stored after
        // the check.
        if (!findings->duplicated.empty())
            CarregarOrdrePas();
    }
}

void Form21::openSchedule() {
    std::optional<Schedule> schedule;
    // An empty list opens no schedule, and neither does a failed preparation: in both cases
    // `schedule` stays empty.
    if (!m_order.isEmpty())
        station().attempt([&] { schedule = prepareSchedule(station().competition()); });
    if (schedule)
        Horari(desktop(), *schedule).exec();
}

// Unsaved changes come first, then pending rotations, and last the check of what is stored, which
// so covers both. Answering No to a question lets the closing go on; a failed step that the user
// asked for prevents it. GravarOrdrePas() is called directly because a list about to close need
// not be read back.
bool Form21::mayClose() {
    if (m_ControlGravar && confirms(text(Text::KeepWorkingOrderQuestion), Answer::No) && !GravarOrdrePas())
        return false;
    if (m_RotacionsPendents && confirms(text(Text::RotationsPendingQuestion), Answer::Yes) && !rotate())
        return false;
    // Unlike the Control button, closing shows the findings only when there is something to
    // report.
    if (const std::optional<OrderFindings> findings = checkStoredOrder(); findings && !findings->isClean())
        Form6(desktop(), *findings).exec();

    // The result is not looked at: a failure here does not keep the window open.
    station().attempt(
        [this] { BuscarPrimerOrdrePas(station().competition(), station().settings(), station().state()); });
    station().state().PeticioOrganitzador = OrganizerRequest::ShowScores;
    return true;
}

// Empty when the check could not be made, which callers must tell apart from findings that are
// clean.
std::optional<OrderFindings> Form21::checkStoredOrder() {
    const ui::BusyCursor busy;
    std::optional<OrderFindings> findings;
    station().attempt([&] { findings = checkOrder(station().competition()); });
    return findings;
}

// `make` builds its result apart from m_order, which it may be reading, as rotate() does. The list
// is replaced only after success, so a failure leaves the old order whole. The refused entries are
// reported one by one once the new order is on the screen.
bool Form21::generate(const std::function<GeneratedOrder(const ApparatusChooser&, const Progress&)>& make) {
    GeneratedOrder generated;
    if (!withProgress([&](const Progress& progress) {
            generated = make({station().competition(), station().general()}, progress);
        }))
        return false;
    m_order = std::move(generated.list);
    m_RotacionsPendents = false;
    m_TxNum->clear();
    showEdited(0);
    for (const InsertRefusal& refusal : generated.refusals)
        station().prompts().show(refusalMessage(station().state().Idioma, refusal));
    return true;
}

bool Form21::withProgress(const std::function<void(const Progress&)>& job) {
    return station().attempt([&] {
        const ui::BusyCursor busy;
        // Hides the bar however the job ends, also when it throws.
        const auto hidePanel = qScopeGuard([this] { m_PnCent->hide(); });
        m_PnCent->reset();
        m_PnCent->show();
        // The job runs without a return to the event loop, so the layout is made to give the bar
        // its place now.
        layout()->activate();
        job([this](int percent) { m_PnCent->setValue(percent); });
    });
}

// The common end of every edit; a path that changed m_order without it would leave the change
// unmarked and the grid out of date.
void Form21::showEdited(int row) {
    m_ControlGravar = true;
    m_GdRot->showOrder(row);
    OmplirSubdivisions();
}

void Form21::OmplirSubdivisions() {
    m_CbSub->clear();
    // Offers just the subdivisions still free, and is therefore refilled whenever the order
    // changes. With none left the list is disabled.
    for (const int Subdivisio : m_order.freeSubdivisions())
        m_CbSub->addItem(subdivisionItem(station().state().Idioma, Subdivisio), Subdivisio);
    m_CbSub->setEnabled(m_CbSub->count() > 0);
}

void Form21::showCombination() {
    for (const auto& [combination, box] : m_ChCom)
        box->setChecked(combination == m_combination);
}

void Form21::returnToNumberBox() {
    m_TxNum->setFocus();
    // With the old number selected, the next digit typed replaces it.
    m_TxNum->selectAll();
}

// An empty box gives nothing rather than a number, so callers can tell it from a typed 0.
std::optional<int> Form21::typedNumber() const {
    return m_TxNum->text().isEmpty() ? std::nullopt : std::optional(m_TxNum->value());
}

// `preset` is the answer offered as the default. Any answer but Yes counts as a refusal.
bool Form21::confirms(const QString& question, Answer preset, Severity severity) const {
    return station().prompts().show({text(Text::WorkingOrderControlTitle), question, severity, Buttons::YesNo,
                                     preset}) == Answer::Yes;
}

} // namespace brivol::entries
