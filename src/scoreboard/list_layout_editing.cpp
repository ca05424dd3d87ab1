/*
 * Carries the list pane's rows of `Llistats` between the store, an editable form and the built-in
 * layouts. Filling splits the rows by their position into two grids, a text, a colour and the
 * width boxes. The built-in values are then laid over whatever rows the form already has, so a
 * form is filled first. Saving writes the first seven rows by position again but finds the later
 * ones by key, and the keys that filling put into `SgLlistat2` are what lead it back to the cells.
 */
#include "scoreboard/list_layout_editing.h"

#include "scoreboard/layout_editing.h"
#include "scoreboard/placement.h"

namespace brivol::scoreboard {
namespace {

/// The rows of `SgLlistat`; the free text is the last of them.
constexpr int headingRows = 7, lineRow = 4, freeTextRow = 6;
// These positions count only while filling; the save looks the same rows up by key. Whatever comes
// after position 10 is taken as a possible width row.
constexpr int bodyRow = 7, bodySizeRow = 8, fedRow = 9, flagsRow = 10;

// The order is that of the boxes in `TxPercent`, so the same box serves another column in each
// kind of list: box 2 is `TotE` for teams and `EquI` for individuals.
const char* const teamPercents[] = {lists::RanE, lists::NomE, lists::TotE};
const char* const individualPercents[] = {lists::RanI, lists::NomI, lists::EquI, lists::TotI};

// Height, Width and File stay empty here, as they come from the next store row through `addSize`.
// An unnamed row gets the standard key, without which `formatRow` would not find it.
ListFormatRow bodyOf(const LayoutRow& Llistat) {
    return {.key = Llistat.NomObjecte.isEmpty() ? QString(lists::Llistat) : Llistat.NomObjecte,
            .Left = Llistat.Left,
            .Top = Llistat.Top,
            .Size = Llistat.Tamany,
            .Bold = Llistat.Bold.value_or(false),
            .Font = Llistat.Font,
            .Visible = Llistat.Visible.value_or(false),
            .CFont = Llistat.CFont};
}

// The second body row keeps sizes in columns named for positions: a Left of 300 is a height of
// 300. `saveListLayout` has to make the same swap in reverse.
void addSize(ListFormatRow& body, const LayoutRow& Llistat2) {
    body.Height = Llistat2.Left;
    body.Width = Llistat2.Top;
    body.File = Llistat2.Tamany;
}

// A tick that is missing from the store counts as off.
ListFormatRow tickOf(const LayoutRow& row, const char* key) {
    return {.key = row.NomObjecte.isEmpty() ? QString(key) : row.NomObjecte,
            .Visible = row.Visible.value_or(false)};
}

// As in `addSize`, Left holds the height and Top the width.
ListFormatRow flagsOf(const LayoutRow& row) {
    ListFormatRow flags = tickOf(row, lists::Flags);
    flags.Height = row.Left;
    flags.Width = row.Top;
    return flags;
}

/// A number cell as stored: an empty one is 0.
Value number(const std::optional<int>& cell) {
    return cell.value_or(0);
}

} // namespace

// Gives three or four keys. Loops over the boxes are bounded by this list, so a form for teams
// leaves the fourth box untouched.
std::vector<const char*> ListLayoutForm::percentKeys() const {
    if (teams)
        return {std::begin(teamPercents), std::end(teamPercents)};
    return {std::begin(individualPercents), std::end(individualPercents)};
}

// The pointer leads into `SgLlistat2` itself, so changes through it reach the form; it holds only
// until rows are added to or removed from that vector.
ListFormatRow* ListLayoutForm::formatRow(const QString& key) {
    const auto found = std::ranges::find(SgLlistat2, key, &ListFormatRow::key);
    return found == SgLlistat2.end() ? nullptr : &*found;
}

void fillListForm(ListLayoutForm& form, const LayoutRows& rows) {
    if (rows.empty())
        return;
    // Only the grids are emptied, because their rows are appended below; the other members are
    // overwritten when their row turns up.
    form.SgLlistat.clear();
    form.SgLlistat2.clear();
    const std::vector<const char*> keys = form.percentKeys();
    for (int position = 0; position < int(rows.size()); ++position) {
        const LayoutRow& row = rows[position];
        if (position < headingRows) {
            form.SgLlistat.push_back(row);
            if (position == lineRow)
                form.SpCFontLl = row.CFons;
            if (position == freeTextRow)
                form.TxPrede = row.NomObjecte.isEmpty() ? freeTextName(0) : row.NomObjecte;
        } else if (position == bodyRow) {
            form.SgLlistat2.push_back(bodyOf(row));
        } else if (position == bodySizeRow) {
            // Positions run upwards, so the front row is the body that the step before has added.
            if (!form.SgLlistat2.empty())
                addSize(form.SgLlistat2.front(), row);
        } else if (position == fedRow) {
            // With no "Fed" row in a list of teams, the save finds no such cell and leaves the
            // stored row alone.
            if (!form.teams)
                form.SgLlistat2.push_back(tickOf(row, lists::Fed));
        } else if (position == flagsRow) {
            form.SgLlistat2.push_back(flagsOf(row));
        } else {
            // The width rows of the other kind of list are not among the keys and are passed over.
            const auto box = std::ranges::find(keys, row.NomObjecte);
            if (box != keys.end())
                form.TxPercent.at(box - keys.begin()) = QString::number(row.Left.value_or(0));
        }
    }
}

void putBuiltInList(ListLayoutForm& form, Ratio ratio) {
    const LayoutRows builtIn = builtInLayout(LayoutTable::Llistats, ratio);
    // The key has to name a built-in row, as the search result is dereferenced directly. The
    // explicit return type makes this a reference into `builtIn` instead of a copy.
    const auto row = [&](const QString& key) -> const LayoutRow& {
        return *std::ranges::find(builtIn, key, &LayoutRow::NomObjecte);
    };
    form.SgLlistat = withDefaults(LayoutTable::Llistats, std::move(form.SgLlistat), ratio);
    // The list's free text takes every value of the built-in layout but its text.
    if (int(form.SgLlistat.size()) > freeTextRow) {
        LayoutRow& freeText = form.SgLlistat[freeTextRow];
        // The text is set aside first, because the next assignment replaces the whole row.
        const QString text = freeText.NomObjecte;
        freeText = builtIn.at(freeTextRow);
        freeText.NomObjecte = text;
    }
    form.SpCFontLl = builtIn.at(lineRow).CFons;
    if (ListFormatRow* body = form.formatRow(lists::Llistat)) {
        const LayoutRow& Llistat = row(lists::Llistat);
        body->Left = Llistat.Left;
        body->Top = Llistat.Top;
        body->Size = Llistat.Tamany;
        body->Bold = Llistat.Bold.value_or(false);
        body->Font = Llistat.Font;
        body->CFont = Llistat.CFont;
        addSize(*body, row(lists::Llistat2));
    }
    // A list of teams has no such row, and the null result skips the step.
    if (ListFormatRow* fed = form.formatRow(lists::Fed))
        fed->Visible = true;
    if (ListFormatRow* flags = form.formatRow(lists::Flags)) {
        const LayoutRow& Flags = row(lists::Flags);
        flags->Height = Flags.Left;
        flags->Width = Flags.Top;
        flags->Visible = true;
    }
    const std::vector<const char*> keys = form.percentKeys();
    for (std::size_t box = 0; box < keys.size(); ++box)
        form.TxPercent.at(box) = QString::number(row(keys[box]).Left.value_or(0));
}

LayoutRows saveListLayout(Database& store, ListLayoutForm& form) {
    if (form.TxPrede.isEmpty())
        form.TxPrede = freeTextName(0);
    // Gives a copy of the grid row, or nothing when the form lacks it; in the second case the
    // matching branch below is not taken and the stored row stays as it is.
    const auto cell = [&](const char* key) {
        const ListFormatRow* row = form.formatRow(key);
        return row ? std::optional(*row) : std::nullopt;
    };
    const std::optional<ListFormatRow> body = cell(lists::Llistat), fed = cell(lists::Fed),
                                       flags = cell(lists::Flags);
    // Flags stand beside the initials: without them, none.
    const bool initials = !fed || fed->Visible;
    const std::vector<const char*> keys = form.percentKeys();

    // The headings by their place, as the other panes' rows.
    LayoutRows headings(form.SgLlistat.begin(),
                        form.SgLlistat.begin() + std::min<qsizetype>(form.SgLlistat.size(), headingRows));
    // The text box decides the free text; the name still held in the grid row may be the old one.
    if (int(headings.size()) > freeTextRow)
        headings[freeTextRow].NomObjecte = form.TxPrede;

    // The heading rows, the later rows and the final reading share this transaction, so a failure
    // at any of them leaves the store unchanged.
    Transaction write(store);
    storeRows(store, LayoutTable::Llistats, headings);
    const Rows rows = liveRows(store, LayoutTable::Llistats);
    // Starting after the headings matters for more than speed: the free text is kept in
    // `NomObjecte` too, and one that reads "Flags" would otherwise be taken for the flags row.
    for (int position = headingRows; position < int(rows.size()); ++position) {
        const Row& row = rows[position];
        const QString key = row.valueOrNull("NomObjecte").toText();
        Fields fields;
        if (key == lists::Llistat && body) {
            fields = {{"Left", number(body->Left)},
                      {"Top", number(body->Top)},
                      {"Tamany", number(body->Size)},
                      {"Bold", body->Bold},
                      {"Font", Value(body->Font)},
                      {"CFont", Value(body->CFont)},
                      {"Visible", true}};
        } else if (key == lists::Llistat2 && body) {
            fields = {{"Left", number(body->Height)},
                      {"Top", number(body->Width)},
                      {"Tamany", number(body->File)},
                      {"Visible", true}};
        } else if (key == lists::Fed && fed) {
            fields = {{"Visible", fed->Visible}};
        } else if (key == lists::Flags && flags) {
            // Flags that are ticked while "Fed" is unticked are stored as hidden. A form without a
            // "Fed" row counts as showing the initials, so there the flags' own tick decides.
            fields = {{"Left", number(flags->Height)},
                      {"Top", number(flags->Width)},
                      {"Visible", flags->Visible && initials}};
        } else if (const auto box = std::ranges::find(keys, key); box != keys.end()) {
            // `toInt` gives 0 for text that is no whole number, so an empty box or "12.5" is
            // stored as 0.
            fields = {{"Left", form.TxPercent.at(box - keys.begin()).toInt()}};
        }
        // Rows that no branch claimed, such as the widths of the other kind of list, have no
        // fields and are not written.
        if (!fields.empty())
            store.update("Llistats", row.key(), fields);
    }
    LayoutRows stored;
    for (const Row& row : liveRows(store, LayoutTable::Llistats))
        stored.push_back(LayoutRow::fromRow(row));
    // Committing comes after the rows are read back, so that a failed reading also undoes the
    // writes.
    write.commit();
    return stored;
}

ListSettings readListSettings(const Settings& settings) {
    // A stored interval below 1 is replaced as well: 0 reads as 15, and 1 stays 1.
    const int paging = settings.number("Pantalla/IntervalAuto", 15);
    return {.TxPan = paging >= 1 ? paging : 15,
            .ChSiCat = settings.flag("Pantalla/SiPassarCate", false),
            .ChCentrar = settings.flag("Pantalla/CentrarElements", true)};
}

void writeListSettings(Settings& settings, const ListSettings& values) {
    settings.set("Pantalla/IntervalAuto", values.TxPan);
    settings.set("Pantalla/SiPassarCate", values.ChSiCat ? "1" : "0");
    settings.set("Pantalla/CentrarElements", values.ChCentrar ? "1" : "0");
}

} // namespace brivol::scoreboard
