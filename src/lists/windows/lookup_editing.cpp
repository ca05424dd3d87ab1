/*
 * Builds the grid columns of a list and carries the edits of a lookup list into the general
 * database. A changed name or abbreviation goes through checkCell(), which asks about the rows
 * that use the old value and keeps the accepted rename in m_renames. storeRow() later writes the
 * row and those renames together, and clears them once that succeeds. Deleting runs apart from
 * this: deleteRows() asks first and writes afterwards. edit() must name the list before any of
 * them, since m_kind decides which table, columns and rules apply.
 */
#include "lists/windows/lookup_editing.h"

#include "common/text.h"
#include "masterdata/category_values.h"
#include "masterdata/windows/category_values_window.h"
#include "ui/units.h"

namespace brivol::lists {

using enum Text;

namespace {

// A Button column is a Text cell here; gridColumnsOf() adds its button separately.
ui::CellKind cellKindOf(ColumnLook look) {
    switch (look) {
    case ColumnLook::Check: return ui::CellKind::Check;
    case ColumnLook::Date: return ui::CellKind::Date;
    default: return ui::CellKind::Text;
    }
}

} // namespace

// The test goes by the field's name and heeds case: "D1" passes, while "D" alone, "DNI",
// "Dataneix" and names starting with "Des" do not.
bool isDScore(const QString& field) {
    return field.size() > 1 && field.startsWith('D') && !field.startsWith("Des") && field != "DNI" &&
           field != "Dataneix";
}

std::vector<ui::GridColumn> gridColumnsOf(ListKind kind, Language language) {
    std::vector<ui::GridColumn> columns;
    for (const ColumnLayout& layout : columnsOf(kind)) {
        // A record list is read-only whatever its layout says, and a layout without a maximum
        // length gets 255.
        ui::GridColumn column{.field = layout.field,
                              .caption = layout.caption.in(language),
                              .kind = cellKindOf(layout.look),
                              .width = ui::pixelsFromTwips(layout.twips),
                              .alignment = layout.centred ? Qt::AlignCenter : Qt::AlignLeft,
                              .editable = layout.editable && !isRecordList(kind),
                              .maxLength = layout.maxLength > 0 ? layout.maxLength : 255};
        // The D score filter comes first, so such a field never gets the other one. Elsewhere a
        // typed apostrophe becomes a null character, except in the federations, which have no
        // filter for it.
        if (isDScore(layout.field))
            column.filter = masterdata::dScoreFilter;
        else if (kind != ListKind::Federacions)
            column.filter = [](QChar typed, const QString&) { return typed == u'\'' ? QChar() : typed; };
        if (layout.look == ColumnLook::Button)
            column.button = [] {};
        columns.push_back(std::move(column));
    }
    return columns;
}

// Renames left from the previous list would be compared with the wrong columns, so they go.
void LookupEditing::edit(ListKind kind, bool territorial) {
    m_kind = kind;
    m_territorial = territorial;
    m_renames.clear();
}

ui::CellStyle FlagCells::styleOf(const QString& abre) {
    const QString upper = abre.toUpper();
    if (upper.isEmpty())
        return {};
    // The key is in capitals, so "cat" and "CAT" share one entry. An abbreviation without a flag
    // is kept too, as an empty icon, and is not looked up again.
    auto flag = m_flags.constFind(upper);
    if (flag == m_flags.cend())
        flag = m_flags.insert(upper, QIcon(QPixmap::fromImage(m_find(upper))));
    return {.picture = *flag};
}

bool LookupEditing::checkCell(int column, const brivol::Value& old) {
    const QString field = fieldOf(column);
    const QString now = m_grid.cell(column).toText();
    const bool isName = field == nameFieldOf(m_kind);
    const bool isAbbreviation = m_kind == ListKind::Federacions && field == "abre";
    if (!isName && !isAbbreviation)
        return true;
    if (isAbbreviation) {
        bool taken = false;
        if (!station().attempt([&] {
                taken = abbreviationTaken(station().general(), now,
                                          m_grid.cell(columnOf("Federacio")).toText(), m_grid.currentKey());
            }))
            return false;
        if (taken) {
            station().prompts().show(
                {text(ListingControlTitle), abbreviationTakenMessage(language(), now), Severity::Critical});
            return false;
        }
    }
    const Rename rename{m_kind, isName ? LookupField::Name : LookupField::Abreviatura, old.toText(), now};
    // Nothing can refer to a row that is not stored yet, so a new row needs no question and no
    // rename.
    if (!rename.isRename() || m_grid.isOnNewRow())
        return true;
    Users users;
    if (!station().attempt([&] { users = usersOfRename(station().general(), rename); }))
        return false;
    if (const QString question = renameQuestion(language(), rename, users); !question.isEmpty()) {
        const Answer answer = station().prompts().show(
            {text(ListingControlTitle), question, Severity::Warning, Buttons::OkCancel});
        // Cancelling puts the old value back, and the check then passes because the cell is valid
        // again.
        if (answer != Answer::Ok) {
            m_grid.setCell(column, old);
            return true;
        }
    }
    // Two edits of one cell are one rename, from what is stored.
    const auto earlier = std::ranges::find(m_renames, rename.field, &Rename::field);
    // After "A" to "B" and then "B" to "C", the entry keeps old "A" and takes now "C". storeRow()
    // finds it by comparing with the stored "A", which a second entry from "B" would not match.
    if (earlier != m_renames.end())
        earlier->now = now;
    else
        m_renames.push_back(rename);
    return true;
}

bool LookupEditing::storeRow(ui::RowChange& change) {
    const QString table = tableOf(m_kind);
    const int nameColumn = columnOf(nameFieldOf(m_kind));
    const QString name = change.after[nameColumn].toText();
    // Names carry no unique index, since two computers' collations may differ.
    if (m_kind == ListKind::CategoriesGim && (change.isNew || name != change.before[nameColumn].toText())) {
        bool taken = false;
        if (!station().attempt([&] { taken = categoryNameTaken(station().general(), name, change.key); }))
            return false;
        if (taken) {
            station().prompts().show(
                {text(ListingControlTitle), categoryTakenMessage(language(), name), Severity::Critical});
            return false;
        }
    }
    // Only what this row's change still makes of its cells: a rename accepted and then cancelled with the
    // row's other edits is not carried into the rows that refer to the old value.
    std::vector<Rename> renames;
    // The rename counts if the row still goes from its old value to its new one. With "A" to "B"
    // accepted but "A" back in the cell, change.after differs from "B" and it is left out.
    for (const Rename& rename : m_renames) {
        const int column = rename.field == LookupField::Name ? nameColumn : columnOf("abre");
        if (!change.isNew && change.before[column].toText() == rename.old &&
            change.after[column].toText() == rename.now)
            renames.push_back(rename);
    }
    // The row and its cascade share one transaction, so neither is written without the other. A
    // new row's key goes back through change.key. If update() answers false, any renames are still
    // applied and committed.
    const bool stored = station().attempt([&] {
        Database& general = station().general();
        Transaction write(general);
        if (change.isNew)
            change.key = general.insert(table, change.fields);
        else if (!general.update(table, change.key, change.fields) && renames.empty())
            return;
        for (const Rename& rename : renames)
            applyRename(general, rename);
        write.commit();
    });
    // After a failure the renames stay, so storing the row again still carries them.
    if (stored)
        m_renames.clear();
    return stored;
}

// No is the default button, and any answer but Yes counts as a refusal.
bool LookupEditing::ask(const QString& question) const {
    return station().prompts().show({text(DeleteCheckTitle), question, Severity::Warning, Buttons::YesNo,
                                     Answer::No}) == Answer::Yes;
}

bool LookupEditing::deleteRows(std::vector<ui::GridRow>& rows) {
    std::vector<Deletion> deletions;
    const int nameColumn = columnOf(nameFieldOf(m_kind));
    // deletions keeps the order of rows, and the loops below pair the two by index.
    for (const ui::GridRow& row : rows) {
        deletions.push_back({m_kind, row[nameColumn].toText(),
                             m_kind == ListKind::Federacions ? row[columnOf("abre")].toText() : QString(),
                             m_kind == ListKind::CategoriesGim && row[columnOf("Grup")].toBool(),
                             m_territorial});
    }
    // A No keeps every row; a single one is also taken out of the selection, several stay chosen.
    if (!ask(deleteConfirmation(language(), deletions))) {
        if (rows.size() == 1)
            m_grid.setSelected(m_grid.rowOf(rows.front().key), false);
        return false;
    }
    // Every question first: a No keeps every row, and nothing is written; the refused row leaves the
    // selection.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Users users;
        if (!station().attempt([&] { users = usersOfDeletion(station().general(), deletions[i]); }))
            return false;
        if (const QString question = deleteQuestion(language(), deletions[i], users);
            !question.isEmpty() && !ask(question)) {
            m_grid.setSelected(m_grid.rowOf(rows[i].key), false);
            m_grid.moveToColumn(nameColumn);
            return false;
        }
    }
    // Reached once every question has been answered with Yes. The rows go in one transaction, so a
    // failure on the last also undoes the first.
    return station().attempt([&] {
        Database& general = station().general();
        Transaction write(general);
        for (std::size_t i = 0; i < rows.size(); ++i)
            applyDeletion(general, deletions[i], rows[i].key);
        write.commit();
    });
}

// Case is ignored. The -1 for a missing field can be handed to fieldOf(), which answers an empty
// string, and cell() turns it into a null value.
int LookupEditing::columnOf(const QString& field) const {
    for (int column = 0; column < m_grid.columnCount(); ++column) {
        if (m_grid.column(column).field.compare(field, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

QString LookupEditing::fieldOf(int column) const {
    return column >= 0 && column < m_grid.columnCount() ? m_grid.column(column).field : QString();
}

brivol::Value LookupEditing::cell(int row, const QString& field) const {
    const int column = columnOf(field);
    return column < 0 ? brivol::Value() : m_grid.value(row, column);
}

} // namespace brivol::lists
