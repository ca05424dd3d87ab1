/*
 * Reads the rows that the scoreboard's lists show from the competition's database, and keeps track
 * of the page on view. Team lists are built from the live list, the other result lists from a walk
 * through the standings, and rotation lists straight from the `Rot` table in order of performance.
 * In podium mode both kinds of result list end after place 3, which counts on entries arriving in
 * order of place. The pager handles row numbers alone: its top row and its last-page flag have to
 * change together.
 */
#include "scoreboard/lists.h"

#include "classification/standings.h"
#include "scoring/live_list.h"

namespace brivol::scoreboard {
namespace {

using classification::Place;

// For place 2 the podium label is " 2.-", with a leading space.
QString labelOf(const Place& place, bool podium) {
    // The podium repeats a tied place, so that each medal is named.
    return podium ? u' ' + QString::number(place.number) + ".-" : classification::plainLabel(place);
}

/// Each club's first federation, in the stored order of its gymnasts. A team is one row of the list, with one
/// place, even where its gymnasts carry two federations.
QHash<QString, QString> clubFederations(Database& competition) {
    QHash<QString, QString> byClub;
    // Entries without a federation are left out, so a club whose first gymnast has none still gets
    // that of a later one. The order by `RowKey` settles which federation is the first.
    for (const Row& entry : competition.query(
             "SELECT Club, Fed FROM gim WHERE Fed <> '' AND Conjunt = 0 AND Club <> '' ORDER BY RowKey")) {
        // The first entry wins: a club stored with "AAA" and then "BBB" keeps "AAA".
        if (const QString club = entry["Club"].toText(); !byClub.contains(club))
            byClub.insert(club, entry["Fed"].toText().trimmed());
    }
    return byClub;
}

std::vector<ListRow> readTeams(Workstation& station, const ListChoice& choice) {
    const QHash<QString, QString> Feds = clubFederations(station.competition());
    std::vector<ListRow> rows;
    for (const scoring::LiveRow& team :
         scoring::readLiveList(station, {.teams = true, .category = choice.category})) {
        // The test is on the place and not on the number of rows, so ties are kept whole: places
        // 1, 2, 3, 3, 5 give four rows.
        if (choice.ModePodi && team.place.number > 3)
            break;
        // A club that is missing from the hash gets an empty federation.
        rows.push_back({.label = labelOf(team.place, choice.ModePodi),
                        .place = team.place.number,
                        .name = team.Club,
                        .Fed = Feds.value(team.Club),
                        .score = team.score});
    }
    return rows;
}

} // namespace

std::vector<ListRow> readList(Workstation& station, const ListChoice& choice) {
    using namespace classification;
    // Teams leave here, before the button is turned into an apparatus.
    if (choice.listButton == int(ListKind::Teams))
        return readTeams(station, choice);
    const std::optional<Apparatus> apparatus = apparatusOfListButton(choice.listButton);
    const EntryFilter filter{choice.category ? QStringList(*choice.category) : QStringList(), {}};
    // The list shows an entry's one score: the all-around list reads none of the apparatus. Only the fields
    // shown are kept of each entry, whose texts are handed over to the rows.
    std::vector<ListRow> rows;
    // An index of -1 means not found yet. `Cognoms` serves as the mark for the whole set, since
    // its lookup either succeeds or throws.
    struct {
        int Fed = -1, Dorsal = -1, Cognoms = -1, Club = -1, Categoria = -1, score = -1;
    } at;
    // A large list holds far fewer scores than rows: each stored text is shown through one shared string.
    QHash<QString, QString> shownScores;
    // The formatted score is remembered by its stored text: if forty entries hold the same text,
    // it is formatted once and the forty rows share one string. Values that are not text are
    // formatted each time.
    const auto shown = [&](const Value& stored) {
        const auto* text = std::get_if<QString>(&stored.storage());
        if (!text)
            return shortScore(stored);
        auto known = shownScores.constFind(*text);
        if (known == shownScores.constEnd())
            known = shownScores.insert(*text, shortScore(stored));
        return *known;
    };
    walkStandings(
        station.competition(), station.state(),
        {.filter = filter, .apparatus = apparatus, .Conjunt = choice.Conjunt, .withApparatus = false},
        [&](const Columns& columns, std::span<Value> entry, const Place& place) {
            // The place is checked before anything is added, so the podium has no row beyond place
            // 3, and all who are tied for it are in.
            if (choice.ModePodi && place.number > 3)
                return false;
            // The columns are known only once an entry arrives, so an empty list looks up none and
            // cannot fail over a missing one.
            if (at.Cognoms < 0) {
                // The entries of one reading share their columns: each is found once.
                const auto column = [&](const QString& name) {
                    const int index = columns.indexOf(name);
                    if (index < 0)
                        throw DatabaseError(DatabaseError::Kind::NoSuchField, "no such column: " + name,
                                            station.competition().path());
                    return index;
                };
                // `Fed` is looked up without the check: where the column is missing its index
                // stays -1 and the side text is empty, while a missing column among the others
                // throws.
                at = {columns.indexOf(QStringLiteral("Fed")),
                      column("Dorsal"),
                      column("Cognoms"),
                      column("Club"),
                      column("Categoria"),
                      column(resultFields(apparatus).score)};
            }
            // Taking a text hands it over, so the cell is read once into `side`, which then serves
            // two fields of the row.
            const QString side =
                choice.MostrarFederacio
                    ? at.Fed < 0 ? QString() : entry[std::size_t(at.Fed)].takeText().trimmed()
                    : entry[std::size_t(at.Club)].takeText();
            // `Fed` follows the text shown at the side: it holds the club's name when federations
            // are not being shown.
            rows.push_back({.label = labelOf(place, choice.ModePodi),
                            .place = place.number,
                            .Dorsal = entry[std::size_t(at.Dorsal)].toOptionalInt(),
                            .name = entry[std::size_t(at.Cognoms)].takeText(),
                            .side = side,
                            .Fed = side.trimmed(),
                            .Categoria = entry[std::size_t(at.Categoria)].takeText(),
                            .score = shown(entry[std::size_t(at.score)])});
            return true;
        });
    return rows;
}

std::vector<ListRow> readRotationList(Database& competition, Apparatus apparatus, int subdivision,
                                      int rotation, bool MostrarFederacio) {
    // The left join keeps a sheet whose number matches no entry in `gim`. Sheets with the same
    // `OrdrePas` fall back on `RowKey`, which keeps their order steady between readings. The three
    // values are bound in the order of the question marks.
    const Rows sheets = competition.query(
        "SELECT Rot.Num, Rot.Nom, Rot.Club, Rot.Categoria, Rot.Conjunt, gim.Fed FROM Rot "
        "LEFT JOIN gim ON gim.Dorsal = Rot.Num "
        "WHERE Rot.Aparell = ? AND Rot.Subdivisio = ? AND Rot.Rotacio = ? ORDER BY Rot.OrdrePas, Rot.RowKey",
        {int(apparatus), subdivision, rotation});
    std::vector<ListRow> rows;
    for (const Row& sheet : sheets) {
        const QString side = MostrarFederacio ? sheet["Fed"].toText().trimmed() : sheet["Club"].toText();
        // These rows carry no label, place or score, as they list who performs and not a result.
        rows.push_back({.Dorsal = sheet["Num"].toOptionalInt(),
                        .name = "  " + sheet["Nom"].toText(),
                        .side = side,
                        .Fed = side.trimmed(),
                        .Categoria = sheet["Categoria"].toText(),
                        .Conjunt = sheet["Conjunt"].toBool()});
    }
    return rows;
}

bool hasResults(Database& competition, int listButton, const QString& category) {
    // A column name cannot be bound as a parameter, so it is quoted and put into the statement's
    // text, while the category is bound.
    const QString field = listButton == int(ListKind::Teams)
                              ? QStringLiteral("ClasMillor")
                              : classification::resultFields(apparatusOfListButton(listButton)).score;
    // The count gives 0 for a category without entries, so the answer is then false.
    return competition
               .queryValue(QString("SELECT COUNT(*) FROM gim WHERE Categoria = ? AND score(%1) IS NOT NULL")
                               .arg(quoted(field)),
                           {category})
               .toInt() > 0;
}

// With 23 rows and pages of 10 the top goes from 0 to 10 and 20; there 20 + 10 reaches 23 and the
// flag is set, so the next call returns false and stays on that page.
bool Pager::forward() {
    if (!pages() || m_FinalLlistat)
        return false;
    m_top += m_perPage;
    m_FinalLlistat = m_top + m_perPage >= m_rows;
    return true;
}

bool Pager::back() {
    // The flag is cleared even when the first page is already on view, so that `forward` is not
    // held up by it.
    m_FinalLlistat = false;
    if (m_top == 0)
        return false;
    // A top of 4 with pages of 10 goes to 0 and not to -6.
    m_top = std::max(0, m_top - m_perPage);
    return true;
}

void Pager::toFirst() {
    m_top = 0;
    // A flag left over from the last page would make `forward` refuse to start the next round.
    m_FinalLlistat = false;
}

// Rows count from 0, and a row outside the list changes nothing.
void Pager::showRow(int row) {
    if (row < 0 || row >= m_rows)
        return;
    // Integer division finds the start of the row's page: with pages of 10, row 23 gives 2 and so
    // a top of 20. The page size has to be above 0.
    m_top = row / m_perPage * m_perPage;
    m_FinalLlistat = m_top + m_perPage >= m_rows;
}

} // namespace brivol::scoreboard
