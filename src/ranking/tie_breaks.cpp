/*
 * Works out the figures that decide between entries or teams with equal results, and reads the
 * score sheets behind them. Sheets reach ScoreSheets either in one walk over the table or by the
 * numbers of given entries; both ways turn a row into Cells and file it under group flag, number
 * and apparatus, where the tie-breaks look it up. Each tie-break pairs a list of stages with a
 * function that makes a contender's figures when asked, so stages and figures must agree on what a
 * position means.
 */
#include "ranking/tie_breaks.h"

#include <algorithm>

namespace brivol::ranking {
namespace {

constexpr auto scores = &TieFigures::scores;
constexpr auto execution = &TieFigures::execution;
constexpr auto difficulty = &TieFigures::difficulty;
constexpr auto bestShare = &TieFigures::bestShare;

constexpr Stage apparatusStages[]{{execution, 1}, {difficulty, 1}};
// The number in a stage says how many of the leading positions it takes, so these rest on
// allAroundFigures() having put the best score first.
constexpr Stage allAroundStages[]{
    {scores, 2}, {execution, 3}, {execution, 2}, {difficulty, 3}, {difficulty, 2}};
constexpr Stage allAroundStagesWithoutSheets[]{{scores, 2}, {scores, 3}, {scores, 1}};
constexpr Stage teamStages[]{
    {scores, 5},     {scores, 4},     {scores, 3},     {scores, 2},     {scores, 1},     {execution, 6},
    {execution, 5},  {execution, 4},  {execution, 3},  {execution, 2},  {execution, 1},  {difficulty, 6},
    {difficulty, 5}, {difficulty, 4}, {difficulty, 3}, {difficulty, 2}, {difficulty, 1}, {bestShare, 1},
};

// Adds rather than assigns because the members of a team pile up on one position; an all-around
// entry fills each position once.
void addExercise(TieFigures& figures, std::size_t position, Score score, const ScoreSheets::Totals& sheet) {
    figures.scores[position] += score;
    figures.execution[position] += sheet.execution;
    figures.difficulty[position] += sheet.difficulty;
}

/// Where the apparatus scores are read: the same in every entry of a list.
using ScoreColumns = std::array<ScoreColumn, allApparatus.size()>;

// Looks the fields up in one entry and applies the result to the rest, so the columns hold only
// for entries read with the same fields.
ScoreColumns apparatusColumns(const Entry& any) {
    ScoreColumns columns;
    std::ranges::transform(allApparatus, columns.begin(), [&](Apparatus apparatus) {
        return any.scoreColumn(namesOf(apparatus).scoreField);
    });
    return columns;
}

// Orders the apparatus by score, then sets execution and difficulty in that same order: they
// belong to her best-scored apparatus, not to her best executions. With 9.000 on one apparatus and
// 8.000 on another, the first execution is that of the 9.000 even if the other's is higher. A
// missing score counts as zero.
TieFigures allAroundFigures(const Entry& entry, const ScoreColumns& columns, const ScoreSheets& sheets) {
    std::array<ApparatusScore, allApparatus.size()> pairs;
    for (std::size_t position = 0; position < allApparatus.size(); ++position)
        pairs[position] = {entry.score(columns[position]).value_or(Score()), allApparatus[position]};
    OrdenarParellesDescendent(pairs);

    std::array<Apparatus, allApparatus.size()> order;
    std::ranges::transform(pairs, order.begin(), &ApparatusScore::apparatus);
    const std::array<ScoreSheets::Totals, allApparatus.size()> totals = sheets.of(entry, order);
    TieFigures figures;
    for (std::size_t position = 0; position < pairs.size(); ++position)
        addExercise(figures, position, pairs[position].score, totals[position]);
    return figures;
}

/// Where the figures of a team are read: the same in every entry read with its members.
struct TeamColumns {
    explicit TeamColumns(const Entry& any) : share(any.scoreColumn(u"EquipTot")) {
        for (std::size_t position = 0; position < allApparatus.size(); ++position)
            counted[position] = any.scoreColumn(namesOf(allApparatus[position]).teamField);
    }
    std::array<ScoreColumn, allApparatus.size()> counted;
    ScoreColumn share;
};

/// Without the `competition` to read score sheets from, execution and difficulty are zero.
TieFigures teamFigures(const EntryList& members, Database* competition) {
    TieFigures figures;
    if (members.empty())
        return figures;
    // A ranking of a thousand teams compares the figures of hundreds of them: each field is found once.
    const TeamColumns columns(*members.front());
    // Read once for all the members. Without a competition the empty sheets answer zero for every
    // exercise, so the loop below serves both cases.
    const ScoreSheets sheets = competition ? ScoreSheets(*competition, members) : ScoreSheets();
    for (const Entry* member : members) {
        for (std::size_t position = 0; position < allApparatus.size(); ++position) {
            // Where her counted score is Null, her sheet is left out as well: a team's execution
            // and difficulty come only from exercises that count for it.
            if (const std::optional<Score> counted = member->score(columns.counted[position]))
                addExercise(figures, position, *counted, sheets.of(*member, allApparatus[position]));
        }
        figures.bestShare[0] = std::max(figures.bestShare[0], member->score(columns.share).value_or(Score()));
    }
    // Each list is sorted by itself once the sums are complete, unlike the all-around figures.
    // Scores of 30.000 and 28.000 with executions of 15.000 and 16.000 on the same two apparatus
    // give 16.000 as the first execution.
    for (const auto list : {scores, execution, difficulty})
        std::ranges::sort(figures.*list, std::greater{});
    return figures;
}

} // namespace

namespace {

// cellsOf() reads these columns by position, so their order must not change alone. The closing
// space parts the table's name from the clause that each caller appends.
constexpr auto sheetFields = "SELECT Conjunt, Num, Aparell, score(TOTALE), score(TOTALD) FROM Rot ";

} // namespace

// Without earlier sheets walkAll() has nothing to match and returns a value, so the dereference
// holds.
ScoreSheets ScoreSheets::all(Database& competition) {
    return *walkAll(competition, nullptr);
}

// Sheets that no walk filled hold no record to compare with. Were they passed on, their empty
// m_walked would match a file without sheets, and the caller would get nothing instead of a first
// result.
std::optional<ScoreSheets> ScoreSheets::allUnlessAsBefore(Database& competition, const ScoreSheets& earlier) {
    return walkAll(competition, earlier.m_walkedAll ? &earlier : nullptr);
}

template <typename Sheet>
ScoreSheets::Cells ScoreSheets::cellsOf(const Sheet& sheet) {
    // A Null total becomes 0 here and is told from a stored 0 by the flags below, which also take
    // part when two walks are compared.
    const auto total = [&](int column) { return sheet[column].isNull() ? 0 : sheet[column].toInt64(); };
    return {.execution = total(3),
            .difficulty = total(4),
            .number = sheet[1].toInt(),
            .apparatus = sheet[2].toInt(),
            .group = sheet[0].toBool(),
            .numbered = !sheet[1].isNull(),
            .withExecution = !sheet[3].isNull(),
            .withDifficulty = !sheet[4].isNull()};
}

std::optional<ScoreSheets> ScoreSheets::walkAll(Database& competition, const ScoreSheets* earlier) {
    // In stored order the first sheet of an exercise comes first; the sheets of numbers that no entry has
    // are kept but never asked for.
    ScoreSheets sheets;
    sheets.m_walkedAll = true;
    if (earlier)
        sheets.m_walked.reserve(earlier->m_walked.size());
    competition.walk(QString(sheetFields) + "ORDER BY RowKey", {},
                     [&](const Columns&, std::span<Value> sheet) {
                         sheets.m_walked.push_back(cellsOf(sheet));
                         return true;
                     });
    // Compares raw cells in RowKey order before any total is worked out, so an unchanged file
    // costs only the walk. The order matters too, since the first sheet of an exercise is the one
    // used.
    if (earlier && sheets.m_walked == earlier->m_walked)
        return std::nullopt;
    for (const Cells& cells : sheets.m_walked)
        sheets.add(cells);
    return sheets;
}

void ScoreSheets::read(Database& competition, const EntryList& entries) {
    // A number is marked as read whether or not a sheet turns up for it, so a later call does not
    // ask again, and two entries with one number ask once. The query takes individual and group
    // sheets alike; add() keeps them apart.
    std::vector<Value> numbers;
    for (const Entry* entry : entries) {
        const Value& number = entry->number();
        // An entry without a number has no sheet.
        if (const std::optional<int> read = number.toOptionalInt();
            read && m_numbersRead.insert(*read).second)
            numbers.push_back(number);
    }
    if (numbers.empty())
        return;
    // RowKey closes the order so that, within one number and apparatus, the same sheet comes first
    // as in walkAll().
    for (const Row& sheet :
         queryEach(competition, QString(sheetFields) + "WHERE Num IN (%1) ORDER BY Num, Aparell, RowKey",
                   std::move(numbers)))
        add(sheet);
}

void ScoreSheets::add(const Row& sheet) {
    add(cellsOf(sheet));
}

void ScoreSheets::add(const Cells& sheet) {
    const auto readable = [](bool given, qint64 thousandths) {
        return given ? readableScore(Score::fromThousandths(thousandths), ScoreKind::Apparatus)
                     : std::nullopt;
    };
    const std::optional<Score> execution = readable(sheet.withExecution, sheet.execution);
    const std::optional<Score> difficulty = readable(sheet.withDifficulty, sheet.difficulty);
    // Noted before the apparatus is looked at, and even for a second sheet of an exercise, so a
    // number is marked though the sheet adds no totals. The flags keep a Null total from being
    // taken for an unreadable one.
    if (sheet.numbered && ((sheet.withExecution && !execution) || (sheet.withDifficulty && !difficulty)))
        m_unreadable.insert(sheet.number);
    const std::optional<Apparatus> apparatus = apparatusFromNumber(sheet.apparatus);
    if (!apparatus)
        return;
    // Looking the number up creates its record, which is what hasAny() finds, even when both
    // totals are zero. A first sheet with two Null totals also takes the place: if a second one
    // holds 7.500, the exercise still keeps its zeros.
    std::optional<Totals>& totals = m_byKindAndNumber[sheet.group][sheet.number][*apparatus];
    if (!totals)
        totals = {execution.value_or(Score()), difficulty.value_or(Score())};
}

ScoreSheets::Totals ScoreSheets::of(const Entry& entry, Apparatus apparatus) const {
    const Sheets* sheets = find(entry);
    return sheets ? (*sheets)[apparatus].value_or(Totals()) : Totals();
}

std::array<ScoreSheets::Totals, allApparatus.size()>
ScoreSheets::of(const Entry& entry, const std::array<Apparatus, allApparatus.size()>& apparatus) const {
    std::array<Totals, allApparatus.size()> totals{};
    if (const Sheets* sheets = find(entry)) {
        for (std::size_t position = 0; position < apparatus.size(); ++position)
            totals[position] = (*sheets)[apparatus[position]].value_or(Totals());
    }
    return totals;
}

// The group flag picks the map, so a group and an individual entry with the same number do not
// share sheets. An entry without a number has none.
const ScoreSheets::Sheets* ScoreSheets::find(const Entry& entry) const {
    const auto& byNumber = m_byKindAndNumber[entry.isGroup()];
    const std::optional<int> number = entry.number().toOptionalInt();
    const auto found = number ? byNumber.find(*number) : byNumber.end();
    return found == byNumber.end() ? nullptr : &found->second;
}

// Fills position 0 alone, the one that both stages take. The score stays zero because no stage
// here compares it.
TieBreak DesempatarAparell(const EntryList& list, const ScoreSheets& sheets, Apparatus apparatus) {
    return {apparatusStages, [&list, &sheets, apparatus](std::size_t contender) {
                TieFigures figures;
                addExercise(figures, 0, Score(), sheets.of(*list[contender], apparatus));
                return figures;
            }};
}

TieBreak DesempatarTotal(const EntryList& list, const ScoreSheets& sheets) {
    // A large list ties hundreds of its entries: each field is found once.
    const ScoreColumns columns = list.empty() ? ScoreColumns{} : apparatusColumns(*list.front());
    // The columns are local, so they are copied into the function, while the list and the sheets
    // are only referred to.
    TieBreak tieBreak{allAroundStages, [&list, &sheets, columns](std::size_t contender) {
                          return allAroundFigures(*list[contender], columns, sheets);
                      }};
    // One entry with a sheet is enough to keep the full stages for the whole list. With none,
    // execution and difficulty would be zero for all and decide nothing, so further counts of
    // scores are compared instead.
    if (std::ranges::none_of(list, [&](const Entry* entry) { return sheets.hasAny(*entry); }))
        tieBreak.stages = allAroundStagesWithoutSheets;
    return tieBreak;
}

// Both functions give the same scores and best share; the first leaves execution and difficulty at
// zero. The second reads the members' sheets anew at each call and keeps nothing between calls.
TieBreak DesempatarEquips(const std::vector<EntryList>& teams, Database& competition) {
    return {.stages = teamStages,
            .figuresOf = [&](std::size_t contender) { return teamFigures(teams[contender], nullptr); },
            .dearerFiguresOf =
                [&](std::size_t contender) { return teamFigures(teams[contender], &competition); }};
}

} // namespace brivol::ranking
