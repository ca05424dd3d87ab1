/*
 * Writes two sheets from the table gim: ClasIndividual() puts its blocks one under another, and
 * ClasAparells() sets one list per apparatus side by side. Both settle their columns first, then
 * read inside one transaction, so that all their queries see the same state of the file. The
 * sorted rows are walked once, and a new block starts where the category or the kind of entry
 * changes. The ORDER BY clauses and the tests for a new block must therefore agree. Places are
 * counted afresh in each block.
 */
#include "exporting/classification_cells.h"

#include "classification/places.h"
#include "common/apparatus.h"
#include "common/names.h"
#include "data/database.h"

namespace brivol::exporting {
namespace {

using classification::PlaceCounter;

// ---- The all-around sheet.

/// The columns of the all-around sheet and of each list of the per-apparatus sheet.
enum ListedRole {
    Rank,
    Name,
    Dorsal,
    Category,
    Club,
    FirstApparatus,
    // Keeps six numbers free for the apparatus: FirstApparatus is 5, so they take 5 to 10 and the
    // total is 11. The code adds an index to FirstApparatus, so no other role may fall in between.
    TotalColumn = FirstApparatus + 6,
    Points,
    ApparatusScore,
    ApparatusPoints,
    Unused ///< A column that is set up and holds nothing.
};

/// Individuals and groups are ranked apart, so each kind is a block of its own, the individuals first.
const QString groupsLast = QStringLiteral("ifnull(Conjunt, 0) <> 0, ");

/// The place of the next entry of a list: on its points, or on its score and, to break a tie, its rank.
classification::Place nextPlace(PlaceCounter& places, bool byPoints, const Value& points, const Value& score,
                                const Value& rank) {
    // An order by points passes no rank to break a tie. A score that cannot be read counts as a
    // default Score.
    return byPoints ? places.next(pointsValue(points), {})
                    : places.next(score.toScore().value_or(Score()), rank.toOptionalInt());
}

/// The columns that every list of entries begins with: place, name, number, category and club.
void writeListed(Worksheet& sheet, const SheetColumns& columns, int row, const Row& entry,
                 const classification::Place& place) {
    // A tied entry leaves its place cell empty.
    if (!place.tied)
        sheet.writeNumber(row, columns.of(Rank), place.number);
    sheet.writeText(row, columns.of(Name), entry["Cognoms"].toText());
    // A consultation has no such column and its queries do not select the field, so Dorsal may be
    // read only after this test.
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
    // With ChOrdre the apparatus cells hold points instead of scores, so they do without the three
    // decimals.
    const QString format = request.ChOrdre ? QString() : "0.000";
    // The index follows the order of allApparatus, and ClasIndividual() counts the same way; a
    // different order in either would put scores under the wrong heading.
    for (int index = 0; const Apparatus apparatus : allApparatus) {
        const std::optional<double> width = index < 4 ? std::optional(8.0) : std::nullopt;
        columns.push_back(
            {FirstApparatus + index++, namesOf(apparatus).name, {width, Alignment::Centre, format}});
    }
    columns.push_back({TotalColumn, Text::Total, {10, Alignment::Centre, "0.000"}});
    // The points' column is there in a competition too, empty.
    const std::optional<Text> heading = request.byPoints() ? std::optional(Text::Points) : std::nullopt;
    // Unused keeps the column and its style while of(Points) gives 0, so ClasIndividual() neither
    // writes there nor reads PuntTot, which is selected for a consultation alone.
    columns.push_back({request.ModeConsulta ? Points : Unused, heading, {10, Alignment::Right, {}}});
    return SheetColumns(std::move(columns));
}

// Every field that ClasIndividual() reads by name has to be in this list, apart from those it
// reads with valueOrNull(). A change to the cells written there usually needs one here.
QString individualFields(const ExportRequest& request) {
    QStringList fields{"Cognoms", "Categoria", "Club", "Conjunt", "Total", "RanTot"};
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
    // Category comes before kind because a block is one kind within one category. ifnull() sorts a
    // null category together with an empty one, just as sameName() takes them for one name.
    const QString byCategory = (request.ChCat ? "ifnull(Categoria, '') COLLATE NOCASE, " : "") + groupsLast;
    // Entries without a total are left out of both orders; the order by score also drops those
    // without a rank, since it uses the rank to settle equal scores. Totals are texts, and as text
    // "9.500" would come above "10.200", hence score(). The cast likewise puts rank 2 before rank
    // 10. RowKey comes last, so that entries alike in all else keep a fixed order.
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
    // Empty until the first entry, which therefore opens a block even when its own category is
    // null. It is set without ChCat too, where it serves just as that mark.
    std::optional<Value> category;
    bool groups = false;
    PlaceCounter places(false);
    for (const Row& entry : rows) {
        if (!category || (request.ChCat && !sameName(entry["Categoria"], *category)) ||
            entry["Conjunt"].toBool() != groups) {
            // The first headings go to row 5 and the first entry to row 6. Later blocks leave two
            // empty rows: after entries in rows 6 to 8, the next headings are in row 11.
            row += category ? 3 : 1;
            category = entry["Categoria"];
            groups = entry["Conjunt"].toBool();
            columns.writeHeadings(sheet.sheet, row, request.Idioma);
            // A new counter starts the places again for the block. AmbDesempat has an effect in
            // the order by score alone.
            places = PlaceCounter(!request.ChOrdre && request.AmbDesempat);
        }
        ++row;
        // PuntTot is not among the fields of a competition, hence valueOrNull().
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
    // The score column is there in either order, while the points column depends on byPoints();
    // without it of(ApparatusPoints) is 0 and the points cell is skipped.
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
    // The rank is selected as well as the score, because nextPlace() needs it to break ties.
    QStringList fields{"Cognoms", "Categoria", "Club", "Conjunt", names.scoreField, names.rankField};
    fields << (request.ModeConsulta ? pointsField(apparatus) : "Dorsal");
    const QString byCategory = (request.ChCat ? "ifnull(Categoria, '') COLLATE NOCASE, " : "") + groupsLast;
    const QString score = quoted(names.scoreField);
    const QString rank = quoted(names.rankField);
    // ChOrdre is not enough by itself: without byPoints() the list is sorted by score and rank,
    // and entries without a rank are dropped.
    const bool byPoints = request.ChOrdre && request.byPoints();
    const QString where = byPoints ? "ifnull(" + score + ", '') <> ''"
                                   : "ifnull(" + score + ", '') <> '' AND " + rank + " IS NOT NULL";
    const QString order = byPoints ? quoted(pointsField(apparatus)) + " DESC, score(" + score + ") DESC"
                                   : "score(" + score + ") DESC, CAST(" + rank + " AS INTEGER)";
    // The all-around total decides between entries that are equal on the apparatus, then the name,
    // then RowKey for a fixed order.
    return file.query("SELECT " + fields.join(u',') + " FROM gim WHERE " + where + " ORDER BY " + byCategory +
                      order + ", score(Total) DESC, Cognoms, RowKey");
}

} // namespace

void ClasAparells(const Sheet& sheet) {
    const ExportRequest& request = sheet.request;
    std::vector<SheetColumns> lists;
    // A list starts one column past the end of the one before, which leaves the empty column
    // between them. With six columns each, they start at 1, 8, 15 and so on.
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
    // The styles and the title are already written, so a sheet without any totals still has those.
    if (totalled == 0)
        return;
    std::vector<Rows> rows;
    for (const Apparatus apparatus : allApparatus)
        rows.push_back(apparatusRows(sheet.file, request, apparatus));

    // The categories in their order, each list's rows of it found by walking the six lists alongside.
    QStringList categories{QString()};
    // Without ChCat the single null string stands for all entries, and writeBlock() does not
    // compare it.
    if (request.ChCat) {
        // Spellings that differ only in case form one category, in the order that apparatusRows()
        // sorts by. The two must match, because the positions in `next` only move forward: a
        // category out of turn would leave its rows unwritten.
        categories = sheet.file.queryTexts(
            "SELECT ifnull(Categoria, '') FROM gim GROUP BY ifnull(Categoria, '') COLLATE NOCASE "
            "ORDER BY ifnull(Categoria, '') COLLATE NOCASE");
    }
    // One position for each list, kept from call to call of writeBlock(), so that every block goes
    // on where the one before it stopped.
    std::vector<std::size_t> next(rows.size(), 0);
    // An estimate: an entry counts one step for each list it is in, so one that lacks a score on
    // some apparatus makes fewer steps than this allows for.
    SheetProgress progress(sheet.progress, totalled * qsizetype(allApparatus.size()));
    // Writes the block of one kind of entry of a category from the row `top` on, and gives its length.
    const auto writeBlock = [&](const QString& category, bool groups, int top) {
        int longest = 0;
        for (std::size_t list = 0; list < rows.size(); ++list) {
            const SheetColumns& columns = lists[list];
            const Apparatus apparatus = allApparatus[list];
            const QString scoreField = namesOf(apparatus).scoreField;
            const QString rankField = namesOf(apparatus).rankField;
            // Each list of each block has places of its own.
            PlaceCounter places(!request.ChOrdre && request.AmbDesempat);
            int row = top;
            for (; next[list] < rows[list].size(); ++next[list]) {
                const Row& entry = rows[list][next[list]];
                // The first row of another category or kind ends the block for this list. It is
                // not consumed, so a later call begins with it.
                if ((request.ChCat && compareNames(entry["Categoria"].toText(), category) != 0) ||
                    entry["Conjunt"].toBool() != groups)
                    break;
                // Headings wait for the first entry, so a list that has none in this block stays
                // blank beside the others.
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
            // The heading row is not counted: five entries end at top + 5 and give 5, and a list
            // without entries gives 0. The longest list decides where the next block starts for
            // all of them, which keeps the categories level across the sheet.
            longest = std::max(longest, row - top);
        }
        return longest;
    };
    // Each kind that a category has is a block; a category that has neither leaves an empty one.
    int top = 5;
    for (const QString& category : categories) {
        // Individuals must be written before groups, because groupsLast sorts them so. Eight
        // individuals from row 5 have their headings there and end in row 13, and the next block
        // starts at 5 + 8 + 3 = 16, after two empty rows.
        const int individuals = writeBlock(category, false, top);
        if (individuals > 0)
            top += individuals + 3;
        const int groups = writeBlock(category, true, top);
        // With individuals but no groups, `top` has already moved and must not move again. With
        // neither, it moves by three.
        if (groups > 0 || individuals == 0)
            top += groups + 3;
    }
}

} // namespace brivol::exporting
