/*
 * Supplies the rows of the three layout tables, either from constants in the code or from the
 * store file. The constants become LayoutRow values through rowOf(), and builtInLayout() hands
 * them out by table and ratio; fillStore() writes the same rows into a new store through
 * fieldsOf(). In the other direction readLayout() turns stored rows into LayoutRow values with
 * fromRow(), which leaves a cell that it cannot use absent. The order of the constants matters
 * throughout, because the editor and the import check find a row by its position.
 */
#include "scoreboard/layout_store.h"

#include "data/schema.h"
#include "data/stores.h"

namespace brivol::scoreboard {
namespace {

// The lowest byte of a colour is red and the third is blue: 65535 is 0x00FFFF, full red and green,
// and 4194304 is 0x400000, blue alone.
constexpr int darkBlue = 4194304, white = 16777215, yellow = 65535;

// Reads a number whichever way the cell holds it: 36, 36.0 and " 36 " all give 36. What does not
// fit an int gives nothing instead of a wrapped value.
std::optional<int> wholeNumber(const Value& value) {
    if (const auto* number = std::get_if<qint64>(&value.storage()))
        return *number >= INT_MIN && *number <= INT_MAX ? std::optional(int(*number)) : std::nullopt;
    if (const auto* number = std::get_if<double>(&value.storage())) {
        // The range test must come before the conversion, as converting a double beyond int is
        // undefined. 36.5 fails the first test, as does NaN; infinity fails the second.
        if (*number == std::trunc(*number) && std::abs(*number) <= INT_MAX)
            return int(*number);
        return std::nullopt;
    }
    if (const auto* text = std::get_if<QString>(&value.storage())) {
        bool ok = false;
        const int number = text->trimmed().toInt(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }
    return std::nullopt;
}

// The words are tried before the numbers, so "True", "0" and -1 give true, false and true. Another
// word is no number either and gives nothing, which mergeFrom() treats as not read.
std::optional<bool> flag(const Value& value) {
    if (value.isEmpty())
        return std::nullopt;
    if (const auto* text = std::get_if<QString>(&value.storage())) {
        if (text->compare("True", Qt::CaseInsensitive) == 0)
            return true;
        if (text->compare("False", Qt::CaseInsensitive) == 0)
            return false;
    }
    const std::optional<int> number = wholeNumber(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

// Only Null counts as absent; an empty text stays a value, and mergeFrom() would take it over a
// kept one.
std::optional<QString> textOrNothing(const Value& value) {
    return value.isNull() ? std::nullopt : std::optional(value.toText());
}

// The built-in rows, as tables of values. An absent number is written Null.
struct Cells {
    // The tables below fill these members by position, so their order is fixed. A row may stop
    // early and take the defaults for the rest, as "Llistat2" does in listLayout(): visible, with
    // no font or colours.
    const char* key;
    std::optional<int> Left, Top, Tamany, Llarg;
    bool Bold = false, Italic = false;
    const char* Font = nullptr;
    bool Visible = true;
    std::optional<int> CFons, CFont;
};

// A null `Font` has to become an absent value here; made into a QString it would be an empty text,
// which is something else to mergeFrom().
LayoutRow rowOf(const Cells& cells) {
    return {.NomObjecte = cells.key,
            .Left = cells.Left,
            .Top = cells.Top,
            .Tamany = cells.Tamany,
            .Llarg = cells.Llarg,
            .Bold = cells.Bold,
            .Italic = cells.Italic,
            .Under = false,
            .Font = cells.Font ? std::optional<QString>(cells.Font) : std::nullopt,
            .CFons = cells.CFons,
            .CFont = cells.CFont,
            .Visible = cells.Visible};
}

constexpr auto narrow = "Arial Narrow";
constexpr std::nullopt_t none = std::nullopt;

/// A value of the three layouts, 4:3 / 16:9 / 16:10.
using ByRatio = std::array<std::optional<int>, 3>;

struct ScoreCells {
    const char* key;
    // One value for each ratio. A `{}` in the table makes three absent values, so that the row has
    // no `Llarg` in any ratio.
    ByRatio Left, Top, Tamany, Llarg;
    const char* Font;
    bool Visible;
    std::optional<int> CFons, CFont;
};

// clang-format off
const ScoreCells scoreCells[] = {
    {"Aparell",   {360, 360, 360},       {240, 240, 500},      {1875, 1875, 2000}, {1875, 1875, 2000}, nullptr, true, none, none},
    {"Nom",       {3060, 3060, 3060},    {270, 270, 270},      {72, 72, 90},       {},                 narrow, true, darkBlue, white},
    {"Equip",     {5000, 5000, 5500},    {1890, 1890, 2100},   {72, 72, 90},       {},                 narrow, true, darkBlue, white},
    {"Banderes",  {3060, 3060, 3060},    {2100, 2100, 2400},   {1200, 1200, 1400}, {1800, 1800, 2100}, nullptr, true, none, none},
    {"AparellC",  {360, 360, 360},       {240, 240, 240},      {1600, 1600, 1600}, {1600, 1600, 1600}, nullptr, true, none, none},
    {"NomC",      {3060, 3060, 3200},    {2000, 2000, 2000},   {72, 72, 90},       {},                 narrow, true, darkBlue, white},
    {"EquipC",    {8000, 8000, 8000},    {240, 240, 240},      {72, 72, 72},       {},                 narrow, false, darkBlue, white},
    {"BanderesC", {700, 700, 700},       {2200, 2200, 2300},   {1200, 1200, 1400}, {1800, 1800, 2100}, nullptr, true, none, none},
    {"Linia",     {0, 0, 0},             {3690, 3690, 4200},   {0, 0, 0},          {},                 nullptr, true, darkBlue, white},
    {"NP",        {4000, 4000, 4500},    {4050, 4050, 4500},   {72, 72, 90},       {},                 narrow, true, darkBlue, 16744576},
    {"Dnotes",    {4000, 4000, 4500},    {5760, 5760, 6650},   {72, 72, 90},       {},                 narrow, true, darkBlue, 33023},
    {"Elem",      {4000, 4000, 4500},    {7470, 7470, 8800},   {72, 72, 90},       {},                 narrow, true, darkBlue, 5750114},
    {"Penal",     {4000, 4000, 4500},    {9180, 9180, 10950},  {72, 72, 90},       {},                 narrow, true, darkBlue, 255},
    {"NF",        {14900, 19000, 20500}, {3510, 3300, 4000},   {200, 270, 290},    {},                 narrow, true, darkBlue, yellow},
    {"Ranq",      {14805, 18800, 20300}, {7470, 9000, 10750},  {72, 72, 90},       {},                 narrow, true, darkBlue, yellow},
    {"Nsalt",     {14805, 8000, 9000},   {9180, 9180, 10950},  {72, 72, 90},       {},                 narrow, true, darkBlue, white},
    {"Go",        {500, 500, 500},       {4200, 4200, 5000},   {2860, 2860, 2860}, {11340, 11340, 11340}, nullptr, true, none, none},
    {"Time1",     {13000, 13000, 13500}, {4000, 4000, 4800},   {140, 140, 140},    {},                 narrow, true, darkBlue, white},
    {"Time2",     {13500, 13500, 14500}, {7920, 7920, 9800},   {140, 140, 140},    {},                 narrow, true, darkBlue, white},
};

// Our own places for the free texts, which the built-in layouts leave as they find them.
const Cells scoreFreeTexts[] = {
    {"Free Text",   360,  9900, 36, none, false, false, narrow, false, darkBlue, white},
    {"Free Text 2", 360, 10500, 36, none, false, false, narrow, false, darkBlue, white},
    {"Free Text 3", 9000, 9900, 36, none, false, false, narrow, false, darkBlue, white},
    {"Free Text 4", 9000, 10500, 36, none, false, false, narrow, false, darkBlue, white},
};

// "Free Text" must stay at position 6, where firstFreeText() expects it. The other keys are
// compared with the store by place in checkLayoutTable(), so moving a row here would make it
// refuse stores filled in the earlier order.
const Cells listCells[] = {
    {"Aparell",   100,   240,  1875, 1875, false, false, nullptr, true, none, none},
    {"Sub",       10000, 1100, 24,   none, false, false, narrow, true, darkBlue, white},
    {"Rot",       10000, 1700, 24,   none, false, false, narrow, true, darkBlue, white},
    {"Cate",      10000, 50,   48,   none, false, false, narrow, true, darkBlue, white},
    {"Linia",     0,     2400, 0,    none, false, false, nullptr, true, darkBlue, white},
    {"Compe",     100,   2650, 2520, 36,   true,  true,  "Verdana", true, darkBlue, yellow},
    {"Free Text", 2640,  1100, 48,   none, false, false, narrow, false, darkBlue, white},
    {"Llistat",   100,   2650, 48,   none, false, false, narrow, true, none, white},
};

const Cells clockCells[] = {
    {"Aparell",   360,  240,  1875, 1875, false, false, nullptr, true, none, none},
    {"Crono",     3900, 1000, 550,  none, false, false, "Arial", true, darkBlue, white},
    {"Linia",     0,    2400, 0,    none, false, false, nullptr, true, darkBlue, white},
    {"Free Text", none, none, none, none, false, false, nullptr, false, darkBlue, white},
};

// The four numbers of `individual` are percentages that add up to 100 in each ratio, such as 15 +
// 40 + 24 + 21.
struct ListBody { int height, width, rows; std::array<int, 4> individual; };
constexpr ListBody listBodies[] = {
    {9000, 15000, 7, {15, 40, 24, 21}},
    {9000, 18900, 7, {13, 48, 20, 19}},
    {11000, 20000, 8, {12, 50, 20, 18}},
};
// clang-format on

LayoutRows scoreLayout(Ratio ratio) {
    const auto at = [&](const ByRatio& values) { return values.at(int(ratio)); };
    LayoutRows rows;
    for (const ScoreCells& cells : scoreCells)
        rows.push_back(rowOf({cells.key, at(cells.Left), at(cells.Top), at(cells.Tamany), at(cells.Llarg),
                              false, false, cells.Font, cells.Visible, cells.CFons, cells.CFont}));
    for (const Cells& cells : scoreFreeTexts)
        rows.push_back(rowOf(cells));
    return rows;
}

// Gives 18 rows: the eight constant ones, three more at positions 8 to 10, and the seven widths
// from position 11, where the import check stops comparing keys by place.
LayoutRows listLayout(Ratio ratio) {
    const ListBody& body = listBodies[int(ratio)];
    LayoutRows rows;
    for (const Cells& cells : listCells)
        rows.push_back(rowOf(cells));
    // The place fields carry other values in this row: `Left` the height, `Top` the width and
    // `Tamany` the number of rows. For 16:9 they are 9000, 18900 and 7.
    rows.push_back(rowOf({"Llistat2", body.height, body.width, body.rows}));
    rows.push_back(rowOf({"Fed", none, none, none, none, false, false, nullptr, true}));
    rows.push_back(rowOf({"Flags", 1000, 1700, none, none, false, false, nullptr, true}));
    const std::pair<const char*, int> shares[] = {{"%RanE", 15},
                                                  {"%NomE", 65},
                                                  {"%TotE", 20},
                                                  {"%RanI", body.individual[0]},
                                                  {"%NomI", body.individual[1]},
                                                  {"%EquI", body.individual[2]},
                                                  {"%TotI", body.individual[3]}};
    for (const auto& [key, share] : shares)
        rows.push_back(rowOf({key, share, none, none, none, false, false, nullptr, true}));
    return rows;
}

schema::TableSchema layoutTable(LayoutTable table) {
    using namespace schema;
    // fieldsOf() writes these fields and checkLayoutTable() looks for them by name, so a renamed
    // one must change in all three places.
    return {tableName(table),
            {text("NomRecurs", 50), text("NomObjecte", freeTextLength), integer("Left"), integer("Top"),
             integer("Tamany"), integer("Llarg"), boolean("Bold"), boolean("Italic"), boolean("Under"),
             text("Font", 100), integer("CFons"), integer("CFont"), boolean("Visible")}};
}

schema::TableSchema resourceTable() {
    using namespace schema;
    return {"Recursos",
            {text("Nom", 100), text("Recurs", 100), text("Tecla", 1), text("Direccio"), text("Enllas", 100),
             integer("Completa")}};
}

// Unlike a save in storeRows(), an absent place is written as Null here, not as 0. Absent flags
// become false, and `liveSet` is what lets the reading queries find the row.
Fields fieldsOf(const LayoutRow& row) {
    return {{"NomRecurs", liveSet},
            {"NomObjecte", row.NomObjecte},
            {"Left", Value(row.Left)},
            {"Top", Value(row.Top)},
            {"Tamany", Value(row.Tamany)},
            {"Llarg", Value(row.Llarg)},
            {"Bold", row.Bold.value_or(false)},
            {"Italic", row.Italic.value_or(false)},
            {"Under", row.Under.value_or(false)},
            {"Font", Value(row.Font)},
            {"CFons", Value(row.CFons)},
            {"CFont", Value(row.CFont)},
            {"Visible", row.Visible.value_or(false)}};
}

void fillStore(Database& store) {
    for (const LayoutTable table : {LayoutTable::Notes, LayoutTable::Llistats, LayoutTable::Crono}) {
        schema::createTable(store, layoutTable(table), 0);
        // The order of insertion becomes the order of the positions, as the rows are read back
        // sorted by their row number.
        for (const LayoutRow& row : builtInLayout(table))
            store.insert(tableName(table), fieldsOf(row));
    }
    schema::createTable(store, resourceTable(), 0);
}

} // namespace

LayoutRow LayoutRow::fromRow(const Row& row) {
    const auto value = [&](const char* name) -> const Value& { return row.valueOrNull(name); };
    return {.NomObjecte = value("NomObjecte").toText(),
            .Left = wholeNumber(value("Left")),
            .Top = wholeNumber(value("Top")),
            .Tamany = wholeNumber(value("Tamany")),
            .Llarg = wholeNumber(value("Llarg")),
            .Bold = flag(value("Bold")),
            .Italic = flag(value("Italic")),
            .Under = flag(value("Under")),
            .Font = textOrNothing(value("Font")),
            .CFons = wholeNumber(value("CFons")),
            .CFont = wholeNumber(value("CFont")),
            .Visible = flag(value("Visible"))};
}

// Lays newly read values over the kept ones. What `newer` lacks stays: with `Left` 360 kept, and
// `newer` holding only `Top` 500, the result has 360 and 500. A merge therefore cannot clear a
// value.
void LayoutRow::mergeFrom(const LayoutRow& newer) {
    const auto take = [](auto& kept, const auto& read) {
        if (read)
            kept = read;
    };
    // The key is a plain text without an absent state, so an empty one stands for not read.
    if (!newer.NomObjecte.isEmpty())
        NomObjecte = newer.NomObjecte;
    take(Left, newer.Left);
    take(Top, newer.Top);
    take(Tamany, newer.Tamany);
    take(Llarg, newer.Llarg);
    take(Bold, newer.Bold);
    take(Italic, newer.Italic);
    take(Under, newer.Under);
    take(Font, newer.Font);
    take(CFons, newer.CFons);
    take(CFont, newer.CFont);
    take(Visible, newer.Visible);
}

const char* tableName(LayoutTable table) {
    switch (table) {
    case LayoutTable::Notes: return "Notes";
    case LayoutTable::Llistats: return "Llistats";
    case LayoutTable::Crono: return "Crono";
    }
    return "";
}

QString layoutStorePath(const ProgramFolder& folder) {
    return folder.dir().absoluteFilePath("RScreen.mdb");
}

void generateLayoutStore(const ProgramFolder& folder, const DatabaseAccess& access) {
    generateIfMissing(layoutStorePath(folder), access, fillStore);
}

// A missing file or table gives no rows, where openLayoutStore() throws for a missing file. Errors
// from opening or querying the store still reach the caller.
LayoutRows readLayout(const ProgramFolder& folder, const DatabaseAccess& access, LayoutTable table) {
    const QString path = layoutStorePath(folder);
    if (!QFileInfo::exists(path))
        return {};
    Database store = Database::open(path, access);
    if (!store.hasTable(tableName(table)))
        return {};
    LayoutRows rows;
    const QString sql = QString("SELECT * FROM %1 WHERE NomRecurs = ? ORDER BY rowid").arg(tableName(table));
    for (const Row& row : store.query(sql, {liveSet}))
        rows.push_back(LayoutRow::fromRow(row));
    return rows;
}

// The keys and their order are the same for each ratio, so checkLayoutTable() can compare a store
// with the default one whatever ratio its values came from. The clock rows do not depend on
// `ratio`.
LayoutRows builtInLayout(LayoutTable table, Ratio ratio) {
    switch (table) {
    case LayoutTable::Notes: return scoreLayout(ratio);
    case LayoutTable::Llistats: return listLayout(ratio);
    case LayoutTable::Crono: {
        LayoutRows rows;
        for (const Cells& cells : clockCells)
            rows.push_back(rowOf(cells));
        return rows;
    }
    }
    return {};
}

} // namespace brivol::scoreboard
