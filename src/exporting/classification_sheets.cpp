#include "exporting/classification_cells.h"

#include "classification/places.h"
#include "common/apparatus.h"
#include "common/names.h"
#include "data/database.h"

#include <cmath>
#include <limits>
#include <map>

namespace brivol::exporting {
namespace {

using classification::PlaceCounter;

QString pointsField(Apparatus apparatus) {
    return "Punt" + namesOf(apparatus).suffix;
}

QString countedPointsField(Apparatus apparatus) {
    return "PuntEquip" + namesOf(apparatus).suffix;
}

/// Null and "" are one name, as the ranking takes them.
QString nameOf(const Value& stored) {
    return stored.toText();
}

bool sameName(const Value& a, const Value& b) {
    return compareNames(nameOf(a), nameOf(b)) == 0;
}

/// A stored points value as the value that ranks a list: points are whole or nearly so, so thousandths hold
/// them.
Score pointsValue(const Value& stored) {
    return Score::fromThousandths(std::llround(stored.toDouble() * 1000));
}

const ColumnStyle rankStyle{7, Alignment::Right, {}};
const ColumnStyle nameStyle{30, Alignment::General, {}};
const ColumnStyle dorsalStyle{5, Alignment::Right, {}};

// ---- The all-around sheet.

/// The columns of the all-around sheet and of each list of the per-apparatus sheet.
enum ListedRole {
    Rank,
    Name,
    Dorsal,
    Category,
    Club,
    FirstApparatus,
    TotalColumn = FirstApparatus + 6,
    Points,
    ApparatusScore,
    ApparatusPoints,
    Unused ///< A column that is set up and holds nothing.
};

/// The place of the next entry of a list: on its points, or on its score and, to break a tie, its rank.
classification::Place nextPlace(PlaceCounter& places, bool byPoints, const Value& points, const Value& score,
                                const Value& rank) {
    return byPoints ? places.next(pointsValue(points), {})
                    : places.next(score.toScore().value_or(Score()), rank.toOptionalInt());
}

/// The columns that every list of entries begins with: place, name, number, category and club.
void writeListed(Worksheet& sheet, const SheetColumns& columns, int row, const Row& entry,
                 const classification::Place& place) {
    if (!place.tied)
        sheet.writeNumber(row, columns.of(Rank), place.number);
    sheet.writeText(row, columns.of(Name), entry["Cognoms"].toText());
    if (const int dorsal = columns.of(Dorsal))
        writeValue(sheet, row, dorsal, entry["Dorsal"]);
    sheet.writeText(row, columns.of(Category), entry["Categoria"].toText());
    sheet.writeText(row, columns.of(Club), entry["Club"].toText());
}

SheetColumns individualColumns(const ExportRequest& request) {
    std::vector<SheetColumn> columns{{Rank, Text::Ranking, rankStyle}, {Name, Text::Gymnast, nameStyle}};
    if (!request.ModeConsulta)
        columns.push_back({Dorsal, Text::NumberShort, dorsalStyle});
    columns.push_back({Category, Text::Category, {}});
    columns.push_back({Club, Text::Team, {25, Alignment::General, {}}});
    const QString format = request.ChOrdre ? QString() : "0.000";
    for (int index = 0; const Apparatus apparatus : allApparatus) {
        const std::optional<double> width = index < 4 ? std::optional(8.0) : std::nullopt;
        columns.push_back(
            {FirstApparatus + index++, namesOf(apparatus).name, {width, Alignment::Centre, format}});
    }
    columns.push_back({TotalColumn, Text::Total, {10, Alignment::Centre, "0.000"}});
    // The points' column is there in a competition too, empty.
    const std::optional<Text> heading = request.byPoints() ? std::optional(Text::Points) : std::nullopt;
    columns.push_back({request.ModeConsulta ? Points : Unused, heading, {10, Alignment::Right, {}}});
    return SheetColumns(std::move(columns));
}

QString individualFields(const ExportRequest& request) {
    QStringList fields{"Cognoms", "Categoria", "Club", "Total", "RanTot"};
    if (!request.ModeConsulta)
        fields << "Dorsal";
    for (const Apparatus apparatus : allApparatus) {
        fields << namesOf(apparatus).scoreField;
        if (request.ModeConsulta)
            fields << pointsField(apparatus);
    }
    if (request.ModeConsulta)
        fields << "PuntTot";
    return fields.join(u',');
}

} // namespace

void ClasIndividual(const Sheet& sheet) {
    const ExportRequest& request = sheet.request;
    const SheetColumns columns = individualColumns(request);
    columns.setUp(sheet.sheet);

    Transaction read(sheet.file, Transaction::Mode::Read);
    writeTitleColumn(sheet.file, sheet.sheet, 2, request.ModeConsulta);
    const QString byCategory = request.ChCat ? "ifnull(Categoria, '') COLLATE NOCASE, " : "";
    const QString statement =
        request.ChOrdre
            ? "SELECT " + individualFields(request) + " FROM gim WHERE ifnull(Total, '') <> '' ORDER BY " +
                  byCategory + "PuntTot DESC, score(Total) DESC, Cognoms, RowKey"
            : "SELECT " + individualFields(request) +
                  " FROM gim WHERE ifnull(Total, '') <> '' AND RanTot IS NOT NULL ORDER BY " + byCategory +
                  "score(Total) DESC, CAST(RanTot AS INTEGER), Cognoms, RowKey";
    const Rows rows = sheet.file.query(statement);
    SheetProgress progress(sheet.progress, qsizetype(rows.size()));

    int row = 4;
    std::optional<Value> category;
    PlaceCounter places(false);
    for (const Row& entry : rows) {
        if (!category || (request.ChCat && !sameName(entry["Categoria"], *category))) {
            row += category ? 3 : 1;
            category = entry["Categoria"];
            columns.writeHeadings(sheet.sheet, row, request.Idioma);
            places = PlaceCounter(!request.ChOrdre && request.AmbDesempat);
        }
        ++row;
        writeListed(sheet.sheet, columns, row, entry,
                    nextPlace(places, request.ChOrdre, entry.valueOrNull("PuntTot"), entry["Total"],
                              entry["RanTot"]));
        for (int index = 0; const Apparatus apparatus : allApparatus) {
            const int column = columns.of(FirstApparatus + index++);
            if (request.ChOrdre)
                writeValue(sheet.sheet, row, column, entry[pointsField(apparatus)]);
            else
                writeScore(sheet.sheet, row, column, entry[namesOf(apparatus).scoreField]);
        }
        writeScore(sheet.sheet, row, columns.of(TotalColumn), entry["Total"]);
        if (const int points = columns.of(Points))
            writeValue(sheet.sheet, row, points, entry["PuntTot"]);
        progress.step();
    }
}

namespace {

// ---- The per-apparatus sheet: six lists side by side, each followed by an empty column.

SheetColumns apparatusColumns(const ExportRequest& request, Apparatus apparatus, int first) {
    std::vector<SheetColumn> columns{{Rank, Text::Ranking, rankStyle}, {Name, Text::Gymnast, nameStyle}};
    if (!request.ModeConsulta)
        columns.push_back({Dorsal, Text::NumberShort, dorsalStyle});
    columns.push_back({Category, Text::Category, {}});
    columns.push_back({Club, Text::Team, {20, Alignment::General, {}}});
    columns.push_back({ApparatusScore, namesOf(apparatus).name, {8, Alignment::Centre, "0.000"}});
    if (request.byPoints())
        columns.push_back({ApparatusPoints, Text::Points, {8, Alignment::Right, {}}});
    return SheetColumns(std::move(columns), first);
}

/// The entries of one apparatus list, best first, category by category when asked.
Rows apparatusRows(Database& file, const ExportRequest& request, Apparatus apparatus) {
    const ApparatusNames& names = namesOf(apparatus);
    QStringList fields{"Cognoms", "Categoria", "Club", names.scoreField, names.rankField};
    fields << (request.ModeConsulta ? pointsField(apparatus) : "Dorsal");
    const QString byCategory = request.ChCat ? "ifnull(Categoria, '') COLLATE NOCASE, " : "";
    const QString score = quoted(names.scoreField);
    const QString rank = quoted(names.rankField);
    const bool byPoints = request.ChOrdre && request.byPoints();
    const QString where = byPoints ? "ifnull(" + score + ", '') <> ''"
                                   : "ifnull(" + score + ", '') <> '' AND " + rank + " IS NOT NULL";
    const QString order = byPoints ? quoted(pointsField(apparatus)) + " DESC, score(" + score + ") DESC"
                                   : "score(" + score + ") DESC, CAST(" + rank + " AS INTEGER)";
    return file.query("SELECT " + fields.join(u',') + " FROM gim WHERE " + where + " ORDER BY " + byCategory +
                      order + ", score(Total) DESC, Cognoms, RowKey");
}

} // namespace

void ClasAparells(const Sheet& sheet) {
    const ExportRequest& request = sheet.request;
    std::vector<SheetColumns> lists;
    for (int first = 1; const Apparatus apparatus : allApparatus) {
        lists.push_back(apparatusColumns(request, apparatus, first));
        first += lists.back().count() + 1;
    }
    for (const SheetColumns& list : lists)
        list.setUp(sheet.sheet);

    Transaction read(sheet.file, Transaction::Mode::Read);
    writeTitleColumn(sheet.file, sheet.sheet, 2, request.ModeConsulta);
    const qsizetype totalled =
        sheet.file.queryValue("SELECT count(*) FROM gim WHERE ifnull(Total, '') <> ''").toInt64();
    if (totalled == 0)
        return;
    std::vector<Rows> rows;
    for (const Apparatus apparatus : allApparatus)
        rows.push_back(apparatusRows(sheet.file, request, apparatus));

    // The categories in their order, each list's rows of it found by walking the six lists alongside.
    QStringList categories{QString()};
    if (request.ChCat) {
        categories = sheet.file.queryTexts(
            "SELECT ifnull(Categoria, '') FROM gim GROUP BY ifnull(Categoria, '') COLLATE NOCASE "
            "ORDER BY ifnull(Categoria, '') COLLATE NOCASE");
    }
    std::vector<std::size_t> next(rows.size(), 0);
    SheetProgress progress(sheet.progress, totalled * qsizetype(allApparatus.size()));
    int top = 5;
    for (const QString& category : categories) {
        int longest = 0;
        for (std::size_t list = 0; list < rows.size(); ++list) {
            const SheetColumns& columns = lists[list];
            const Apparatus apparatus = allApparatus[list];
            const QString scoreField = namesOf(apparatus).scoreField;
            const QString rankField = namesOf(apparatus).rankField;
            PlaceCounter places(!request.ChOrdre && request.AmbDesempat);
            int row = top;
            for (; next[list] < rows[list].size(); ++next[list]) {
                const Row& entry = rows[list][next[list]];
                if (request.ChCat && compareNames(entry["Categoria"].toText(), category) != 0)
                    break;
                if (row == top)
                    columns.writeHeadings(sheet.sheet, top, request.Idioma);
                ++row;
                writeListed(sheet.sheet, columns, row, entry,
                            nextPlace(places, request.ChOrdre, entry.valueOrNull(pointsField(apparatus)),
                                      entry[scoreField], entry[rankField]));
                writeScore(sheet.sheet, row, columns.of(ApparatusScore), entry[scoreField]);
                if (const int points = columns.of(ApparatusPoints))
                    writeValue(sheet.sheet, row, points, entry[pointsField(apparatus)]);
                progress.step();
            }
            longest = std::max(longest, row - top);
        }
        top += longest + 3;
    }
}

namespace {

// ---- The team sheet: each club's row, with its sums, above its entries.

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
    std::vector<const Row*> listed;
    for (const Row& row : rows) {
        if (!row["Total"].isEmpty() && (request.ModeConsulta || !row["NoEquip"].toBool()))
            listed.push_back(&row);
    }
    const auto byClub = [&](const Row* a, const Row* b) {
        if (request.ChCat) {
            if (const int order = compareNames(nameOf((*a)["Categoria"]), nameOf((*b)["Categoria"])))
                return order < 0;
        }
        return compareNames(nameOf((*a)["Club"]), nameOf((*b)["Club"])) < 0;
    };
    std::ranges::stable_sort(listed, byClub);

    std::vector<ListedTeam> teams;
    for (std::size_t first = 0; first < listed.size();) {
        std::size_t end = first + 1;
        while (end < listed.size() && !byClub(listed[first], listed[end]))
            ++end;
        ListedTeam& team = teams.emplace_back();
        team.entries.assign(listed.begin() + qsizetype(first), listed.begin() + qsizetype(end));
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
        const classification::Place place = places.next(
            request.ChOrdre ? pointsValue(team.storedPoints) : team.score.value_or(Score()), team.rank);
        if (place.tied)
            out.writeText(clubRow, columns.of(TeamRank), {}, true);
        else
            out.writeNumber(clubRow, columns.of(TeamRank), place.number, true);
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
