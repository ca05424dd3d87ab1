#include "scoreboard/list_layout_editing.h"

#include "scoreboard/placement.h"

namespace brivol::scoreboard {
namespace {

constexpr auto liveSet = "(Brivol)";
/// The rows of `SgLlistat`; the free text is the last of them.
constexpr int headingRows = 7, lineRow = 4, freeTextRow = 6;
constexpr int bodyRow = 7, bodySizeRow = 8, fedRow = 9, flagsRow = 10;

const char* const teamPercents[] = {lists::RanE, lists::NomE, lists::TotE};
const char* const individualPercents[] = {lists::RanI, lists::NomI, lists::EquI, lists::TotI};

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

void addSize(ListFormatRow& body, const LayoutRow& Llistat2) {
    body.Height = Llistat2.Left;
    body.Width = Llistat2.Top;
    body.File = Llistat2.Tamany;
}

ListFormatRow tickOf(const LayoutRow& row, const char* key) {
    return {.key = row.NomObjecte.isEmpty() ? QString(key) : row.NomObjecte,
            .Visible = row.Visible.value_or(false)};
}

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

/// A heading row as the score pane's rows are written.
Fields headingFields(const LayoutRow& row, int position, const QString& freeText) {
    Fields fields{{"Left", number(row.Left)},           {"Top", number(row.Top)},
                  {"Tamany", number(row.Tamany)},       {"Llarg", Value(row.Llarg)},
                  {"Bold", row.Bold.value_or(false)},   {"Italic", row.Italic.value_or(false)},
                  {"Under", row.Under.value_or(false)}, {"Visible", row.Visible.value_or(false)},
                  {"CFons", Value(row.CFons)},          {"CFont", Value(row.CFont)}};
    // The logo has no face; an empty cell keeps the stored one.
    if (position != 0 && row.Font && !row.Font->isEmpty())
        fields.push_back({"Font", *row.Font});
    if (position == freeTextRow)
        fields.push_back({"NomObjecte", freeText});
    return fields;
}

} // namespace

std::vector<const char*> ListLayoutForm::percentKeys() const {
    if (teams)
        return {std::begin(teamPercents), std::end(teamPercents)};
    return {std::begin(individualPercents), std::end(individualPercents)};
}

ListFormatRow* ListLayoutForm::formatRow(const QString& key) {
    const auto found = std::ranges::find(SgLlistat2, key, &ListFormatRow::key);
    return found == SgLlistat2.end() ? nullptr : &*found;
}

void fillListForm(ListLayoutForm& form, const LayoutRows& rows) {
    if (rows.empty())
        return;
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
                form.TxPrede = row.NomObjecte.isEmpty() ? QString(defaultFreeText) : row.NomObjecte;
        } else if (position == bodyRow) {
            form.SgLlistat2.push_back(bodyOf(row));
        } else if (position == bodySizeRow) {
            if (!form.SgLlistat2.empty())
                addSize(form.SgLlistat2.front(), row);
        } else if (position == fedRow) {
            if (!form.teams)
                form.SgLlistat2.push_back(tickOf(row, lists::Fed));
        } else if (position == flagsRow) {
            form.SgLlistat2.push_back(flagsOf(row));
        } else {
            const auto box = std::ranges::find(keys, row.NomObjecte);
            if (box != keys.end())
                form.TxPercent.at(box - keys.begin()) = QString::number(row.Left.value_or(0));
        }
    }
}

void putBuiltInList(ListLayoutForm& form, Ratio ratio) {
    const LayoutRows builtIn = builtInLayout(LayoutTable::Llistats, ratio);
    const auto row = [&](const QString& key) -> const LayoutRow& {
        return *std::ranges::find(builtIn, key, &LayoutRow::NomObjecte);
    };
    for (int position = 0; position < int(form.SgLlistat.size()) && position < headingRows; ++position) {
        LayoutRow values = builtIn.at(position);
        values.NomObjecte = form.SgLlistat[position].NomObjecte;
        form.SgLlistat[position] = values;
        if (position == lineRow)
            form.SpCFontLl = values.CFons;
    }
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

void saveListLayout(Database& store, ListLayoutForm& form) {
    if (form.TxPrede.isEmpty())
        form.TxPrede = defaultFreeText;
    const auto cell = [&](const char* key) {
        const ListFormatRow* row = form.formatRow(key);
        return row ? std::optional(*row) : std::nullopt;
    };
    const std::optional<ListFormatRow> body = cell(lists::Llistat), fed = cell(lists::Fed),
                                       flags = cell(lists::Flags);
    // Flags stand beside the initials: without them, none.
    const bool initials = !fed || fed->Visible;
    const std::vector<const char*> keys = form.percentKeys();

    Transaction write(store);
    const Rows rows = store.query("SELECT * FROM Llistats WHERE NomRecurs = ? ORDER BY RowKey", {liveSet});
    for (int position = 0; position < int(rows.size()); ++position) {
        const Row& row = rows[position];
        const QString key = row.valueOrNull("NomObjecte").toText();
        Fields fields;
        if (position < headingRows) {
            if (position < int(form.SgLlistat.size()))
                fields = headingFields(form.SgLlistat[position], position, form.TxPrede);
        } else if (key == lists::Llistat && body) {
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
            fields = {{"Left", number(flags->Height)},
                      {"Top", number(flags->Width)},
                      {"Visible", flags->Visible && initials}};
        } else if (const auto box = std::ranges::find(keys, key); box != keys.end()) {
            fields = {{"Left", form.TxPercent.at(box - keys.begin()).toInt()}};
        }
        if (!fields.empty())
            store.update("Llistats", row.key(), fields);
    }
    write.commit();
}

ListSettings readListSettings(const Settings& settings) {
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

std::vector<int> pagingChoices(int stored) {
    std::vector<int> choices;
    for (int seconds = 1; seconds <= 10; ++seconds)
        choices.push_back(seconds);
    for (int seconds = 15; seconds <= 60; seconds += 5)
        choices.push_back(seconds);
    if (stored >= 1 && !std::ranges::binary_search(choices, stored)) {
        choices.push_back(stored);
        std::ranges::sort(choices);
    }
    return choices;
}

} // namespace brivol::scoreboard
