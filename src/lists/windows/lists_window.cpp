/*
 * Shows one list at a time in a grid whose columns, commands and editing mode are laid out anew
 * for each kind. showList() picks the list, layOut() fits the window to it and reload() reads the
 * rows, along with the counts, selection values and search index when they are needed. m_list is
 * the shared state: the combos write the order and selection into it, and the reads, the record
 * card and printing take it from there. Pending edits in the grid are committed before a step that
 * would replace or act on its rows, and a refused commit stops that step.
 */
#include "lists/windows/lists_window.h"

#include "common/text.h"
#include "data/category_apparatus.h"
#include "lists/marks.h"
#include "lists/windows/record_card.h"
#include "lists/windows/record_deletion.h"
#include "masterdata/category_values.h"
#include "ui/units.h"

#include <QComboBox>
#include <QMetaMethod>
#include <QScopedValueRollback>

namespace brivol::lists {
namespace {

using enum Text;

constexpr auto settingsSection = "LlistatGeneral/";

// Puts a setting's name under this window's section: "Width" becomes "LlistatGeneral/Width".
QString key(const QString& name) {
    return settingsSection + name;
}

} // namespace

// m_editing is built from *SgLlistat in the class body, so the grid must stay declared before it.
// The toolbar has to be filled before its size hint is used for the width, and the stored size and
// corner are applied before maximising, so that restoring the window returns to them.
Form7::Form7(ui::Desktop& desktop)
    : Window(desktop, "Form7"), m_pictures(desktop.station().folder()),
      TbLlistat(new ui::ToolBar("TbLlistat")),
      SgLlistat(new ui::Grid(station().prompts(), station().locale())) {
    // Sizable and maximisable; it is modal, so it is never minimised out of sight.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    makeMenus(layout);
    makeToolBar();
    layout->addWidget(TbLlistat);
    SgLlistat->setObjectName("SgLlistat");
    layout->addWidget(SgLlistat, 1);
    layout->addWidget(makeHelpPanel());
    setUpGrid();
    Strings();

    Settings& settings = station().settings();
    const QSize size(ui::pixelsFromTwips(settings.number(key("Width"), 9285)),
                     ui::pixelsFromTwips(settings.number(key("Height"), 7080)));
    // Wide enough for the whole toolbar, whatever the stored width.
    resize(size.expandedTo(QSize(TbLlistat->sizeHint().width() + 2 * layout->contentsMargins().left(), 0)));
    // Both coordinates must have been stored; otherwise the window is not moved and its place is
    // left to the platform.
    if (!settings.text(key("Left")).isEmpty() && !settings.text(key("Top")).isEmpty())
        move(ui::pixelsFromTwips(settings.number(key("Left"))),
             ui::pixelsFromTwips(settings.number(key("Top"))));
    // 2 is the value closing() writes for a maximised window; an ordinary one is stored as 0.
    if (settings.number(key("WindowState")) == 2)
        setWindowState(Qt::WindowMaximized);
}

void Form7::activated() {
    // Only the first activation chooses a list, since showList() sets m_shown; later ones just
    // return the focus to the grid. The check for a connected print signal waits until here
    // because nobody can connect to the window before its constructor has ended.
    if (!m_shown) {
        // Printing is offered where the program gives a way to print.
        const bool printable = isSignalConnected(QMetaMethod::fromSignal(&Form7::printRequested));
        MnuLlistats->findChild<QAction*>("MnuLlistatsImprimir")->setEnabled(printable);
        TbLlistat->button(23)->setEnabled(printable);
        showList(ListKind::Gimnastes);
    }
    SgLlistat->setFocus();
}

QString Form7::TextCap() const {
    return text(NonePlaceholder);
}

void Form7::showList(ListKind kind) {
    if (!SgLlistat->commitRow()) {
        // The list stays as it was, so the toolbar is set back to its button. Buttons count from 1
        // and allListKinds from 0: the list at index 2 has button 3.
        TbLlistat->button(int(std::ranges::find(allListKinds, m_list.kind) - allListKinds) + 1)
            ->setChecked(true);
        return;
    }
    // The height belongs to the list being left, so it is stored under the old kind before m_list
    // is replaced. On the first call there is no such list yet.
    if (m_shown)
        station().settings().set(key("RowHeight%1").arg(int(m_list.kind)),
                                 ui::twipsFromPixels(SgLlistat->uniformRowHeight()));
    // Showing the same kind again keeps its order and selection and only reads it afresh; another
    // kind starts from startList().
    const bool switching = !m_shown || kind != m_list.kind;
    if (switching)
        m_list = startList(kind, language());
    m_editing.edit(kind);
    m_shown = true;
    for (int position = 1; position <= 8; ++position)
        TbLlistat->button(position)->setChecked(allListKinds[position - 1] == kind);
    for (auto& [listed, item] : m_listItems)
        item->setChecked(listed == kind);
    // The columns and the order combo must be in place before reload(), which loads rows into
    // those columns and takes the order's caption from the combo.
    layOut();
    reload();
}

void Form7::layOut() {
    const ListKind kind = m_list.kind;
    setWindowTitle(m_list.caption);
    const bool records = isRecordList(kind);
    for (QWidget* widget : std::initializer_list<QWidget*>{CbOrdre, LbOrdre, CbSelec, LbSelec})
        widget->setVisible(records);
    {
        // Clearing and filling the combo changes its current index; with m_filling set,
        // orderChosen() ignores that instead of overwriting m_list.order and reading the list too
        // early.
        const QScopedValueRollback filling(m_filling, true);
        CbOrdre->clear();
        for (const OrderChoice& order : ordersOf(kind))
            CbOrdre->addItem(order.caption.in(language()));
        CbOrdre->setCurrentIndex(records ? m_list.order : -1);
    }
    const ListCommands commands = commandsOf(kind);
    for (const auto& [name, on] : {std::pair{"MnuEditarSelect", commands.select},
                                   {"MnuEditarDeselect", commands.select},
                                   {"MnuEditarModificar", commands.card}}) {
        MnuEditar->findChild<QAction*>(name)->setEnabled(on);
    }
    MnuEines->findChild<QAction*>("MnuEinesCanvi")->setEnabled(commands.categoryControl);
    MnuEines->findChild<QAction*>("MnuEinesSubs")->setEnabled(commands.substitution);
    MnuEines->findChild<QAction*>("MnuEinesAparells")->setEnabled(commands.apparatus);
    MnuEines->findChild<QAction*>("MnuEinesCrear")->setEnabled(commands.groups);
    MnuEines->findChild<QAction*>("MnuEinesGim")->setEnabled(commands.enrol);
    for (const auto& [position, on] : {std::pair{16, commands.select},
                                       {17, commands.select},
                                       {11, commands.card},
                                       {20, commands.apparatus},
                                       {19, commands.enrol},
                                       {21, commands.groups}}) {
        TbLlistat->button(position)->setEnabled(on);
    }
    Strings();

    std::vector<ui::GridColumn> columns = gridColumnsOf(kind, language());
    for (ui::GridColumn& column : columns) {
        // A caption is read whole in every language, however narrow the column's own width.
        column.width = SgLlistat->widthFitting(column.width, column.caption);
        if (column.button) {
            // One handler serves each column with a button: in the category list a group opens its
            // members and a single category its apparatus, while in other lists the button opens
            // the territories.
            column.button = [this] {
                if (m_list.kind == ListKind::CategoriesGim)
                    SgLlistat->cell(columnOf("Grup")).toBool() ? openGroups() : askApparatus();
                else
                    openTerritories();
            };
        }
    }
    // The other fields ride along hidden, for the rules that read them.
    QStringList hidden{"Grup", "Rit", "Ter"};
    hidden << CategoryApparatus::fieldNames();
    for (const QString& field : hidden) {
        // A field that already has a visible column is not added again, so a lookup by field name
        // meets one column for it.
        if (std::ranges::none_of(columns,
                                 [&](const ui::GridColumn& column) { return column.field == field; }))
            columns.push_back({.field = field, .visible = false});
    }
    SgLlistat->setColumns(std::move(columns));
    for (int column = 0; column < SgLlistat->columnCount(); ++column)
        SgLlistat->setColumnHidden(column, !SgLlistat->column(column).visible);
    SgLlistat->setMode(records ? ui::GridMode::ReadOnly : ui::GridMode::EditAndAdd);
    // A missing or unreadable height converts to 0 and gives way to the kind's default.
    const QString stored = station().settings().text(key("RowHeight%1").arg(int(kind)));
    SgLlistat->setUniformRowHeight(
        ui::pixelsFromTwips(stored.toDouble() > 0 ? stored.toDouble() : defaultRowHeight(kind)));
}

// Reads the rows of m_list and, for Reading::Everything, also what depends on the whole list:
// total, selection values and search index. With Reading::Rows those keep their earlier values,
// which is enough when only the order or selection has changed. The grid is loaded after the read,
// and the result tells whether the read succeeded.
bool Form7::reload(Reading reading) {
    Rows rows;
    ListCount count;
    const bool whole = reading == Reading::Everything;
    const bool read = station().attempt([&] {
        Database& general = station().general();
        rows = readList(general, m_list, TextCap());
        // An order or a selection chosen changes neither the values offered nor what the search looks in.
        if (!whole)
            return;
        // The counts, the values offered and the search come from one reading of the whole list.
        GeneralList all = m_list;
        all.selection.reset();
        all.order = 0;
        // A second read is made only when the rows are narrowed or sorted otherwise. With no
        // selection and order 0, the rows just read are the whole list already and allRows stays
        // empty.
        const Rows allRows =
            m_list.selection || m_list.order != 0 ? readList(general, all, TextCap()) : Rows();
        const Rows& wholeList = allRows.empty() ? rows : allRows;
        count = countOf(wholeList, m_list.kind);
        m_finder = Finder(wholeList, m_list.kind);
        if (!isRecordList(m_list.kind))
            return;
        const QScopedValueRollback filling(m_filling, true);
        const QStringList values = selectionValuesOf(wholeList, m_list.kind);
        CbSelec->clear();
        CbSelec->addItem(text(allChoiceOf(m_list.kind)));
        CbSelec->addItems(values);
        if (m_list.selection && !values.contains(*m_list.selection)) {
            // The value has gone: the whole list is shown.
            m_list.selection.reset();
            rows = wholeList;
            // wholeList is in order 0, so another chosen order needs a read of its own, now
            // without the selection.
            if (m_list.order != 0)
                rows = readList(general, m_list, TextCap());
        }
        // Entry 0 stands for the whole list, so a value's entry is one past its index: the value
        // at index 2 is entry 3.
        CbSelec->setCurrentIndex(m_list.selection ? int(values.indexOf(*m_list.selection)) + 1 : 0);
    });
    SgLlistat->load(rows);
    SgLlistat->moveToColumn(firstColumnOf(m_list.kind));
    m_list.selectedKeys.clear();
    // A record list's total comes from the whole list, since the grid may hold only a selection. A
    // lookup list has no selection, so the grid's own record count serves.
    if (whole)
        m_list.count = isRecordList(m_list.kind) ? count.rows : SgLlistat->recordCount();
    if (m_list.selection)
        m_list.selectedCount = int(rows.size());
    else
        m_list.selectedCount.reset();
    showCounts();
    m_list.orderCaption = CbOrdre->currentText();
    m_list.selectionCaption = CbSelec->currentText();
    return read;
}

void Form7::showCounts() {
    LbOrdreNum->setText(isRecordList(m_list.kind) ? QString::number(m_list.count) : QString());
    LbSelecNum->setText(m_list.selectedCount ? QString::number(*m_list.selectedCount) : QString());
}

void Form7::orderChosen() {
    if (m_filling)
        return;
    m_list.order = CbOrdre->currentIndex();
    reload(Reading::Rows);
}

void Form7::selectionChosen() {
    if (m_filling)
        return;
    // Entry 0, the whole list, and -1, no entry, both mean no selection.
    m_list.selection = CbSelec->currentIndex() > 0 ? std::optional(CbSelec->currentText()) : std::nullopt;
    reload(Reading::Rows);
}

void Form7::search(const QString& typed) {
    const std::optional<RowKey> found = m_finder.find(typed);
    if (!found)
        return;
    // The search covers the whole list, so the row found may lie outside the current selection;
    // rowOf() then gives a negative row and the grid stays where it is.
    if (const int row = SgLlistat->rowOf(*found); row >= 0)
        SgLlistat->moveToRow(row);
}

// Rebuilds only the search index, from the whole list in order 0 as reload() does, and leaves the
// grid's rows and current position alone.
void Form7::findAfresh() {
    GeneralList all = m_list;
    all.selection.reset();
    all.order = 0;
    station().attempt([&] { m_finder = Finder(readList(station().general(), all, TextCap()), m_list.kind); });
}

void Form7::OrdenarLlistat() {
    if (SgLlistat->commitRow())
        reload();
}

// Flips the mark of the current row. It does nothing in a list without a mark column, on the new
// row, or when a pending edit is refused. In the category list, rows without a name and groups
// cannot be marked.
void Form7::toggleMark() {
    const int column = columnOf("Selec");
    if (column < 0 || SgLlistat->isOnNewRow() || !SgLlistat->commitRow())
        return;
    if (m_list.kind == ListKind::CategoriesGim &&
        (SgLlistat->cell(columnOf("Categoria")).isEmpty() || SgLlistat->cell(columnOf("Grup")).toBool()))
        return;
    SgLlistat->moveToColumn(column);
    if (m_list.kind == ListKind::Clubs) {
        // The club list is not typed into: its mark is stored at once.
        const RowKey row = SgLlistat->currentKey();
        const bool marked = !SgLlistat->cell(column).toBool();
        if (station().attempt([&] { markClub(station().general(), row, marked); }))
            SgLlistat->setStoredValue(SgLlistat->currentRow(), column, marked);
        return;
    }
    // Typing the value and committing at once sends the mark through the grid's ordinary editing,
    // so it does not wait for the user to leave the row.
    SgLlistat->enterCell(column, !SgLlistat->cell(column).toBool());
    SgLlistat->commitRow();
}

void Form7::markAll() {
    if (!commandsOf(m_list.kind).select || !SgLlistat->commitRow())
        return;
    int marked = 0;
    if (!station().attempt([&] { marked = countMarked(station().general(), m_list.kind); }))
        return;
    // The same command marks or unmarks, depending on how many rows are marked now; the question
    // is worded to match, and the list is read again afterwards to show the result.
    const bool unmark = marksAllAway(m_list.kind, marked);
    const Answer answer = station().prompts().show({text(ListingControlTitle),
                                                    text(unmark ? ConfirmDeselectAll : ConfirmSelectAll),
                                                    Severity::Question, Buttons::YesNo});
    if (answer != Answer::Yes)
        return;
    // The qualified name is needed: inside this class a plain markAll would find the method
    // itself.
    station().attempt([&] { lists::markAll(station().general(), m_list.kind, unmark, TextCap()); });
    reload();
}

void Form7::add() {
    if (isRecordList(m_list.kind)) {
        openCard(1);
        return;
    }
    if (!SgLlistat->commitRow())
        return;
    SgLlistat->setFocus();
    SgLlistat->moveToNewRow(firstColumnOf(m_list.kind));
    // A new category gets the discipline's flag, without which it would not show in this list; in
    // the other lookup lists a new row starts out marked.
    if (m_list.kind == ListKind::CategoriesGim)
        SgLlistat->setCell(columnOf("Rit"), true);
    else
        SgLlistat->setCell(columnOf("Selec"), true);
}

// Opens the record card over the list: mode 1 starts a new record and mode 0 shows the current
// one. A lookup list has no card, so there the grid only moves to its first column.
void Form7::openCard(int mode) {
    if (!isRecordList(m_list.kind)) {
        SgLlistat->moveToColumn(firstColumnOf(m_list.kind));
        return;
    }
    // With no record there is nothing to show: a new one is the Add command's.
    if (mode == 0 && SgLlistat->recordCount() == 0)
        return;
    const RowKey current = SgLlistat->currentKey();
    // The whole list is long to sort again, and the card steps through the rows shown; a narrowed one is
    // read afresh, since it may have lost its last row.
    std::optional<std::vector<RowKey>> keys;
    if (!m_list.selection) {
        keys.emplace();
        for (const ui::GridRow& row : SgLlistat->records())
            keys->push_back(row.key);
    }
    // Kept before the card is built, because takeCounts() may clear m_list.selection; comparing
    // with this copy is what still reveals that the card widened the list.
    const std::optional<QString> openedOn = m_list.selection;
    RecordCard card(desktop(), m_list, TextCap(), mode == 1 ? std::nullopt : std::optional(current),
                    std::move(keys));
    // Each save or deletion shows its counts at once, behind the card.
    const auto takeCounts = [this](const GeneralList& counted) {
        m_list.count = counted.count;
        m_list.selectedCount = counted.selectedCount;
        // A selection that holds nothing more shows every row behind the card too.
        if (m_list.selection && !counted.selection) {
            m_list.selection.reset();
            {
                // Moving the combo to the whole list must not run selectionChosen(), which would
                // read the rows once more.
                const QScopedValueRollback filling(m_filling, true);
                CbSelec->setCurrentIndex(0);
            }
            reload(Reading::Rows);
        }
        showCounts();
    };
    connect(&card, &RecordCard::counted, this, takeCounts);
    // The card has counted its rows once already, as it opened.
    takeCounts(card.list());
    card.exec();
    // A card that found nothing in the selection showed every row, and so does the list, which stands on the
    // card's record again.
    const bool widened = card.list().selection != openedOn;
    m_list.selection = card.list().selection;
    // When nothing was saved or deleted and the selection is the same, the rows are still right
    // and the slow full read is spared.
    if (!card.changed() && !widened)
        return;
    reload();
    if (const int row = SgLlistat->rowOf(card.lastKey()); row >= 0)
        SgLlistat->moveToRow(row);
}

void Form7::remove() {
    SgLlistat->setFocus();
    if (!isRecordList(m_list.kind)) {
        // An unfinished new row has nothing stored, so it is dropped rather than deleted.
        if (SgLlistat->isOnNewRow()) {
            SgLlistat->cancelRow();
            SgLlistat->moveToColumn(firstColumnOf(m_list.kind));
            return;
        }
        SgLlistat->deleteSelection();
        return;
    }
    if (SgLlistat->isOnNewRow() || SgLlistat->recordCount() == 0)
        return;
    if (deleteRecord(desktop(), m_list, SgLlistat->currentKey()))
        reload();
}

void Form7::print() {
    if (!SgLlistat->commitRow())
        return;
    // The keys are collected afresh for each print. With no rows chosen the vector stays empty.
    m_list.selectedKeys.clear();
    for (const int row : SgLlistat->selectedRows())
        m_list.selectedKeys.push_back(SgLlistat->key(row));
    // Rows may have been added or deleted in a lookup list's grid since the last reload(), so its
    // total is taken again; a record list keeps the whole list's total.
    m_list.count = isRecordList(m_list.kind) ? m_list.count : SgLlistat->recordCount();
    emit printRequested(printable(m_list, TextCap()));
}

// A refused row keeps the window open, so the user can correct it; the settings and the closing
// work follow only once the row is committed.
bool Form7::mayClose() {
    if (!SgLlistat->commitRow())
        return false;
    closing();
    return true;
}

void Form7::closing() {
    Settings& settings = station().settings();
    const bool maximised = isMaximized();
    // A maximised window stores the geometry it would return to, not that of the full screen.
    const QRect place = maximised ? normalGeometry() : geometry();
    // The size is the window's inside, as resize() takes it; the corner is its frame's, as move() takes it,
    // or else the window would open lower by its caption bar each time.
    const QPoint corner = place.topLeft() + (frameGeometry().topLeft() - geometry().topLeft());
    settings.set(key("Height"), ui::twipsFromPixels(place.height()));
    settings.set(key("Width"), ui::twipsFromPixels(place.width()));
    settings.set(key("Left"), ui::twipsFromPixels(corner.x()));
    settings.set(key("Top"), ui::twipsFromPixels(corner.y()));
    settings.set(key("WindowState"), maximised ? 2 : 0);
    station().attempt([&] { tidyOnClosing(station().general()); });
    renumberEnrolledFiles();
}

bool Form7::checkCell(int column, const brivol::Value& old) {
    // A category typed straight into the new row is this discipline's too, or it would vanish from the list.
    if (m_list.kind == ListKind::CategoriesGim && SgLlistat->isOnNewRow())
        SgLlistat->setCell(columnOf("Rit"), true);
    const QString field = fieldOf(column);
    // A D score is only normalised in its cell and skips the lookup rules of m_editing, which the
    // other fields go on to.
    if (isDScore(field)) {
        SgLlistat->setCell(column, masterdata::dScoreAfterEdit(SgLlistat->cell(column).toText()));
        return true;
    }
    // A category group is never offered in a pick list.
    if (m_list.kind == ListKind::CategoriesGim && SgLlistat->cell(columnOf("Grup")).toBool())
        SgLlistat->setCell(columnOf("Selec"), false);
    return m_editing.checkCell(column, old);
}

// Asks for the apparatus of a named category that has none yet. Groups are left out, and one
// filled apparatus field is enough to stop the question.
void Form7::cellChanged(int) {
    if (m_list.kind != ListKind::CategoriesGim || SgLlistat->cell(columnOf("Grup")).toBool() ||
        SgLlistat->cell(columnOf("Categoria")).isEmpty())
        return;
    const bool hasApparatus = std::ranges::any_of(CategoryApparatus::fieldNames(), [&](const QString& field) {
        return !SgLlistat->cell(columnOf(field)).isEmpty();
    });
    if (!hasApparatus)
        askApparatus();
}

// Returns true for a key that is dealt with here, and false to leave it to the grid.
bool Form7::keyPressed(const QKeyEvent& key) {
    if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
        !key.modifiers().testFlag(Qt::ControlModifier)) {
        // Tab leaves every list for the search box, on the list's first column.
        if (SgLlistat->moveToColumn(0)) {
            TxBus->setFocus(Qt::TabFocusReason);
            TxBus->selectAll();
        }
        return true;
    }
    if (!isRecordList(m_list.kind)) {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            // While a cell is being edited, Enter is left to the editor; otherwise it flips the
            // row's mark.
            if (SgLlistat->isEditing())
                return false;
            toggleMark();
            return true;
        }
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Space:
        // Space chooses the current row in the person lists. In the club list it is passed on
        // instead.
        if (m_list.kind != ListKind::Clubs && !SgLlistat->isOnNewRow())
            SgLlistat->setSelected(SgLlistat->currentRow());
        return m_list.kind != ListKind::Clubs;
    case Qt::Key_Return:
    case Qt::Key_Enter: openCard(0); return true;
    case Qt::Key_Insert: add(); return true;
    case Qt::Key_Delete: remove(); return true;
    case Qt::Key_Backspace: return true;
    default: return false;
    }
}

ui::CellStyle Form7::style(int row, int column) {
    // The row check comes before cell(), so the new row, which lies past the records, is never
    // asked whether it is a group. Only the first two columns are coloured.
    if (m_list.kind == ListKind::CategoriesGim && column <= 1 && row < SgLlistat->recordCount() &&
        cell(row, "Grup").toBool())
        return {.background = Qt::yellow, .bold = true};
    if (m_list.kind == ListKind::Federacions && fieldOf(column) == "Logo")
        return m_flags.styleOf(cell(row, "abre").toText());
    return {};
}

int Form7::columnOf(const QString& field) const {
    return m_editing.columnOf(field);
}

QString Form7::fieldOf(int column) const {
    return m_editing.fieldOf(column);
}

brivol::Value Form7::cell(int row, const QString& field) const {
    return m_editing.cell(row, field);
}

} // namespace brivol::lists
