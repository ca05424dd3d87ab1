// The file's own lists, and the comparison of every output with them.

#include "rehearsal/agreement.h"

#include "classification/standings.h"
#include "common/text.h"
#include "ranking/teams.h"
#include "rehearsal/agreement_reading.h"

#include <QDir>

namespace brivol::rehearsal::agreement {
namespace {

using classification::resultFields;

/// The all-around, then each apparatus.
const std::vector<std::optional<Apparatus>>& everyList() {
    // The static is built on the first call and then shared, so the returned reference stays
    // valid. An empty optional stands for the all-around, which lets one loop cover it and the
    // apparatus alike.
    static const std::vector<std::optional<Apparatus>> lists = [] {
        std::vector<std::optional<Apparatus>> all{std::nullopt};
        all.insert(all.end(), allApparatus.begin(), allApparatus.end());
        return all;
    }();
    return lists;
}

/// The field of the finals marks of a list; nothing for the groups on one apparatus, which have no final.
std::optional<QString> finalsField(Kind kind, std::optional<Apparatus> apparatus) {
    // Individuals have a finals field on each apparatus. For the all-around below, groups are
    // marked in QConjun and individuals in QTot.
    if (apparatus)
        return kind == Kind::Groups ? std::nullopt : std::optional(namesOf(*apparatus).finalsField);
    return kind == Kind::Groups ? "QConjun" : "QTot";
}

// The columns that readEntries selects. They must cover every field that figuresOf looks up, so a
// field newly read there has to be added here too.
const QStringList& entryFields() {
    static const QStringList fields = [] {
        QStringList names{"Dorsal",  "Cognoms",  "Categoria",  "Club",     "Conjunt",
                          "NoEquip", "EquipTot", "ClasMillor", "PenEquip", "RanEquip"};
        for (const std::optional<Apparatus> apparatus : everyList())
            names << resultFields(apparatus).score << resultFields(apparatus).rank;
        for (const Apparatus apparatus : allApparatus)
            names << resultFields(apparatus).countedScore << namesOf(apparatus).finalsField;
        names << "QTot"
              << "QConjun";
        return names;
    }();
    return fields;
}

QString categoryText(const QString& category) {
    return category.isEmpty() ? QStringLiteral("all categories") : category;
}

// Words a list for the report, for example "all categories, individuals, all-around". A teams list
// has no subject, so its text ends after "teams"; an apparatus is named by its score field.
QString listText(const ListKey& list) {
    const QString kind = list.kind == Kind::Teams    ? QStringLiteral("teams")
                         : list.kind == Kind::Groups ? QStringLiteral("groups")
                                                     : QStringLiteral("individuals");
    const QString subject = list.apparatus ? namesOf(*list.apparatus).scoreField
                                           : QString(list.kind == Kind::Teams ? "" : "all-around");
    return categoryText(list.category) + ", " + kind + (subject.isEmpty() ? "" : ", " + subject);
}

// A missing score reads "nothing", which keeps it apart from a score of zero.
QString shownScore(const std::optional<Score>& score) {
    return score ? score->partialText() : QStringLiteral("nothing");
}

QString markText(const QString& mark) {
    return mark.isEmpty() ? QStringLiteral("none") : mark;
}

QString scoresText(const std::vector<Score>& scores) {
    QStringList texts;
    for (const Score score : scores)
        texts << score.partialText();
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(u' ');
}

} // namespace

// A null category is read as the empty string, so null and empty count as one category and get one
// pass in readDatabase.
QStringList categoriesOf(Database& file) {
    return file.queryTexts("SELECT DISTINCT ifnull(Categoria, '') FROM gim ORDER BY 1");
}

// Counts all rows of the table, including entries without a score or rank, which figuresOf leaves
// out of the lists.
int entryCount(Workstation& station) {
    return station.competition().queryValue("SELECT count(*) FROM gim").toInt();
}

bool perCategory(Workstation& station) {
    return station.state().RanquinPerCategoria;
}

/// Whether the lists show finals marks.
bool marks(Workstation& station) {
    return station.state().AmbQualificacio;
}

/// The lists that the file's rows make, by the ranking's own rules: individuals and groups apart, per
/// category when the file ranks so; with their finals marks when `marks` says that the file has them.
Figures figuresOf(const Rows& entries, bool byCategory, bool groupsInTeams, bool marks) {
    Figures figures;
    for (const Row& entry : entries) {
        // When the file does not rank per category, the key's category stays empty and all entries
        // fall into the same lists.
        const QString category = byCategory ? entry["Categoria"].toText() : QString();
        const Kind kind = entry["Conjunt"].toBool() ? Kind::Groups : Kind::Individuals;
        const QString who = entry["Dorsal"].toText();
        for (const std::optional<Apparatus> apparatus : everyList()) {
            const classification::ResultFields& fields = resultFields(apparatus);
            const std::optional<Score> score = entry[fields.score].toScore();
            const std::optional<int> rank = entry[fields.rank].toOptionalInt();
            // A list takes an entry only when it has both a score and a rank there. Skipping one
            // list does not skip the entry: its other lists and its share in the team below are
            // still read.
            if (!score || !rank)
                continue;
            Line& line = figures[{category, kind, apparatus}][who];
            line = {entry["Cognoms"].toText(), rank, score, {}, {}, {}, {}};
            // The mark stays unset when the file has no finals marks or the list has no final.
            // Unset differs from an empty mark: compare passes over the first but does compare the
            // second.
            if (const std::optional<QString> field = finalsField(kind, apparatus); marks && field)
                line.mark = classification::letterOf(classification::finalsMark(entry[*field]));
            if (!apparatus) {
                std::vector<std::optional<Score>> scores;
                for (const Apparatus each : allApparatus)
                    scores.push_back(entry[resultFields(each).score].toScore());
                line.onApparatus = nonZero(scores);
            }
        }

        const QString club = entry["Club"].toText().trimmed();
        // Entries flagged NoEquip never count for a team, and groups count only when the caller
        // asks for it.
        const bool counts = !entry["NoEquip"].toBool() && (groupsInTeams || kind == Kind::Individuals);
        if (club.isEmpty() || !counts)
            continue;
        List& teams = figures[{category, Kind::Teams, {}}];
        Line& team = teams[teamKey(club)];
        // Unset shares mean that the team has just been created. Its first entry supplies the
        // name, place, total and penalty; setting an empty map here keeps later entries from
        // starting the team again, so they only add to it.
        if (!team.shares) {
            team = {club,
                    entry["RanEquip"].toOptionalInt(),
                    entry["ClasMillor"].toScore(),
                    entry["PenEquip"].toScore().value_or(Score()),
                    std::map<QString, Score>(),
                    std::vector<Score>(allApparatus.size())};
        }
        if (const std::optional<Score> share = entry["EquipTot"].toScore())
            (*team.shares)[teamKey(entry["Cognoms"].toText())] = *share;
        // Sums the counted scores by apparatus position, a missing one adding zero. The vector
        // must keep its full length until all entries are read, which is why zero sums are dropped
        // only afterwards.
        for (size_t index = 0; index < allApparatus.size(); ++index)
            (*team.onApparatus)[index] +=
                entry[resultFields(allApparatus[index]).countedScore].toScore().value_or(Score());
    }
    // Only ranked teams are listed.
    for (auto& [key, list] : figures) {
        if (key.kind != Kind::Teams)
            continue;
        std::erase_if(list, [](const auto& team) { return !team.second.place; });
        for (auto& [club, team] : list)
            std::erase_if(*team.onApparatus, [](Score sum) { return sum.isZero(); });
    }
    // Looking up a team creates its list even if no team in it turns out to be ranked. Such empty
    // lists are removed, or compare would report them as lists missing from an output.
    std::erase_if(figures, [](const auto& list) { return list.second.empty(); });
    return figures;
}

// The column mapping for a table that already uses the names figuresOf expects.
QString sameField(const QString& field) {
    return field;
}

// Asks `column` for the table's own name of each field and selects it under the expected name, so
// figuresOf can read tables whose columns are named differently. The order by rowid fixes which
// entry comes first for a team.
Rows readEntries(Database& file, const QString& table, const std::function<QString(const QString&)>& column) {
    QStringList selected;
    for (const QString& field : entryFields())
        selected << quoted(column(field)) + " AS " + quoted(field);
    return file.query("SELECT " + selected.join(", ") + " FROM " + quoted(table) + " ORDER BY rowid");
}

// Tells whether a list is one of groups by looking up its first key in the all-around groups of
// that category. One key is enough only if the list does not mix groups and individuals. An empty
// list gives false.
bool holdsGroups(const List& list, const Figures& database, const QString& category) {
    const auto found = database.find({category, Kind::Groups, {}});
    return !list.empty() && found != database.end() && found->second.contains(list.begin()->first);
}

// Keeps the order but not the positions: 9.5, missing, 0, 8.7 becomes 9.5, 8.7. Both sides of a
// comparison need the same reduction, since compare matches the whole vectors.
std::vector<Score> nonZero(const std::vector<std::optional<Score>>& cells) {
    std::vector<Score> scores;
    for (const std::optional<Score>& each : cells) {
        if (each && !each->isZero())
            scores.push_back(*each);
    }
    return scores;
}

// Makes spelling variants meet under one key: "  Club   Nord " and "club nord" both give "CLUB
// NORD". Members' names in the shares are keyed the same way.
QString teamKey(const QString& name) {
    return name.simplified().toUpper();
}

// Ranks the teams on the chosen basis and then reads the table, so the order of the two calls
// matters. Export takes a single run with groups counted in teams; classification takes one run
// per category without them.
Figures readDatabase(Workstation& station, TeamBasis basis) {
    Database& file = station.competition();
    const bool byCategory = perCategory(station);
    if (basis == TeamBasis::Export) {
        ranking::CreraMillorEquipResultats(file, ranking::exportRun(station, byCategory));
        return figuresOf(readEntries(file, "gim", sameField), byCategory, true, marks(station));
    }
    Figures figures;
    const QStringList categories = byCategory ? categoriesOf(file) : QStringList{QString()};
    for (const QString& category : categories) {
        const std::optional<QString> chosen = byCategory ? std::optional(category) : std::nullopt;
        ranking::CreraMillorEquipResultats(file, ranking::categoryRun(station, chosen));
        Figures read = figuresOf(readEntries(file, "gim", sameField), byCategory, false, marks(station));
        for (auto& [key, list] : read) {
            // Each run is for one category, so only that category's teams are taken from it. With
            // categories A and B, the second pass adds the teams of B and leaves those of A as the
            // first pass read them; the lists of individuals and groups are simply replaced by the
            // newer reading.
            if (key.category == category || key.kind != Kind::Teams)
                figures[key] = std::move(list);
        }
    }
    return figures;
}

std::vector<Disagreement> compare(const Figures& stored, const Figures& shown, const QString& output) {
    std::vector<Disagreement> found;
    const auto differ = [&](const ListKey& list, const QString& who, const QString& what,
                            const QString& inFile, const QString& onShow) {
        found.push_back({output, list, who, what, inFile, onShow});
    };
    for (const auto& [key, list] : stored) {
        const auto other = shown.find(key);
        // A list that is absent altogether gives one disagreement with its row count, not one for
        // each row.
        if (other == shown.end()) {
            differ(key, "", "list", QString::number(list.size()) + " rows", "none");
            continue;
        }
        for (const auto& [who, line] : list) {
            const auto row = other->second.find(who);
            if (row == other->second.end()) {
                differ(key, who, "row", "listed", "missing");
                continue;
            }
            const Line& seen = row->second;
            // Place and total are compared even if one side lacks them; a missing place is
            // reported as 0.
            if (seen.place != line.place)
                differ(key, who, "place", QString::number(line.place.value_or(0)),
                       QString::number(seen.place.value_or(0)));
            if (seen.total != line.total)
                differ(key, who, "total", shownScore(line.total), shownScore(seen.total));
            // From here on a value is compared only when both sides hold it, so an output that
            // does not show marks, penalties, apparatus scores or shares raises no disagreement
            // over them.
            if (seen.mark && line.mark && seen.mark != line.mark)
                differ(key, who, "mark", markText(*line.mark), markText(*seen.mark));
            if (seen.penalty && line.penalty && seen.penalty != line.penalty)
                differ(key, who, "penalty", shownScore(line.penalty), shownScore(seen.penalty));
            if (seen.onApparatus && line.onApparatus && seen.onApparatus != line.onApparatus)
                differ(key, who, "apparatus", scoresText(*line.onApparatus), scoresText(*seen.onApparatus));
            if (seen.shares && line.shares) {
                for (const auto& [member, share] : *seen.shares) {
                    const auto kept = line.shares->find(member);
                    const std::optional<Score> inFile =
                        kept == line.shares->end() ? std::nullopt : std::optional(kept->second);
                    // A share that is shown but not stored differs from an empty optional, and is
                    // reported as "nothing" in the file.
                    if (inFile != share)
                        differ(key, who, "share of " + member, shownScore(inFile), shownScore(share));
                }
                // The reverse direction finds stored shares that are not shown. A share of zero
                // may be left out.
                for (const auto& [member, share] : *line.shares) {
                    if (!share.isZero() && !seen.shares->contains(member))
                        differ(key, who, "share of " + member, shownScore(share), "missing");
                }
            }
        }
        for (const auto& [who, line] : other->second) {
            if (!list.contains(who))
                differ(key, who, "row", "not ranked", "listed");
        }
    }
    // Lists that are shown without being stored; the loop above visits only the stored ones.
    for (const auto& [key, list] : shown) {
        if (!stored.contains(key))
            differ(key, "", "list", "none", QString::number(list.size()) + " rows");
    }
    return found;
}

QString describe(const std::vector<Disagreement>& found) {
    QStringList lines;
    for (const Disagreement& each : found) {
        // A line reads, for example, "windows, all categories, individuals, all-around, 12: place
        // 3 in the file, 4 shown". Passing all texts in one arg call keeps a "%1" inside a name
        // from being replaced.
        lines << QString("%1, %2, %3: %4 %5 in the file, %6 shown")
                     .arg(each.output, listText(each.list), each.who, each.what, each.stored, each.shown);
    }
    return lines.join(u'\n');
}

// Returns an empty text when all outputs agree with the file, otherwise one line for each
// disagreement, or the reason why nothing was compared.
QString disagreements(const Outputs& outputs) {
    Workstation& station = outputs.station;
    if (station.state().ModeConsulta)
        return "a consultation is open, whose outputs are not read here";
    QDir().mkpath(outputs.folder);
    const QDir folder(outputs.folder);
    std::vector<Disagreement> found;
    const auto add = [&](const std::vector<Disagreement>& more) {
        found.insert(found.end(), more.begin(), more.end());
    };

    const Figures classified = readDatabase(station, TeamBasis::Classification);
    add(compare(classified, readWindows(outputs.mainWindow, station), "windows"));
    add(compare(classified, readScoreboard(station), "scoreboard"));
    // Groups are expected in the printouts only when the file ranks per category. The unfiltered
    // figures still go to readPrintouts.
    Figures printable = classified;
    if (!perCategory(station))
        std::erase_if(printable, [](const auto& list) { return list.first.kind == Kind::Groups; });
    add(compare(printable, readPrintouts(outputs, classified), "printouts"));

    const QString copy = folder.filePath("copy.mdb");
    const QString book = folder.filePath("book.xlsx");
    // Both files must be written before they are read below. They are compared with figures read
    // on the export basis, since teams are made up differently there than in the windows.
    exportThroughTheWindow(outputs, copy, book);
    const Figures exported = readDatabase(station, TeamBasis::Export);
    add(compare(exported, readCopy(station, copy), "copy"));
    add(compare(exported, readWorkbook(station, book, exported), "workbook"));
    return describe(found);
}

} // namespace brivol::rehearsal::agreement
