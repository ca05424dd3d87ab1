#include "scoreboard/placement.h"

namespace brivol::scoreboard {
namespace {

struct FreeTexts {
    int first;
    int count;
};

FreeTexts freeTextsOf(LayoutTable table) {
    switch (table) {
    case LayoutTable::Notes: return {19, 4};
    case LayoutTable::Llistats: return {6, 1};
    case LayoutTable::Crono: return {3, 1};
    }
    return {0, 0};
}

const std::vector<const char*>& keysOf(LayoutTable table) {
    using namespace std::string_view_literals;
    static const std::vector<const char*> score{
        notes::Aparell, notes::Nom,    notes::Equip,     notes::Banderes, notes::AparellC,
        notes::NomC,    notes::EquipC, notes::BanderesC, notes::Linia,    notes::NP,
        notes::Dnotes,  notes::Elem,   notes::Penal,     notes::NF,       notes::Ranq,
        notes::Nsalt,   notes::Go,     notes::Time1,     notes::Time2};
    static const std::vector<const char*> list{
        lists::Aparell, lists::Sub,      lists::Rot,  lists::Cate,  lists::Linia, lists::Compe,
        lists::Llistat, lists::Llistat2, lists::Fed,  lists::Flags, lists::RanE,  lists::NomE,
        lists::TotE,    lists::RanI,     lists::NomI, lists::EquI,  lists::TotI};
    static const std::vector<const char*> clockKeys{clock::Aparell, clock::Crono, clock::Linia};
    switch (table) {
    case LayoutTable::Notes: return score;
    case LayoutTable::Llistats: return list;
    case LayoutTable::Crono: return clockKeys;
    }
    return clockKeys;
}

} // namespace

const LayoutRow& PaneLayout::operator[](const QString& key) const {
    static const LayoutRow nothing;
    const auto found = elements.find(key);
    return found == elements.end() ? nothing : found->second;
}

bool PaneLayout::isVisible(const QString& key, bool fallback) const {
    return (*this)[key].Visible.value_or(fallback);
}

PaneLayout emptyLayout(LayoutTable table) {
    PaneLayout layout;
    layout.freeTexts.resize(freeTextsOf(table).count);
    return layout;
}

PaneLayout designedLayout(LayoutTable table) {
    PaneLayout layout = emptyLayout(table);
    applyLayout(table, builtInLayout(table), layout);
    return layout;
}

void applyLayout(LayoutTable table, const LayoutRows& rows, PaneLayout& layout) {
    const FreeTexts free = freeTextsOf(table);
    layout.freeTexts.resize(free.count);
    const std::vector<const char*>& keys = keysOf(table);
    for (int position = 0; position < int(rows.size()); ++position) {
        const LayoutRow& row = rows[position];
        if (position >= free.first && position < free.first + free.count) {
            // A free text is known by its place, whatever it reads; one without a text is not applied.
            if (row.NomObjecte.trimmed().isEmpty())
                continue;
            std::optional<LayoutRow>& kept = layout.freeTexts[position - free.first];
            if (!kept)
                kept = row;
            else
                kept->mergeFrom(row);
            kept->NomObjecte = row.NomObjecte;
            continue;
        }
        const auto key = std::ranges::find_if(keys, [&](const char* each) { return row.NomObjecte == each; });
        if (key == keys.end())
            continue;
        LayoutRow& element = layout.elements[*key];
        element.mergeFrom(row);
        // A line without an end runs the pane's whole width: that is what an empty end says, and it replaces
        // the end read before.
        if (row.NomObjecte == notes::Linia)
            element.Llarg = row.Llarg;
        // The list and the competition's title are written in Arial when their row names no face, as the
        // editor stores an emptied face of theirs.
        if (table == LayoutTable::Llistats &&
            (row.NomObjecte == lists::Llistat || row.NomObjecte == lists::Compe))
            element.Font = row.Font.value_or("Arial");
    }
}

ListFit fitList(const LayoutRow& Llistat2, const ListBox& box) {
    const int wanted = pixels(Llistat2.Left.value_or(9000));
    int height = std::max(1, box.top + wanted > box.paneHeight ? box.paneHeight - box.top : wanted);
    const int width =
        box.centred ? box.paneWidth - box.left - pixels(1500) : pixels(Llistat2.Top.value_or(0));
    int rows = std::max(1, Llistat2.Tamany.value_or(1));
    const auto rowHeightFor = [&](int count) { return std::max(box.minRowHeight, height / count); };
    int rowHeight = rowHeightFor(rows);
    // Rows that the font makes taller than their share grow the list down to the pane's bottom, and only
    // past it do they drop.
    while (rows > 1 && rows * rowHeight > height && rows * rowHeight + box.top > box.paneHeight) {
        --rows;
        rowHeight = rowHeightFor(rows);
    }
    height = rows * rowHeight;
    return {height, std::max(1, width), rowHeight, rows};
}

} // namespace brivol::scoreboard
