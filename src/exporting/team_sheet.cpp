#include "exporting/classification_cells.h"

#include "classification/places.h"
#include "common/apparatus.h"
#include "common/names.h"
#include "data/database.h"

#include <limits>
#include <map>
#include <tuple>

// The team sheet: each club's row, with its sums, above its entries.

namespace brivol::exporting {
namespace {

using classification::PlaceCounter;

enum TeamRole {
    TeamRank,
    TeamName,
    TeamDorsal,
    TeamCategory,
    FirstCounted,
    Penalty = FirstCounted + 6,
    TeamTotal,
    TeamPoints,
    TeamUnused ///< A column that is set up and holds nothing.
};

SheetColumns teamColumns(const ExportRequest& request, bool withPenalty) {
    std::vector<SheetColumn> columns{{TeamRank, Text::Ranking, rankStyle},
                                     {TeamName, Text::Gymnast, nameStyle}};
    if (!request.ModeConsulta)
        columns.push_back({TeamDorsal, Text::NumberShort, dorsalStyle});
    columns.push_back({TeamCategory, Text::Category, {}});
    const QString format = request.ChOrdre ? QString() : "0.000";
    for (int index = 0; const Apparatus apparatus : allApparatus)
        columns.push_back({FirstCounted + index++, namesOf(apparatus).name, {8, Alignment::Centre, format}});
    if (withPenalty)
        columns.push_back({Penalty, std::nullopt, {4, Alignment::Centre, "0.0"}});
    columns.push_back({TeamTotal, Text::Total, {10, Alignment::Right, {}}});
    // The points' column is there in a competition too, empty.
    const std::optional<Text> heading = request.byPoints() ? std::optional(Text::Points) : std::nullopt;
    columns.push_back(
        {request.ModeConsulta ? TeamPoints : TeamUnused, heading, {10, Alignment::General, {}}});
    return SheetColumns(std::move(columns));
}

/// One club in one block, with its listed entries in order.
struct ListedTeam {
    std::vector<const Row*> entries;
    std::optional<Score> score; ///< `ClasMillor` of any entry that holds it, else its shares less its penalty
    double points = 0;          ///< `PuntEquipTotal`
    Value storedPoints;
    std::optional<Score> penalty; ///< Only when it is not zero.
    /// `RanEquip` of a competition, which orders teams of equal scores as the ranking broke their tie.
    std::optional<int> rank;
};

/// The value that orders a score text, an empty one last.
std::optional<Score> orderOf(const Value& stored) {
    return stored.toScore();
}

/// The run's values, listed: per block, the teams best first, each with its entries best first. Entries
/// without a club are the team "".
std::vector<ListedTeam> listTeams(const Rows& rows, const ExportRequest& request,
                                  const std::map<QString, Score, NameLess>& penalties) {
    /// A listed entry with the places of its category and club among the names of all the listed entries,
    /// so that the sort by club compares numbers rather than each pair's names.
    struct Listed {
        const Row* row;
        std::size_t category;
        std::size_t club;
    };
    std::vector<Listed> listed;
    Spellings categories;
    Spellings clubs;
    for (const Row& row : rows) {
        if (!row["Total"].isEmpty() && (request.ModeConsulta || !row["NoEquip"].toBool())) {
            const std::size_t category = request.ChCat ? categories.add(nameOf(row["Categoria"])) : 0;
            listed.push_back({&row, category, clubs.add(nameOf(row["Club"]))});
        }
    }
    const std::vector<std::size_t> categoryRanks = nameRanks(categories.all());
    const std::vector<std::size_t> clubRanks = nameRanks(clubs.all());
    for (Listed& each : listed) {
        each.category = request.ChCat ? categoryRanks[each.category] : 0;
        each.club = clubRanks[each.club];
    }
    const auto byClub = [](const Listed& a, const Listed& b) {
        return std::tie(a.category, a.club) < std::tie(b.category, b.club);
    };
    std::ranges::stable_sort(listed, byClub);

    std::vector<ListedTeam> teams;
    for (std::size_t first = 0; first < listed.size();) {
        std::size_t end = first + 1;
        while (end < listed.size() && !byClub(listed[first], listed[end]))
            ++end;
        ListedTeam& team = teams.emplace_back();
        for (std::size_t at = first; at < end; ++at)
            team.entries.push_back(listed[at].row);
        if (!request.ModeConsulta) {
            const auto penalty = penalties.find(nameOf((*team.entries.front())["Club"]));
            if (penalty != penalties.end())
                team.penalty = penalty->second;
        }
        // Entries without a club take no club values: any other of the team holds them. A team of such
        // entries alone is ordered on what its shares add up to.
        Score shares;
        for (const Row* entry : team.entries) {
            if (!team.score)
                team.score = orderOf((*entry)["ClasMillor"]);
            shares += orderOf((*entry)["EquipTot"]).value_or(Score());
            if (request.ModeConsulta && team.storedPoints.isNull())
                team.storedPoints = (*entry)["PuntEquipTotal"];
            if (!request.ModeConsulta && !team.rank)
                team.rank = (*entry)["RanEquip"].toOptionalInt();
        }
        if (!team.score)
            team.score = shares - team.penalty.value_or(Score());
        team.points = team.storedPoints.toDouble();
        const bool byPoints = request.ChOrdre;
        std::ranges::stable_sort(team.entries, [&](const Row* a, const Row* b) {
            if (byPoints && (*a)["PuntEquipTot"].toDouble() != (*b)["PuntEquipTot"].toDouble())
                return (*a)["PuntEquipTot"].toDouble() > (*b)["PuntEquipTot"].toDouble();
            const std::optional<Score> shareA = orderOf((*a)["EquipTot"]);
            const std::optional<Score> shareB = orderOf((*b)["EquipTot"]);
            if (shareA != shareB)
                return shareA > shareB;
            return compareNames(nameOf((*a)["Cognoms"]), nameOf((*b)["Cognoms"])) < 0;
        });
        first = end;
    }
    std::ranges::stable_sort(teams, [&](const ListedTeam& a, const ListedTeam& b) {
        const Row& entryA = *a.entries.front();
        const Row& entryB = *b.entries.front();
        if (request.ChCat) {
            if (const int order = compareNames(nameOf(entryA["Categoria"]), nameOf(entryB["Categoria"])))
                return order < 0;
        }
        if (request.ChOrdre && a.points != b.points)
            return a.points > b.points;
        if (a.score != b.score)
            return a.score > b.score;
        const int unranked = std::numeric_limits<int>::max();
        if (a.rank.value_or(unranked) != b.rank.value_or(unranked))
            return a.rank.value_or(unranked) < b.rank.value_or(unranked);
        return compareNames(nameOf(entryA["Club"]), nameOf(entryB["Club"])) < 0;
    });
    return teams;
}

/// The penalty of each club that has one, from any of its entries: the one that the run subtracted.
std::map<QString, Score, NameLess> penaltiesOf(Database& competition) {
    std::map<QString, Score, NameLess> penalties;
    for (
        const Row& row : competition.query(
            "SELECT Club, PenEquip FROM gim WHERE Club IS NOT NULL AND ifnull(PenEquip, '') <> '' ORDER BY RowKey")) {
        const std::optional<Score> penalty = row["PenEquip"].toScore();
        if (penalty && !penalty->isZero())
            penalties.try_emplace(row["Club"].toText(), *penalty);
    }
    return penalties;
}

QStringList teamFields(const ExportRequest& request) {
    QStringList fields{"Cognoms", "Categoria", "Club", "Total", "EquipTot", "EquipTotal", "ClasMillor"};
    if (!request.ModeConsulta)
        fields += QStringList{"Dorsal", "NoEquip", "PenEquip", "RanEquip"};
    for (const Apparatus apparatus : allApparatus) {
        fields << namesOf(apparatus).teamField;
        if (request.ModeConsulta)
            fields << countedPointsField(apparatus);
    }
    if (request.ModeConsulta)
        fields << "PuntEquipTot"
               << "PuntEquipTotal";
    return fields;
}

/// The value that a counted cell adds to its club's sums.
double countedValue(const Row& entry, Apparatus apparatus, bool byPoints) {
    return byPoints ? entry[countedPointsField(apparatus)].toDouble()
                    : numberOf(entry[namesOf(apparatus).teamField]);
}

void writeTeams(const Sheet& sheet, const std::vector<ListedTeam>& teams, const SheetColumns& columns) {
    const ExportRequest& request = sheet.request;
    Worksheet& out = sheet.sheet;
    const int firstCounted = columns.of(FirstCounted);
    const int lastCounted = columns.of(FirstCounted + 5);
    const int penaltyColumn = columns.of(Penalty);
    const auto sumOfRow = [&](int row) {
        return "=SUM(" + columnLetters(firstCounted) + QString::number(row) + ':' +
               columnLetters(lastCounted) + QString::number(row) + ')';
    };
    qsizetype count = 0;
    for (const ListedTeam& team : teams)
        count += qsizetype(team.entries.size());
    SheetProgress progress(sheet.progress, count);

    int row = 4;
    PlaceCounter places(false);
    const Row* blockEntry = nullptr;
    for (const ListedTeam& team : teams) {
        const Row& first = *team.entries.front();
        if (!blockEntry || (request.ChCat && !sameName(first["Categoria"], (*blockEntry)["Categoria"]))) {
            row += blockEntry ? 3 : 1;
            blockEntry = &first;
            places = PlaceCounter(request.AmbDesempat && !request.ModeConsulta);
            columns.writeHeadings(out, row, request.Idioma);
        }
        const int clubRow = ++row;
        // The entries without a club are totalled together, and so is a club of groups alone, but the
        // ranking gives them no place among the clubs, and neither does the sheet.
        const bool ranked = !nameOf(first["Club"]).isEmpty() && (request.ModeConsulta || team.rank);
        const std::optional<classification::Place> place =
            ranked ? std::optional(places.next(request.ChOrdre ? pointsValue(team.storedPoints)
                                                               : team.score.value_or(Score()),
                                               team.rank))
                   : std::nullopt;
        if (!place || place->tied)
            out.writeText(clubRow, columns.of(TeamRank), {}, true);
        else
            out.writeNumber(clubRow, columns.of(TeamRank), place->number, true);
        out.writeText(clubRow, columns.of(TeamName), nameOf(first["Club"]).toUpper(), true);

        PerApparatus<double> sums;
        for (const Row* entry : team.entries) {
            ++row;
            out.writeText(row, columns.of(TeamName), (*entry)["Cognoms"].toText());
            if (const int dorsal = columns.of(TeamDorsal))
                writeValue(out, row, dorsal, (*entry)["Dorsal"]);
            out.writeText(row, columns.of(TeamCategory), (*entry)["Categoria"].toText());
            double share = 0;
            for (int index = 0; const Apparatus apparatus : allApparatus) {
                const int column = columns.of(FirstCounted + index++);
                if (request.ChOrdre)
                    writeValue(out, row, column, (*entry)[countedPointsField(apparatus)]);
                else
                    writeScore(out, row, column, (*entry)[namesOf(apparatus).teamField]);
                const double counted = countedValue(*entry, apparatus, request.ChOrdre);
                sums[apparatus] += counted;
                share += counted;
            }
            if (request.ChOrdre)
                writeScore(out, row, columns.of(TeamTotal), (*entry)["EquipTot"]);
            else
                out.writeFormula(row, columns.of(TeamTotal), sumOfRow(row), share);
            if (request.byPoints())
                writeValue(out, row, columns.of(TeamPoints), (*entry)["PuntEquipTot"]);
            progress.step();
        }

        double total = 0;
        for (int index = 0; const Apparatus apparatus : allApparatus) {
            const QString letters = columnLetters(firstCounted + index++);
            out.writeFormula(clubRow, firstCounted + index - 1,
                             "=SUM(" + letters + QString::number(clubRow + 1) + ':' + letters +
                                 QString::number(row) + ')',
                             sums[apparatus], true);
            total += sums[apparatus];
        }
        if (penaltyColumn) {
            if (team.penalty)
                out.writeNumber(clubRow, penaltyColumn, double(team.penalty->thousandths()) / 1000, true);
            else
                out.writeText(clubRow, penaltyColumn, {}, true);
        }
        if (request.ChOrdre) {
            // The club's score as the run stored it: an entry without a club, which may come first, holds
            // none.
            out.writeNumber(clubRow, columns.of(TeamTotal),
                            double(team.score.value_or(Score()).thousandths()) / 1000, true);
        } else {
            const double penalty = team.penalty ? double(team.penalty->thousandths()) / 1000 : 0;
            const QString formula = penaltyColumn ? sumOfRow(clubRow) + '-' + columnLetters(penaltyColumn) +
                                                        QString::number(clubRow)
                                                  : sumOfRow(clubRow);
            out.writeFormula(clubRow, columns.of(TeamTotal), formula, total - penalty, true);
        }
        if (const int points = columns.of(TeamPoints))
            writeValue(out, clubRow, points, team.storedPoints, true);
    }
}

} // namespace

void ClasEquips(const Sheet& sheet) {
    const ExportRequest& request = sheet.request;
    Transaction write(sheet.file);
    ranking::CreraMillorEquipResultats(sheet.file, request.teams);
    if (request.byPoints())
        ranking::CreraMillorEquipPunts(sheet.file, request.teams);
    const Rows rows =
        sheet.file.query("SELECT " + teamFields(request).join(u',') + " FROM gim ORDER BY RowKey");
    const std::map<QString, Score, NameLess> penalties =
        request.ModeConsulta ? std::map<QString, Score, NameLess>() : penaltiesOf(sheet.file);
    const std::vector<ListedTeam> teams = listTeams(rows, request, penalties);
    // The penalty's column goes only when clubs are listed and none of them carries a penalty.
    const bool withPenalty = teams.empty() || std::ranges::any_of(teams, [](const ListedTeam& team) {
                                 return team.penalty.has_value();
                             });
    const SheetColumns columns = teamColumns(request, withPenalty);
    columns.setUp(sheet.sheet);
    writeTitleColumn(sheet.file, sheet.sheet, 2, request.ModeConsulta);
    writeTeams(sheet, teams, columns);
    write.commit();
}

} // namespace brivol::exporting
