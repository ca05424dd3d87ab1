// The lists window's controls: its menus, tool bar, help panel and grid, and the captions that the language
// gives them.

#include "common/text.h"
#include "lists/windows/lists_window.h"
#include "ui/controls.h"
#include "ui/icons.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>

namespace brivol::lists {

using enum Text;

// Each command gets its object name and handler here but an empty caption. Strings() finds it
// again by that name and dereferences the result, so a name changed here must change there too,
// and Strings() must run after this.
void Form7::makeMenus(QLayout* layout) {
    auto* bar = new QMenuBar;
    layout->setMenuBar(bar);
    MnuLlistats = ui::addMenu(bar, "MnuLlistats", text(FileMenu));
    // This order is the one the user sees in the menu. Strings() finds the items by kind, so
    // moving an entry here does not put a caption on the wrong list.
    const std::pair<ListKind, const char*> items[] = {
        {ListKind::Gimnastes, "MnuLlistatsGim"},
        {ListKind::Clubs, "MnuLlistatsEquips"},
        {ListKind::Jutges, "MnuLlistatsJut"},
        {ListKind::Entrenadors, "MnuLlistatsEntrena"},
        {ListKind::CategoriesGim, "MnuLlistatsCategories"},
        {ListKind::Federacions, "MnuLlistatsFed"},
        {ListKind::CategoriesJut, "MnuLlistatsCategoriaJutges"},
        {ListKind::CategoriesEnt, "MnuLlistatsCategoriaEntrena"}};
    for (const auto& [kind, name] : items) {
        // The separator goes in when the loop reaches this kind, which leaves the four lists of
        // people and clubs above it and the categories and federations below. An entry moved
        // across this one changes group.
        if (kind == ListKind::CategoriesGim)
            MnuLlistats->addSeparator();
        // Choosing the list already on screen does not read it again. The test of m_shown matters
        // at the start, when m_list.kind has a value although no list has been shown, and the
        // first choice must go through even if it equals that value.
        QAction* item = ui::addCommand(MnuLlistats, name, {}, [this, kind] {
            if (m_list.kind != kind || !m_shown)
                showList(kind);
        });
        item->setCheckable(true);
        // Strings() reads this map with at(), so a list that has a caption there needs its item
        // entered here.
        m_listItems[kind] = item;
    }
    MnuLlistats->addSeparator();
    ui::addCommand(MnuLlistats, "MnuLlistatsMeu", {}, [this] { emit ownClubRequested(); });
    MnuLlistats->addSeparator();
    ui::addCommand(MnuLlistats, "MnuLlistatsImprimir", {}, [this] { print(); });
    MnuLlistats->addSeparator();
    ui::addCommand(
        MnuLlistats, "MnuLlistatsTancar", {}, [this] { close(); }, Qt::CTRL | Qt::Key_S);

    MnuEditar = ui::addMenu(bar, "MnuEditar", text(EditMenu));
    ui::addCommand(
        MnuEditar, "MnuEditarAfegir", {}, [this] { add(); }, Qt::CTRL | Qt::Key_A);
    ui::addCommand(MnuEditar, "MnuEditarModificar", {}, [this] { openCard(0); });
    // A deletion drops what is being typed in the row rather than check it.
    connect(ui::addCommand(MnuEditar, "MnuEditarEsborrar", {}, {}, Qt::CTRL | Qt::Key_E), &QAction::triggered,
            this, &Form7::remove);
    MnuEditar->addSeparator();
    ui::addCommand(
        MnuEditar, "MnuEditarOrder", {}, [this] { OrdenarLlistat(); }, Qt::Key_F5);
    MnuEditar->addSeparator();
    ui::addCommand(MnuEditar, "MnuEditarSelect", {}, [this] { toggleMark(); });
    ui::addCommand(MnuEditar, "MnuEditarDeselect", {}, [this] { markAll(); });

    MnuEines = ui::addMenu(bar, "MnuEines", text(ToolsMenu));
    // The commands of this menu are connected straight to their slots because the slots settle the
    // typed row themselves: enrol(), controlCategories() and substituteValues() commit it, and
    // apparatusCommand() validates it before it asks.
    connect(ui::addCommand(MnuEines, "MnuEinesGim", {}), &QAction::triggered, this, &Form7::enrol);
    connect(ui::addCommand(MnuEines, "MnuEinesAparells", {}), &QAction::triggered, this,
            &Form7::apparatusCommand);
    // A group is made of the name being typed, before the new category would ask for its apparatus.
    connect(ui::addCommand(MnuEines, "MnuEinesCrear", {}), &QAction::triggered, this, &Form7::openGroups);
    connect(ui::addCommand(MnuEines, "MnuEinesCanvi", {}), &QAction::triggered, this,
            &Form7::controlCategories);
    connect(ui::addCommand(MnuEines, "MnuEinesSubs", {}), &QAction::triggered, this,
            &Form7::substituteValues);
}

// The position numbers identify the buttons: Strings() uses the same ones to set the tips, so a
// button that moves needs its tip moved as well. Numbers such as 9, 13 and 15 get no button here.
void Form7::makeToolBar() {
    // The judges and the enrolment wear the organizer's pictures of the same things; Breeze draws
    // "user-identity" as "im-user", and "contact-new" as "list-add".
    const char* const icons[] = {"im-user",           "system-users", "meeting-organizer", "user-group-new",
                                 "view-list-details", "flag",         "view-list-text",    "view-list-icons"};
    // Positions count from 1 and the arrays from 0: position 5 takes icons[4],
    // "view-list-details", and allListKinds[4]. The icons, allListKinds and the captions in
    // Strings() must therefore keep one order, or a button shows one list's picture or tip and
    // opens another.
    for (int position = 1; position <= 8; ++position) {
        const ListKind kind = allListKinds[position - 1];
        // Unlike the menu item, the button calls showList() even for the list already on screen.
        TbLlistat->addCheckButton(position, ui::icon(icons[position - 1]), {},
                                  [this, kind] { showList(kind); });
    }
    TbLlistat->addButton(10, ui::icon("list-add"), {}, [this] { add(); });
    TbLlistat->addButton(11, ui::icon("document-edit"), {}, [this] { openCard(0); });
    connect(TbLlistat->addButton(12, ui::icon("edit-delete"), {}), &QAction::triggered, this, &Form7::remove);
    TbLlistat->addButton(14, ui::icon("view-sort-ascending"), {}, [this] { OrdenarLlistat(); });
    TbLlistat->addButton(16, ui::icon("edit-select-none"), {}, [this] { markAll(); });
    TbLlistat->addButton(17, ui::icon("edit-select"), {}, [this] { toggleMark(); });
    // The same icon is the picture that startDrag() hangs on the pointer, so dragged rows look
    // like the button that does the same work.
    connect(TbLlistat->addButton(19, ui::icon(enrolmentIcon), {}), &QAction::triggered, this, &Form7::enrol);
    // Rows of a person list dragged from the grid are enrolled where they are dropped.
    TbLlistat->setAcceptDrops(true);
    // The drag events of the bar are answered in eventFilter(), which this installs. The bar must
    // also accept drops, or Qt would not send it those events at all.
    TbLlistat->installEventFilter(this);
    connect(TbLlistat->addButton(20, ui::icon("games-config-options"), {}), &QAction::triggered, this,
            &Form7::apparatusCommand);
    connect(TbLlistat->addButton(21, ui::icon("folder-new"), {}), &QAction::triggered, this,
            &Form7::openGroups);
    TbLlistat->addButton(23, ui::icon("document-print"), {}, [this] { print(); });
    TbLlistat->addButton(25, ui::icon("application-exit"), {}, [this] { close(); });
}

// The panel is returned without a parent, so the caller must place it in a layout or own it. The
// fields and labels start without one too and become the panel's children when its layout takes
// them.
QWidget* Form7::makeHelpPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("PnAjuda");
    TxBus = new QLineEdit;
    TxBus->setObjectName("TxBus");
    // textEdited comes from the user's typing and not from setText(), so code can clear or fill
    // the field without starting a search.
    connect(TxBus, &QLineEdit::textEdited, this, &Form7::search);
    // Return repeats the search for the whole text and then hands the keyboard to the grid, so the
    // user can go on from the row found.
    connect(TxBus, &QLineEdit::returnPressed, this, [this] {
        search(TxBus->text());
        SgLlistat->setFocus();
    });
    CbOrdre = new QComboBox;
    CbOrdre->setObjectName("CbOrdre");
    // activated is sent when the user picks an entry, not when code fills the box or sets its
    // index. The lists can be refilled without orderChosen() or selectionChosen() running.
    connect(CbOrdre, &QComboBox::activated, this, &Form7::orderChosen);
    CbSelec = new QComboBox;
    CbSelec->setObjectName("CbSelec");
    connect(CbSelec, &QComboBox::activated, this, &Form7::selectionChosen);
    // The fields must exist by now, since each of these labels is given its field.
    LbBus = ui::makeLabel("LbBus", {}, TxBus);
    LbOrdre = ui::makeLabel("LbOrdre", {}, CbOrdre);
    LbSelec = ui::makeLabel("LbSelec", {}, CbSelec);
    LbOrdreNum = ui::makeLabel("LbOrdreNum");
    LbSelecNum = ui::makeLabel("LbSelecNum");

    // Row 0 holds the captions and row 1 the fields. Columns 0, 1 and 3 share the spare width
    // equally, while the two number labels in columns 2 and 4 keep the width they need.
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LbBus, 0, 0);
    layout->addWidget(TxBus, 1, 0);
    layout->addWidget(LbOrdre, 0, 1);
    layout->addWidget(CbOrdre, 1, 1);
    layout->addWidget(LbOrdreNum, 1, 2);
    layout->addWidget(LbSelec, 0, 3);
    layout->addWidget(CbSelec, 1, 3);
    layout->addWidget(LbSelecNum, 1, 4);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(3, 2);
    return panel;
}

// The grid calls these hooks later, with the list of that moment: they read m_list.kind when they
// run, so they are set once and need no change when another list is shown.
void Form7::setUpGrid() {
    SgLlistat->hooks.checkCell = [this](int column, const brivol::Value& old) {
        return checkCell(column, old);
    };
    SgLlistat->hooks.cellChanged = [this](int column) { cellChanged(column); };
    SgLlistat->hooks.storeRow = [this](ui::RowChange& change) { return m_editing.storeRow(change); };
    SgLlistat->hooks.deleteRows = [this](std::vector<ui::GridRow>& rows) {
        return m_editing.deleteRows(rows);
    };
    // The search finds the rows as they are stored now, those typed since the list was read too.
    SgLlistat->hooks.rowStored = [this] { findAfresh(); };
    SgLlistat->hooks.rowsDeleted = [this] {
        // The cursor is put on a column of the current list before the search runs again over the
        // rows that are left.
        SgLlistat->moveToColumn(firstColumnOf(m_list.kind));
        findAfresh();
    };
    SgLlistat->hooks.keyPressed = [this](const QKeyEvent& key) { return keyPressed(key); };
    SgLlistat->hooks.dragged = [this] { startDrag(); };
    SgLlistat->hooks.style = [this](int row, int column) { return style(row, column); };
    // Accepted renames belong to one row. If they outlived it, storeRow() would look through them
    // for the next row.
    SgLlistat->hooks.leavingRow = [this](int) {
        m_editing.forgetRenames();
        return true;
    };
    // A single click acts on the federations' Logo column alone, where it opens the territories.
    SgLlistat->hooks.clicked = [this](int, int column) {
        if (m_list.kind == ListKind::Federacions && fieldOf(column) == "Logo")
            openTerritories();
    };
    // A record list opens the card of the row. The federations open their territories, except from
    // Selec, where two quick clicks are meant for the check box. The other lookup lists do
    // nothing.
    SgLlistat->hooks.doubleClicked = [this](int, int column) {
        if (isRecordList(m_list.kind))
            openCard(0);
        else if (m_list.kind == ListKind::Federacions && column != columnOf("Selec"))
            openTerritories();
    };
    // Grup is read from the row asked about, which need not be the current one. openGroups()
    // clears Selec with setCell() when it makes a group, and this keeps the user from ticking it
    // again.
    SgLlistat->hooks.canEdit = [this](int row, int column) {
        // A category group is never offered in a pick list.
        return !(m_list.kind == ListKind::CategoriesGim && fieldOf(column) == "Selec" &&
                 cell(row, "Grup").toBool());
    };
}

// Running this again only replaces texts. Two captions of the Tools menu name the people of the
// current list, so they fit the m_list.kind in force when this runs.
void Form7::Strings() {
    const auto t = [this](Text id) { return text(id); };
    const auto lower = [this](Text id) { return text(id).toLower(); };
    const std::pair<ListKind, QString> captions[] = {
        {ListKind::Gimnastes, t(Gymnasts)},
        {ListKind::Clubs, t(Teams)},
        {ListKind::Jutges, t(Judges)},
        {ListKind::Entrenadors, t(Coaches)},
        {ListKind::CategoriesGim, t(Categories) + ' ' + lower(Gymnasts)},
        {ListKind::Federacions, t(Federations)},
        {ListKind::CategoriesJut, t(Categories) + ' ' + lower(Judges)},
        {ListKind::CategoriesEnt, t(Categories) + ' ' + lower(Coaches)},
    };
    // The entries are numbered 1 to 8 as they come, and that number picks the toolbar button,
    // while the menu item is found by its kind.
    for (int position = 1; const auto& [kind, caption] : captions) {
        m_listItems.at(kind)->setText(ui::literalCaption(caption));
        TbLlistat->setTip(position++, caption);
    }
    // The names must be those given in makeMenus(). A '&' put before a caption makes its first
    // letter the access key.
    const auto set = [this](QMenu* menu, const char* name, const QString& caption) {
        menu->findChild<QAction*>(name)->setText(caption);
    };
    set(MnuLlistats, "MnuLlistatsMeu", t(MyTeam));
    set(MnuLlistats, "MnuLlistatsImprimir", t(PrintCommand));
    set(MnuLlistats, "MnuLlistatsTancar", t(CloseButton));
    set(MnuEditar, "MnuEditarAfegir", '&' + t(NewMasculine));
    set(MnuEditar, "MnuEditarModificar", '&' + t(Modify));
    set(MnuEditar, "MnuEditarEsborrar", t(DeleteButton));
    set(MnuEditar, "MnuEditarOrder", '&' + t(OrderListing));
    set(MnuEditar, "MnuEditarSelect", '&' + t(Select));
    set(MnuEditar, "MnuEditarDeselect", '&' + t(RemoveSelection));
    // One text serves twice: with a '&' in front as the menu caption, and bare as the tip of
    // button 19. enrol() cuts that one leading character off again for its window's title.
    const QString enrol = t(Inscription) + ' ' + lower(pluralOf(m_list.kind)) + ' ' + lower(Competition);
    set(MnuEines, "MnuEinesGim", '&' + enrol);
    set(MnuEines, "MnuEinesAparells", t(Apparatuses) + ' ' + t(Categories));
    set(MnuEines, "MnuEinesCrear", t(CategoryGroupCommand));
    set(MnuEines, "MnuEinesCanvi", t(CategoryControlCommand));
    set(MnuEines, "MnuEinesSubs", t(SubstituteValuesCommand) + ' ' + t(pluralOf(m_list.kind)));
    const std::pair<int, QString> tips[] = {{10, t(NewMasculine)},
                                            {11, t(Modify)},
                                            {12, t(DeleteButton)},
                                            {14, t(OrderListing)},
                                            {16, t(RemoveSelection)},
                                            {17, t(Select)},
                                            {19, enrol},
                                            {20, t(Ensembles) + ' ' + t(Apparatuses)},
                                            {21, t(CategoryGroupCommand)},
                                            {23, t(PrintCommand)},
                                            {25, t(CloseButton)}};
    for (const auto& [position, tip] : tips)
        TbLlistat->setTip(position, tip);
    LbBus->setText(t(SearchBySurnameOrCode));
    LbOrdre->setText(t(FileOrder));
    LbSelec->setText(t(Selection));
    // Until a list is shown there is no caption of one to use, so the title is left as it is.
    if (m_shown)
        setWindowTitle(m_list.caption);
}

} // namespace brivol::lists
