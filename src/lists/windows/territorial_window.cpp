/*
 * Lists the territorial federations of one parent in a grid where they can be added, edited,
 * deleted and printed. The grid's hooks pass checking, storing and deleting to m_editing, while
 * this window adds the parent's abbreviation to what is typed. Adding, printing and closing first
 * commit the row in hand, so a refused row stops them.
 */
#include "lists/windows/territorial_window.h"

#include "common/text.h"
#include "lists/general_list.h"
#include "ui/icons.h"
#include "ui/units.h"

#include <QKeyEvent>

namespace brivol::lists {

using enum Text;

// Members are initialised in the order of their declaration in the class, so SgLlistat must stay
// declared before m_editing, which is given the grid.
Territorial::Territorial(ui::Desktop& desktop, const QString& Federacio, const QString& abre)
    : Window(desktop, "Territorial"), m_Federacio(Federacio), m_abre(abre),
      m_pictures(desktop.station().folder()), TbEntrena(new ui::ToolBar("TbEntrena")),
      SgLlistat(new ui::Grid(station().prompts(), station().locale())), m_editing(desktop, *SgLlistat) {
    setWindowTitle(Federacio);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SgLlistat->setObjectName("SgLlistat");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeader());
    layout->addWidget(SgLlistat, 1);

    std::vector<ui::GridColumn> columns = gridColumnsOf(ListKind::Federacions, station().state().Idioma);
    // A territory has no territories of its own.
    columns.back().button = {};
    // Ter is pushed only after the button is cleared, since back() would otherwise be this column.
    // It stays invisible because checkCell fills it.
    columns.push_back({.field = "Ter", .visible = false});
    SgLlistat->setColumns(std::move(columns));
    SgLlistat->setColumnHidden(4, true);
    SgLlistat->setMode(ui::GridMode::EditAndAdd);
    const QString stored =
        station().settings().text(QString("LlistatGeneral/RowHeight%1").arg(int(ListKind::Federacions)));
    // A height that is missing, not a number or not above zero gives 360 twips, which is 18
    // points; a stored 450 is used as it is.
    SgLlistat->setUniformRowHeight(ui::pixelsFromTwips(stored.toDouble() > 0 ? stored.toDouble() : 360));
    m_editing.edit(ListKind::Federacions, true);

    SgLlistat->hooks.checkCell = [this](int column, const brivol::Value& old) {
        // Whatever is typed here is a territory of this federation.
        SgLlistat->setCell(m_editing.columnOf("Ter"), m_abre);
        return m_editing.checkCell(column, old);
    };
    SgLlistat->hooks.storeRow = [this](ui::RowChange& change) { return m_editing.storeRow(change); };
    SgLlistat->hooks.deleteRows = [this](std::vector<ui::GridRow>& rows) {
        return m_editing.deleteRows(rows);
    };
    SgLlistat->hooks.rowsDeleted = [this] { SgLlistat->moveToColumn(2); };
    SgLlistat->hooks.leavingRow = [this](int) {
        m_editing.forgetRenames();
        return true;
    };
    const auto toName = [this](int, int column) {
        if (column == 1)
            SgLlistat->moveToColumn(2);
    };
    SgLlistat->hooks.clicked = toName;
    SgLlistat->hooks.doubleClicked = toName;
    // Return and Enter are claimed without any action while no cell is being edited; during
    // editing they are left to the grid.
    SgLlistat->hooks.keyPressed = [this](const QKeyEvent& key) {
        return !SgLlistat->isEditing() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
    };
    // The style of column 1 is looked up by the text of column 3, so the two positions must be
    // kept in step with the column list.
    SgLlistat->hooks.style = [this](int row, int column) {
        return column == 1 ? m_flags.styleOf(SgLlistat->value(row, 3).toText()) : ui::CellStyle();
    };
    reload();
    SgLlistat->moveToColumn(2);
    resize(ui::pixelsFromTwips(6600), ui::pixelsFromTwips(6000));
}

QWidget* Territorial::makeHeader() {
    // The panel and its parts get no parent here; Qt gives them one once their layouts belong to a
    // widget, and the window then owns them.
    auto* panel = new QWidget;
    panel->setObjectName("PnBar");
    auto* ImTer = new QLabel;
    ImTer->setObjectName("ImTer");
    ImTer->setFixedSize(48, 32);
    // Stretches a picture of whatever size to the fixed 48 by 32, without keeping its proportions.
    ImTer->setScaledContents(true);
    // The parent's abbreviation is typed data: it is only looked up among the flags' names.
    ImTer->setPixmap(QPixmap::fromImage(m_pictures.federationFlag(m_abre)));
    QLabel* LbSig = ui::makeLabel("LbSig", m_abre);
    QLabel* LbTer = ui::makeLabel("LbTer", m_Federacio);
    QFont large = LbTer->font();
    large.setPointSizeF(14.25);
    LbSig->setFont(large);
    LbTer->setFont(large);

    TbEntrena->addButton(1, ui::icon("document-new"), text(NewFeminine) + ' ' + text(Federation),
                         [this] { add(); });
    // A deletion drops what is being typed rather than check it.
    connect(TbEntrena->addButton(2, ui::icon("edit-cut"),
                                 withoutAccessKey(text(DeleteButton)) + ' ' + text(Federation)),
            &QAction::triggered, this, &Territorial::remove);
    TbEntrena->addButton(4, ui::icon("document-print"), {}, [this] { print(); });
    TbEntrena->addButton(6, ui::icon("go-previous"), text(ExitCommand), [this] { close(); });

    auto* row = new QHBoxLayout;
    row->addWidget(ImTer);
    row->addWidget(LbSig);
    row->addWidget(LbTer, 1);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins({});
    column->addLayout(row);
    auto* line = new QFrame;
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    column->addWidget(TbEntrena);
    return panel;
}

void Territorial::reload() {
    Rows rows;
    station().attempt([&] { rows = readTerritorials(station().general(), m_abre); });
    SgLlistat->load(rows);
}

void Territorial::add() {
    if (!SgLlistat->commitRow())
        return;
    SgLlistat->setFocus();
    SgLlistat->moveToNewRow(2);
    // Set after the move, because setCell works on the current row, which must already be the new
    // one.
    SgLlistat->setCell(0, true);
}

void Territorial::remove() {
    SgLlistat->setFocus();
    // While something typed is pending, the button only undoes it: the open cell during editing,
    // otherwise the whole row. A stored record is deleted only by a later press.
    if (SgLlistat->isRowChanged()) {
        SgLlistat->isEditing() ? SgLlistat->cancelCell() : SgLlistat->cancelRow();
        SgLlistat->moveToColumn(2);
        return;
    }
    // A refused deletion leaves the user on the name, as a done one does.
    if (!SgLlistat->deleteSelection())
        SgLlistat->moveToColumn(2);
}

void Territorial::print() {
    if (!SgLlistat->commitRow())
        return;
    // Keys are passed on, since row numbers mean nothing outside this grid. With no row selected
    // the list stays empty.
    std::vector<RowKey> chosen;
    for (const int row : SgLlistat->selectedRows())
        chosen.push_back(SgLlistat->key(row));
    // The printout is titled as the list of federations that this window was opened from.
    emit printRequested(printableTerritorials(m_abre,
                                              windowCaption(ListKind::Federacions, station().state().Idioma),
                                              std::move(chosen), SgLlistat->recordCount()));
}

bool Territorial::mayClose() {
    return SgLlistat->commitRow();
}

} // namespace brivol::lists
