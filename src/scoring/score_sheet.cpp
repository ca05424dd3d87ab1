/*
 * Turns rows of `Rot` into score sheets and picks the one that the desk is to show. The readers
 * fetch an entry with her sheets; the choosers then work on what has been read, without the
 * database, and share one circular search. Those that choose a sheet return a pointer into the
 * caller's list, so it holds only while that list is alive and unchanged. sheetAgain() carries a
 * choice over to a newer list, by key first and then by apparatus.
 */
#include "scoring/score_sheet.h"

#include "data/category_apparatus.h"
#include "entries/entry.h"

#include <algorithm>

namespace brivol::scoring {
namespace {

// The bounds keep out rows whose number is none of the six apparatus, which sheetFrom() converts
// unchecked. The text ends in AND, so each query has to append a condition.
constexpr auto selectSheets = "SELECT * FROM Rot WHERE Aparell BETWEEN 1 AND 6 AND ";

ScoreSheet sheetFrom(const Row& row) {
    return {.key = row.key(),
            .exercise = {row["Num"].toInt(), Apparatus(row["Aparell"].toInt())},
            .Nom = row["Nom"].toText(),
            .OrdrePas = row["OrdrePas"].toInt(),
            .Subdivisio = row["Subdivisio"].toInt(),
            .Rotacio = row["Rotacio"].toInt(),
            .validated = row["Control"].toInt() == 1,
            .marks = Marks::fromRow(row)};
}

// Every value stays unset for an individual, and for a group whose category is not in the table.
// In a listed category, an apparatus without a value gets 0 instead.
PerApparatus<std::optional<int>> compositionsOf(Database& competition, const Row& entry) {
    PerApparatus<std::optional<int>> compositions;
    if (!entry["Conjunt"].toBool())
        return compositions;
    const ApparatusByCategory categories = readCategoryApparatus(competition);
    if (const auto category = categories.find(entry["Categoria"].toText()); category != categories.end()) {
        for (const Apparatus apparatus : allApparatus)
            compositions[apparatus] = category->second.groups[apparatus].value_or(0);
    }
    return compositions;
}

/// The first of `items` that `wanted` accepts, going round once from position `start`.
template <typename Item, typename Predicate>
const Item* findAround(std::span<const Item> items, qsizetype start, Direction direction, Predicate wanted) {
    const qsizetype count = std::ssize(items);
    for (qsizetype step = 0; step < count; ++step) {
        // Adding `count` keeps the dividend from going negative for a `start` of -1: with 3 items,
        // going back, the positions are 2, 1, 0. A `start` equal to `count` wraps to 0.
        const Item& item = items[(start + count + step * int(direction)) % count];
        if (wanted(item))
            return &item;
    }
    return nullptr;
}

} // namespace

std::optional<Entrant> readEntrant(Database& competition, int Dorsal) {
    // Takes the entry, her compositions and her sheets from one state of the file. rereadEntrant()
    // calls this within its own transaction, so the two nest.
    const Transaction read(competition, Transaction::Mode::Read);
    const std::optional<Row> entry = entries::entryWithNumber(competition, Dorsal);
    if (!entry)
        return std::nullopt;
    Entrant entrant{*entry, {}, compositionsOf(competition, *entry)};
    for (const Row& row :
         competition.query(selectSheets + QString("Num = ? ORDER BY +OrdrePas, RowKey"), {Dorsal}))
        entrant.sheets.push_back(sheetFrom(row));
    return entrant;
}

std::optional<Entrant> rereadEntrant(Database& competition, const Entrant& entrant) {
    const Transaction read(competition, Transaction::Mode::Read);
    const Value Dorsal =
        competition.queryValue("SELECT Dorsal FROM gim WHERE RowKey = ?", {entrant.entry.key()});
    return Dorsal.isNull() ? std::nullopt : readEntrant(competition, Dorsal.toInt());
}

ScoreSheet readSheet(Database& competition, RowKey key) {
    const std::optional<Row> row = competition.queryRow(selectSheets + QString("RowKey = ?"), {key});
    // A row whose Aparell lies outside 1 to 6 ends here too, since the query filters it out.
    if (!row)
        throw DatabaseError(DatabaseError::Kind::RowGone, "the score sheet has been deleted",
                            competition.path());
    return sheetFrom(*row);
}

RowKey currentKey(Database& competition, const Entrant& entrant, const ScoreSheet& sheet) {
    // `RowKey <> ?` is 0 for the sheet's own key and 1 for others, so that key wins while it
    // exists; otherwise the lowest on the apparatus does.
    const std::optional<Row> row =
        competition.queryRow("SELECT RowKey FROM Rot WHERE Num = (SELECT Dorsal FROM gim WHERE RowKey = ?) "
                             "AND Aparell = ? ORDER BY RowKey <> ?, RowKey",
                             {entrant.entry.key(), sheet.apparatus(), sheet.key});
    return row ? row->key() : sheet.key;
}

const ScoreSheet* MirarSiUsuariTeAccesAparell(std::span<const ScoreSheet> sheets,
                                              const OrganizerOptions& options,
                                              std::optional<Apparatus> asked) {
    const auto served = [&](const ScoreSheet& sheet) { return options.serves(sheet.apparatus()); };
    // An empty `asked` equals no apparatus, so it gives the end, just as an apparatus without a
    // sheet does.
    auto start = std::ranges::find(sheets, asked, &ScoreSheet::apparatus);
    if (start != sheets.end() && served(*start))
        return &*start;
    if (start == sheets.end())
        start = std::ranges::find(sheets, false, &ScoreSheet::validated);

    // If the sheet for `asked` is at 2 of 4 but not served, the order is 2, 3, 0, 1. An end
    // position wraps to the first sheet.
    const qsizetype position = start - sheets.begin();
    const ScoreSheet* pending =
        findAround(sheets, position, Direction::Forward,
                   [&](const ScoreSheet& sheet) { return served(sheet) && !sheet.validated; });
    return pending ? pending : findAround(sheets, position, Direction::Forward, served);
}

const ScoreSheet* sheetAgain(std::span<const ScoreSheet> sheets, const OrganizerOptions& options,
                             const ScoreSheet* shown) {
    if (!shown)
        return MirarSiUsuariTeAccesAparell(sheets, options);
    const auto same = std::ranges::find(sheets, shown->key, &ScoreSheet::key);
    return same != sheets.end() ? &*same : MirarSiUsuariTeAccesAparell(sheets, options, shown->apparatus());
}

const ScoreSheet* neighbouringSheet(std::span<const ScoreSheet> sheets, const OrganizerOptions& options,
                                    RowKey from, Direction direction) {
    const qsizetype position = std::ranges::find(sheets, from, &ScoreSheet::key) - sheets.begin();
    // Starting one step past `from` leaves it to be tried last: going back from 0 among 4 sheets
    // tries 3, 2, 1, 0.
    return findAround(sheets, position + int(direction), direction,
                      [&](const ScoreSheet& sheet) { return options.serves(sheet.apparatus()); });
}

Apparatus firstUnscored(const Row& entry, Apparatus from) {
    // Apparatus count from 1 and positions from 0, so from apparatus 5 the order is 5, 6, 1, 2, 3,
    // 4.
    const Apparatus* empty =
        findAround<Apparatus>(allApparatus, int(from) - 1, Direction::Forward,
                              [&](Apparatus each) { return entry[namesOf(each).scoreField].isEmpty(); });
    return empty ? *empty : from;
}

} // namespace brivol::scoring
