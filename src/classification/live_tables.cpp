/*
 * Turns standings, teams and team members into rows of cells, and names the columns that those
 * rows fill. A cell does not know its column: columnsOf sets the order, and the row builders must
 * add their cells in the same order and under the same conditions. A new column therefore needs a
 * cell in each builder whose list shows it, blank where the row has nothing to say. Nothing here
 * reads a file or keeps state; what the cells need besides the rows arrives through Presentation.
 */
#include "classification/live_tables.h"

namespace brivol::classification {
namespace {

constexpr bool bold = true;

bool byPoints(const Presentation& how) {
    return how.view.ModeOrdre == Order::Points;
}

QString pointsOrNothing(std::optional<Score> points, const Presentation& how) {
    return points ? pointsText(*points, how.decimalSeparator) : QString();
}

/// A stored value in the form of the kind shown.
QString valueText(const Value& stored, const Presentation& how) {
    switch (how.view.ValorMostrat) {
    case ShownValue::Results: return shortScore(stored);
    case ShownValue::Ranks: return stored.toText();
    case ShownValue::Points: break;
    }
    return pointsOrNothing(stored.toScore(), how);
}

const Value& ownValue(const Row& entry, Apparatus apparatus, ShownValue shown) {
    return entry[resultFields(apparatus).field(shown)];
}

// A tied row shows no number, so it gets no podium colour either: of two rows sharing place 1 only
// the upper one is coloured.
Cell placeCell(const Place& place, const Presentation& how) {
    const bool coloured = !how.state.AmbQualificacio && !place.tied;
    return {markedLabel(place), coloured ? podiumInk(place.number) : Ink::Plain, bold};
}

Cell differenceCell(Score value, const Presentation& how) {
    return {differenceText(value, how.ValorDiferencial, how.view.ModeOrdre, how.decimalSeparator),
            Ink::Difference, bold};
}

/// Rank colours say nothing about points.
Ink apparatusInk(const Row& entry, Apparatus apparatus, const Presentation& how) {
    if (how.view.ValorMostrat == ShownValue::Points)
        return Ink::Plain;
    return podiumInk(entry[resultFields(apparatus).rank].toInt());
}

Cells leadingCells(const Standing& standing, const ResultFields& fields, const Presentation& how) {
    const Row& entry = standing.entry;
    return {placeCell(standing.place, how),
            {standing.name(), Ink::Plain, bold},
            how.state.ModeConsulta ? Cell{entry[fields.count].toText(), Ink::Competition}
                                   : Cell{entry["Dorsal"].toText()},
            {entry["Categoria"].toText()}};
}

// Bold marks the figure that orders the list, the score or the points, so it moves from one cell
// to the other with the order.
void addResultCells(Cells& cells, const Standing& standing, const ResultFields& fields,
                    const Presentation& how) {
    cells.push_back({shortScore(standing.entry[fields.score]), Ink::Plain, !byPoints(how)});
    cells.push_back(differenceCell(standing.value, how));
    if (how.state.ConsultaPerPunts)
        cells.push_back(
            {pointsOrNothing(standing.entry[fields.points].toScore(), how), Ink::Plain, byPoints(how)});
}

// A missing sum is blank and a zero one a bare "0". Other sums of scores get three decimals, so
// 41.5 gives 41.500, while points take only the decimals they need.
QString sumText(std::optional<Score> sum, const Presentation& how) {
    if (!sum || sum->isZero() || how.view.ValorMostrat == ShownValue::Points)
        return pointsOrNothing(sum, how);
    return sum->format(1, 3, how.decimalSeparator);
}

/// It loses one leading zero and keeps the separator that it was stored with.
QString shareText(const Value& EquipTot) {
    const QString stored = EquipTot.toText().trimmed();
    // Without this case a stored "0" would lose its only digit and show as blank. "0.85" becomes
    // ".85", and "10.2" stays whole.
    if (EquipTot.toScore() == Score())
        return QStringLiteral("0");
    return stored.startsWith(u'0') ? stored.mid(1) : stored;
}

// An empty counted field means that the result did not count for the team, so the member's own
// result is shown in the ink for that. Ranks have no counted field and follow that of the score.
Cell memberApparatusCell(const Row& member, Apparatus apparatus, const Presentation& how) {
    const ShownValue shown = how.view.ValorMostrat;
    const ResultFields& fields = resultFields(apparatus);
    const Value& counted = member[shown == ShownValue::Points ? fields.countedPoints : fields.countedScore];
    if (counted.isEmpty())
        return {valueText(ownValue(member, apparatus, shown), how), Ink::NotCounted};
    return {valueText(shown == ShownValue::Ranks ? member[fields.rank] : counted, how),
            apparatusInk(member, apparatus, how)};
}

// Measured from the team's first member, not from the reference of the list, with a missing value
// taken as zero: 13.950 after a first member at 14.200 gives -0.250. By scores, a later member
// with zero stays blank.
QString memberDifference(const TeamStanding& team, const Row& member, const Presentation& how) {
    const Order order = how.view.ModeOrdre;
    const Score first = memberValue(team.members.front(), order).value_or(Score());
    const Score own = memberValue(member, order).value_or(Score());
    // The first member is known by its address, so `member` has to be an element of
    // `team.members`, not a copy.
    const bool addsNothing = !byPoints(how) && own.isZero() && &member != &team.members.front();
    return addsNothing ? QString() : differenceText(own, first, order, how.decimalSeparator);
}

} // namespace

// Inside this function Place, Score and the like are column kinds and hide the types of the same
// names. A list of teams outside a consultation, without points, reads Place, Name, one column per
// apparatus, Score, Penalty, Difference.
std::vector<Column> columnsOf(const Subject& subject, const GIM11& state) {
    using enum ColumnKind;
    std::vector<Column> columns{{Place}, {Name}};
    if (state.ModeConsulta || !subject.isTeams())
        columns.push_back({state.ModeConsulta ? Count : Number});
    if (!subject.isTeams())
        columns.push_back({Category});
    if (subject.apparatus)
        columns.push_back({Club});
    else
        columns.insert(columns.end(), allApparatus.size(), {ApparatusValue});
    columns.push_back({Score});
    if (subject.isTeams() && !state.ModeConsulta)
        columns.push_back({Penalty});
    columns.push_back({Difference});
    if (state.ConsultaPerPunts)
        columns.push_back({Points});
    return columns;
}

Cells apparatusCells(const Standing& standing, Apparatus apparatus, const Presentation& how) {
    Cells cells = leadingCells(standing, resultFields(apparatus), how);
    cells.push_back({standing.entry["Club"].toText()});
    addResultCells(cells, standing, resultFields(apparatus), how);
    return cells;
}

Cells individualCells(const Standing& standing, const Presentation& how) {
    Cells cells = leadingCells(standing, resultFields(std::nullopt), how);
    for (const Apparatus apparatus : allApparatus)
        cells.push_back({valueText(ownValue(standing.entry, apparatus, how.view.ValorMostrat), how),
                         apparatusInk(standing.entry, apparatus, how)});
    addResultCells(cells, standing, resultFields(std::nullopt), how);
    return cells;
}

// The club's total, penalty and points are read from the row of the first member, so a team needs
// at least one. When ranks are shown, the sums are still those of scores.
Cells teamCells(const TeamStanding& team, const Place& place, const Presentation& how) {
    const Row& club = team.members.front();
    Cells cells{placeCell(place, how), {team.name(), Ink::Plain, bold}};
    if (how.state.ModeConsulta)
        cells.emplace_back();
    for (const std::optional<Score> sum :
         how.view.ValorMostrat == ShownValue::Points ? team.pointSums : team.scoreSums)
        cells.push_back({sumText(sum, how), Ink::Plain, bold});
    cells.push_back({shortScore(club["ClasMillor"]), Ink::Plain, !byPoints(how)});
    if (!how.state.ModeConsulta) {
        const std::optional<Score> penalty = club["PenEquip"].toScore();
        cells.push_back({penalty ? penalty->partialText() : QString(), Ink::Penalty});
    }
    cells.push_back(differenceCell(team.value, how));
    if (how.state.ConsultaPerPunts)
        cells.push_back({pointsOrNothing(club["PuntEquipTotal"].toScore(), how), Ink::Plain, byPoints(how)});
    return cells;
}

// Place and penalty belong to the heading and stay blank here. The score and points columns hold
// what the member counts towards the team, from the counted fields of the total.
Cells memberCells(const TeamStanding& team, const Row& member, const Presentation& how) {
    const ResultFields& totals = resultFields(std::nullopt);
    Cells cells{{}, {QString(8, u' ') + member["Cognoms"].toText()}};
    if (how.state.ModeConsulta)
        cells.push_back({member[totals.count].toText(), Ink::Competition});
    for (const Apparatus apparatus : allApparatus)
        cells.push_back(memberApparatusCell(member, apparatus, how));
    cells.push_back({shareText(member[totals.countedScore])});
    if (!how.state.ModeConsulta)
        cells.emplace_back();
    cells.push_back({memberDifference(team, member, how), Ink::Difference});
    if (how.state.ConsultaPerPunts)
        cells.push_back({pointsOrNothing(member[totals.countedPoints].toScore(), how)});
    return cells;
}

} // namespace brivol::classification
