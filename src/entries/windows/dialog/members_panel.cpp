/*
 * A grid takes the members of a group, and only changedMembers() hands them back, by comparison
 * with the list that load() was given. Enter leads through a row and on to a new one, and a code
 * fills in the name and the category. A row counts as a member by its name, so those without one
 * are dropped. Cells have to be committed before they are read, which is why the methods begin by
 * committing.
 */
#include "entries/windows/dialog/members_panel.h"

#include "common/text.h"
#include "entries/delete_question.h"
#include "entries/entry_editor.h"
#include "ui/icons.h"
#include "ui/keys.h"
#include "ui/tool_bar.h"

#include <QHeaderView>

namespace brivol::entries {
namespace {

// The order is that of setColumns() and of the cells in load(); all three have to change together.
enum Column { Code, Name, Category };

constexpr int rowsShown = 7;

} // namespace

MembersPanel::MembersPanel(Workstation& station)
    : m_station(station), m_SgConju(new ui::Grid(station.prompts(), station.locale())) {
    setObjectName("PnBar");
    m_SgConju->setObjectName("SgConju");
    m_SgConju->setColumns(
        {{.caption = station.text(Text::Code), .kind = ui::CellKind::Integer, .width = 70, .maxLength = 9},
         {.caption = station.text(Text::Gymnast), .width = 230, .maxLength = 255},
         {.caption = station.text(Text::Category), .width = 93, .maxLength = 255}});
    m_SgConju->setMode(ui::GridMode::EditAndAdd);
    m_SgConju->horizontalHeader()->setStretchLastSection(true);
    m_SgConju->setMinimumHeight((rowsShown + 1) * m_SgConju->uniformRowHeight());

    ui::GridHooks& hooks = m_SgConju->hooks;
    hooks.keyPressed = [this](const QKeyEvent& key) { return onKey(key); };
    // Leaving a new row without a name discards it, and the user may move on.
    hooks.storeRow = [this](const ui::RowChange& change) {
        if (change.isNew && !hasName())
            m_SgConju->cancelRow();
        return true;
    };
    // The answer decides whether the rows go. The question gets their number and the name in the
    // first of them.
    hooks.deleteRows = [this](const std::vector<ui::GridRow>& rows) {
        m_SgConju->setSelectedRows({});
        return DeleteQuestion::ofGymnasts(m_station).confirm(m_station, rows.size(),
                                                             rows.front()[Name].toText());
    };

    auto* bar = new ui::ToolBar("TbGrup");
    bar->addButton(1, ui::icon("list-add"), station.text(Text::AddButton), [this] { addMember(); });
    bar->addButton(2, ui::icon("edit-delete"), station.text(Text::DeleteGymnastCommand),
                   [this] { deleteMembers(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_SgConju);
    setFocusProxy(m_SgConju);
}

// The list is kept as the baseline, and each row carries its member's key, so that
// changedMembers() can build comparable members from the grid.
void MembersPanel::load(std::vector<Member> members) {
    m_loaded = std::move(members);
    std::vector<ui::GridRow> rows;
    for (const Member& member : m_loaded)
        rows.push_back({member.key, {member.Licencia, member.Nom, member.Categoria}});
    m_SgConju->load(std::move(rows));
    m_SgConju->moveToColumn(Code);
}

// The row still being typed is committed first, or it would be missed. Deleting every member gives
// an empty list, which is a change to store, whereas no value at all means nothing to store.
std::optional<std::vector<Member>> MembersPanel::changedMembers() {
    m_SgConju->commitRow();
    std::vector<Member> members;
    for (const ui::GridRow& row : m_SgConju->records()) {
        if (!row[Name].toText().trimmed().isEmpty())
            members.push_back(
                {row.key, row[Code].toOptionalInt(), row[Name].toText(), row[Category].toText()});
    }
    return members == m_loaded ? std::nullopt : std::optional(members);
}

// Returns true for a key dealt with here; with false the grid handles it, as for Enter in the
// name's column.
bool MembersPanel::onKey(const QKeyEvent& key) {
    const int column = m_SgConju->currentColumn();
    // Tab would otherwise never get past the blank row.
    if (key.key() == Qt::Key_Tab && m_SgConju->isOnNewRow() && !m_SgConju->isRowChanged())
        return focusNextChild();
    if (!ui::isEnter(key) || column == Name || !m_SgConju->commitCell())
        return false;
    if (column == Code)
        fillFromCode();
    // A complete row leads on to the next member. One without a name leads back to the name
    // instead.
    if (column == Category && hasName())
        addMember();
    else
        m_SgConju->moveToColumn(Name);
    return true;
}

// An empty or unknown code leaves the other cells as they are, so a member can still be typed by
// hand.
void MembersPanel::fillFromCode() {
    const std::optional<int> code = m_SgConju->cell(Code).toOptionalInt();
    m_station.attempt([&] {
        if (const std::optional<Row> gymnast =
                code ? gymnastWithCode(m_station.general(), *code) : std::nullopt) {
            m_SgConju->setCell(Name, (*gymnast)["Gimnasta"]);
            m_SgConju->setCell(Category, (*gymnast)["Categoria"]);
        }
    });
}

void MembersPanel::addMember() {
    m_SgConju->setFocus();
    // Committed first, so that hasName() sees a name still in the editor.
    m_SgConju->commitCell();
    // A row without a name is used again, which keeps blank rows from piling up.
    if (hasName())
        m_SgConju->moveToNewRow(Code);
    else
        m_SgConju->moveToColumn(Code);
}

void MembersPanel::deleteMembers() {
    m_SgConju->setFocus();
    m_SgConju->commitCell();
    // Only a named row is worth committing before the deletion; a nameless new one would be
    // discarded by storeRow.
    if (hasName())
        m_SgConju->commitRow();
    m_SgConju->deleteSelection();
    m_SgConju->moveToColumn(Code);
}

bool MembersPanel::hasName() const {
    return !m_SgConju->cell(Name).isEmpty();
}

} // namespace brivol::entries
