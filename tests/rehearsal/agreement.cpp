#include "rehearsal/agreement.h"

#include "app/windows/main_window.h"
#include "classification/standings.h"
#include "common/names.h"
#include "common/text.h"
#include "exporting/access_copy.h"
#include "exporting/sheets.h"
#include "printing/windows/printers.h"
#include "ranking/teams.h"
#include "scoreboard/lists.h"
#include "support/scripted_prompts.h"
#include "support/windows/modal_script.h"
#include "support/windows/user.h"
#include "support/workbook_reader.h"
#include "ui/controls.h"
#include "ui/grid/grid.h"

#include <QCheckBox>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <set>

namespace brivol::rehearsal::agreement {
namespace {

using classification::resultFields;

// ---- What the file holds, and the copy, which holds the same fields under other names.

QStringList categoriesOf(Database& file) {
    return file.queryTexts("SELECT DISTINCT ifnull(Categoria, '') FROM gim ORDER BY 1");
}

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

/// The all-around, then each apparatus.
const std::vector<std::optional<Apparatus>>& everyList() {
    static const std::vector<std::optional<Apparatus>> lists = [] {
        std::vector<std::optional<Apparatus>> all{std::nullopt};
        all.insert(all.end(), allApparatus.begin(), allApparatus.end());
        return all;
    }();
    return lists;
}

/// The field of the finals marks of a list; nothing for the groups on one apparatus, which have no final.
std::optional<QString> finalsField(Kind kind, std::optional<Apparatus> apparatus) {
    if (apparatus)
        return kind == Kind::Groups ? std::nullopt : std::optional(namesOf(*apparatus).finalsField);
    return kind == Kind::Groups ? "QConjun" : "QTot";
}

/// The lists that the file's rows make, by the ranking's own rules: individuals and groups apart, per
/// category when the file ranks so; with their finals marks when `marks` says that the file has them.
Figures figuresOf(const Rows& entries, bool byCategory, bool groupsInTeams, bool marks) {
    Figures figures;
    for (const Row& entry : entries) {
        const QString category = byCategory ? entry["Categoria"].toText() : QString();
        const Kind kind = entry["Conjunt"].toBool() ? Kind::Groups : Kind::Individuals;
        const QString who = entry["Dorsal"].toText();
        for (const std::optional<Apparatus> apparatus : everyList()) {
            const classification::ResultFields& fields = resultFields(apparatus);
            const std::optional<Score> score = entry[fields.score].toScore();
            const std::optional<int> rank = entry[fields.rank].toOptionalInt();
            if (!score || !rank)
                continue;
            Line& line = figures[{category, kind, apparatus}][who];
            line = {entry["Cognoms"].toText(), rank, score, {}, {}, {}, {}};
            if (const std::optional<QString> field = finalsField(kind, apparatus); marks && field)
                line.mark = classification::letterOf(classification::finalsMark(entry[*field]));
        }

        const QString club = entry["Club"].toText().trimmed();
        const bool counts = !entry["NoEquip"].toBool() && (groupsInTeams || kind == Kind::Individuals);
        if (club.isEmpty() || !counts)
            continue;
        List& teams = figures[{category, Kind::Teams, {}}];
        Line& team = teams[teamKey(club)];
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
        for (size_t index = 0; index < allApparatus.size(); ++index)
            (*team.sums)[index] +=
                entry[resultFields(allApparatus[index]).countedScore].toScore().value_or(Score());
    }
    // Only ranked teams are listed.
    for (auto& [key, list] : figures) {
        if (key.kind != Kind::Teams)
            continue;
        std::erase_if(list, [](const auto& team) { return !team.second.place; });
        for (auto& [club, team] : list)
            std::erase_if(*team.sums, [](Score sum) { return sum.isZero(); });
    }
    std::erase_if(figures, [](const auto& list) { return list.second.empty(); });
    return figures;
}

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

QString sameField(const QString& field) {
    return field;
}

Rows readEntries(Database& file, const QString& table, const std::function<QString(const QString&)>& column) {
    QStringList selected;
    for (const QString& field : entryFields())
        selected << quoted(column(field)) + " AS " + quoted(field);
    return file.query("SELECT " + selected.join(", ") + " FROM " + quoted(table) + " ORDER BY rowid");
}

// ---- The classification windows.

using test::find;
using test::processEvents;
using test::trigger;

constexpr std::array apparatusCommands{"MnuClassificacioTerra",   "MnuClassificacioCaball",
                                       "MnuClassificacioAnelles", "MnuClassificacioSalt",
                                       "MnuClassificacioParal",   "MnuClassificacioBarra"};

QString cell(const ui::Grid& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

/// A place as a list shows it, " 3.-", "3.Q", or "" on a tied row, which takes the place above.
std::optional<int> placeOf(const QString& shown, std::optional<int> above) {
    static const QRegularExpression digits(R"(\d+)");
    const QRegularExpressionMatch found = digits.match(shown);
    return found.hasMatch() ? found.captured().toInt() : above;
}

/// The finals mark of a row that begins with `label`, " 3.Q" or "R" on a tied row.
QString markOf(const QString& label) {
    return label.contains(u'Q')   ? QStringLiteral("Q")
           : label.contains(u'R') ? QStringLiteral("R")
                                  : QString();
}

/// The rows of an apparatus or all-around window's grid: place, name, number, ..., score, difference; with
/// their finals marks in the place's cell when `marks` says that the list shows them.
List entriesOfGrid(const ui::Grid& grid, bool marks) {
    List list;
    std::optional<int> place;
    const int score = grid.columnCount() - 2;
    for (int row = 0; row < grid.recordCount(); ++row) {
        place = placeOf(cell(grid, row, 0), place);
        Line& line = list[cell(grid, row, 2).trimmed()];
        line = {cell(grid, row, 1).trimmed(), place, Score::parse(cell(grid, row, score)), {}, {}, {}, {}};
        if (marks)
            line.mark = markOf(cell(grid, row, 0));
    }
    return list;
}

/// The scores that are not zero in the cells from `first` to before `end`.
std::vector<Score> nonZero(const std::vector<std::optional<Score>>& cells) {
    std::vector<Score> scores;
    for (const std::optional<Score>& each : cells) {
        if (each && !each->isZero())
            scores.push_back(*each);
    }
    return scores;
}

std::vector<Score> nonZero(const ui::Grid& grid, int row, int first, int end) {
    std::vector<std::optional<Score>> cells;
    for (int column = first; column < end; ++column)
        cells.push_back(Score::parse(cell(grid, row, column)));
    return nonZero(cells);
}

/// The rows of the team window: a club's row, place, name, six sums, score, penalty and difference, then
/// its members', without a place and with their share where the club has its score.
List teamsOfGrid(const ui::Grid& grid) {
    List list;
    std::optional<int> place;
    const int score = grid.columnCount() - 3;
    Line* team = nullptr;
    for (int row = 0; row < grid.recordCount(); ++row) {
        const QString name = cell(grid, row, 1).trimmed();
        if (!cell(grid, row, 0).trimmed().isEmpty() || !cell(grid, row, 1).startsWith(u' ')) {
            place = placeOf(cell(grid, row, 0), place);
            team = &list[teamKey(name)];
            *team = {name,
                     place,
                     Score::parse(cell(grid, row, score)),
                     Score::parse(cell(grid, row, score + 1)).value_or(Score()),
                     std::map<QString, Score>(),
                     nonZero(grid, row, 2, score)};
        } else if (team) {
            if (const std::optional<Score> share = Score::parse(cell(grid, row, score)))
                (*team->shares)[teamKey(name)] = *share;
        }
    }
    return list;
}

/// Whether the numbers of `list` are those of groups in the file.
bool holdsGroups(const List& list, const Figures& database, const QString& category) {
    const auto found = database.find({category, Kind::Groups, {}});
    return !list.empty() && found != database.end() && found->second.contains(list.begin()->first);
}

/// Opens a window by its command, reads its individuals and groups, and closes it.
void readEntryWindow(app::MDIForm1& mainWindow, const QString& command, const QString& gridName,
                     const ListKey& key, const Figures& database, bool withMarks, Figures& figures) {
    trigger(mainWindow, command);
    processEvents();
    QWidget* window = &find<ui::Grid>(mainWindow, gridName);
    while (window->parentWidget() && !window->objectName().startsWith("Form"))
        window = window->parentWidget();
    const auto read = [&] {
        const List list = entriesOfGrid(find<ui::Grid>(*window, gridName), withMarks);
        if (list.empty())
            return Kind::Individuals;
        const Kind kind = holdsGroups(list, database, key.category) ? Kind::Groups : Kind::Individuals;
        figures[{key.category, kind, key.apparatus}] = list;
        return kind;
    };
    const Kind first = read();
    const Kind other = first == Kind::Groups ? Kind::Individuals : Kind::Groups;
    if (database.contains({key.category, other, key.apparatus})) {
        trigger(*window, "StFormat(1)");
        read();
    }
    trigger(mainWindow, command);
    processEvents();
}

/// Chooses the category in the classification options, with every place shown.
void chooseCategory(app::MDIForm1& mainWindow, const QString& category, int entries) {
    trigger(mainWindow, "MnuOpcionsClassi");
    QWidget& options = find(mainWindow, "Form10");
    test::choose(options, "CbCateg", category);
    test::fill(options, "TxNum", QString::number(entries));
    test::click(options, "BtAcord");
    processEvents();
}

// ---- The printouts.

QStringList pdfLines(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error(("pdftotext did not read " + path).toStdString());
    QStringList lines;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n'))
        lines << line.simplified();
    return lines;
}

const QRegularExpression& scoreForm() {
    static const QRegularExpression form(R"(^-?\d+[.,]\d{1,3}$|^0$)");
    return form;
}

/// The figures of one printed line: its words, and which of them are scores.
struct PrintedLine {
    QStringList words;
    std::vector<Score> scores; ///< In their order, the "(2)" ranks left out.
};

PrintedLine printed(const QString& line) {
    PrintedLine found{line.split(u' ', Qt::SkipEmptyParts), {}};
    for (const QString& word : found.words) {
        if (scoreForm().match(word).hasMatch())
            found.scores.push_back(*Score::parse(word));
    }
    return found;
}

/// A printed row begins with its finals mark, if any: the position of the word after it.
int afterMark(const QStringList& words) {
    return !words.isEmpty() && (words[0] == "Q" || words[0] == "R") ? 1 : 0;
}

bool isWhole(const QString& word) {
    static const QRegularExpression digits(R"(^\d+$)");
    return digits.match(word).hasMatch();
}

/// The entries of a printed list: "Q 1 13 Dana ... 48.750 0", or "14 Eva ..." on a tied row. The total is
/// the last score but the difference.
List entriesOfPrintout(const QStringList& lines, const List& expected) {
    List list;
    std::optional<int> place;
    for (const QString& line : lines) {
        const PrintedLine row = printed(line);
        const int at = afterMark(row.words);
        if (row.scores.size() < 2 || row.words.size() < at + 2 || !isWhole(row.words[at]))
            continue;
        const bool placed = isWhole(row.words[at + 1]);
        const QString number = row.words[at + (placed ? 1 : 0)];
        if (!expected.contains(number))
            continue;
        if (placed)
            place = row.words[at].toInt();
        Line& shown = list[number];
        shown = {expected.at(number).name, place, row.scores[row.scores.size() - 2], {}, {}, {}, {}};
        if (expected.at(number).mark)
            shown.mark = at == 1 ? row.words[0] : QString();
    }
    return list;
}

/// The teams of a printed list: "Q 2 Girona 46.200 46.663 0.6 92.263 -0.087", then each member,
/// "10 Ana 23.500 23.163 46.663", whose last score is her share.
List teamsOfPrintout(const QStringList& lines, const List& expected,
                     const std::map<QString, QString>& names) {
    List list;
    std::optional<int> place;
    Line* team = nullptr;
    const auto begins = [](const QStringList& words, int at, const QString& name) {
        return teamKey(words.mid(at).join(u' ') + u' ').startsWith(teamKey(name) + u' ');
    };
    for (const QString& line : lines) {
        const PrintedLine row = printed(line);
        if (row.scores.empty())
            continue;
        const int at = afterMark(row.words);
        const bool placed = at < row.words.size() && isWhole(row.words[at]);
        const int named = at + (placed ? 1 : 0);
        const auto club = std::ranges::find_if(
            expected, [&](const auto& each) { return begins(row.words, named, each.second.name); });
        if (club != expected.end() && row.scores.size() >= 2) {
            if (placed)
                place = row.words[at].toInt();
            team = &list[club->first];
            // A penalty has fewer decimals than the scores around it.
            static const QRegularExpression penaltyForm(R"(^\d+[.,]\d{1,2}$)");
            const QString penaltyWord = row.words.value(row.words.size() - 3);
            const bool penalised = row.scores.size() >= 3 && penaltyForm.match(penaltyWord).hasMatch();
            const std::optional<Score> penalty = penalised ? Score::parse(penaltyWord) : Score();
            // The sums come before the penalty, the total and the difference.
            const auto sums = row.scores.end() - (penalised ? 3 : 2);
            *team = {club->second.name,
                     place,
                     row.scores[row.scores.size() - 2],
                     penalty,
                     std::map<QString, Score>(),
                     nonZero(std::vector<std::optional<Score>>(row.scores.begin(), sums))};
        } else if (const auto member = names.find(row.words.value(0));
                   team && member != names.end() && begins(row.words, 1, member->second)) {
            (*team->shares)[teamKey(member->second)] = row.scores.back();
        }
    }
    return list;
}

/// The category that a page heading names: "Category : Junior", and more after it on a list of teams.
std::optional<QString> categoryHeading(const QString& line, const QStringList& categories) {
    const qsizetype colon = line.indexOf(" : ");
    if (colon <= 0 || line.left(colon).contains(u' '))
        return std::nullopt;
    const QString rest = line.mid(colon + 3) + u' ';
    for (const QString& category : categories) {
        if (!category.isEmpty() && rest.startsWith(category.simplified() + u' '))
            return category;
    }
    return std::nullopt;
}

/// Prints one classification, of every category, through File > Print to the PDF file `path`.
void printThroughTheDialog(const Outputs& outputs, Kind kind, std::optional<Apparatus> apparatus,
                           const QString& path) {
    outputs.modals.expect("Form19", [&](QWidget& dialog) {
        test::click(dialog, kind == Kind::Teams ? "OpClas(2)" : apparatus ? "OpClas(1)" : "OpClas(0)");
        if (kind == Kind::Groups)
            trigger(dialog, "TbClas(1)");
        for (const Apparatus each : allApparatus) {
            const QString name = ui::indexedName("ChAparell", int(each) - 1);
            if (apparatus && find<QCheckBox>(dialog, name).isChecked() != (each == *apparatus))
                test::click(dialog, name);
        }
        outputs.prompts.chooseFile(path);
        test::click(dialog, "BtImprimir");
        test::click(dialog, "BtAnular");
    });
    trigger(outputs.mainWindow, "MnuFitxerImprimir");
    processEvents();
}

// ---- The workbook.

using test::CellKind;
using test::ReadSheet;

std::optional<double> numberAt(const ReadSheet& sheet, int row, int column) {
    const test::ReadCell* found = sheet.cell(row, column);
    if (!found || (found->kind != CellKind::Number && found->kind != CellKind::Formula))
        return std::nullopt;
    if (found->kind == CellKind::Formula && !found->text.isEmpty())
        return std::nullopt;
    return found->number;
}

std::optional<Score> scoreAt(const ReadSheet& sheet, int row, int column) {
    const std::optional<double> number = numberAt(sheet, row, column);
    if (!number)
        return std::nullopt;
    return Score::fromThousandths(std::llround(*number * 1000));
}

/// The number of an entry's row; nothing on a heading, a club's row or an empty one.
std::optional<int> dorsalAt(const ReadSheet& sheet, int row, int column) {
    const std::optional<double> number = numberAt(sheet, row, column);
    return number ? std::optional(int(*number)) : std::nullopt;
}

/// A list of entries that begins at `first`: place, name, number, category, club, and the score at `score`.
void entriesOfSheet(const ReadSheet& sheet, int first, int score, std::optional<Apparatus> apparatus,
                    bool byCategory, const Figures& database, Figures& figures) {
    std::optional<int> place;
    QString category;
    for (int row = 1; row <= sheet.lastRow(); ++row) {
        const std::optional<int> dorsal = dorsalAt(sheet, row, first + 2);
        if (!dorsal) {
            place.reset();
            continue;
        }
        const QString rowCategory = byCategory ? sheet.text(row, first + 3) : QString();
        if (rowCategory != category)
            place.reset();
        category = rowCategory;
        if (const std::optional<double> shown = numberAt(sheet, row, first))
            place = int(*shown);
        const QString who = QString::number(*dorsal);
        const bool group = holdsGroups({{who, {}}}, database, category);
        figures[{category, group ? Kind::Groups : Kind::Individuals, apparatus}][who] = {
            sheet.text(row, first + 1), place, scoreAt(sheet, row, score), {}, {}};
    }
}

/// The team sheet: a heading row, then each club's row, its place (none when tied), its name, sums,
/// penalty and total, followed by its entries' rows, each with her number and her share in the total column.
void teamsOfSheet(const ReadSheet& sheet, Language language, bool byCategory, Figures& figures) {
    int total = 0;
    int penalty = 0;
    std::optional<int> place;
    std::optional<Line> team;
    QString category;
    // The entries without a club are listed as a team of their own, which no other output has.
    const auto finish = [&] {
        if (team && !team->name.isEmpty())
            figures[{category, Kind::Teams, {}}][teamKey(team->name)] = *team;
        team.reset();
    };
    for (int row = 1; row <= sheet.lastRow(); ++row) {
        if (sheet.text(row, 2) == text(language, Text::Gymnast)) {
            finish();
            place.reset();
            for (int column = 3; column <= 13; ++column) {
                if (sheet.text(row, column) == text(language, Text::Total))
                    total = column;
            }
            // The penalties' column has no heading, and is left out when no club has a penalty.
            penalty = sheet.text(row, total - 1).isEmpty() ? total - 1 : 0;
            continue;
        }
        if (!total || !sheet.cell(row, total))
            continue;
        if (dorsalAt(sheet, row, 3)) {
            if (byCategory)
                category = sheet.text(row, 4);
            if (const std::optional<Score> share = scoreAt(sheet, row, total); team && share)
                (*team->shares)[teamKey(sheet.text(row, 2))] = *share;
            continue;
        }
        finish();
        if (const std::optional<double> position = numberAt(sheet, row, 1))
            place = int(*position);
        std::vector<std::optional<Score>> sums;
        for (int column = 5; column < 5 + int(allApparatus.size()); ++column)
            sums.push_back(scoreAt(sheet, row, column));
        team = Line{
            sheet.text(row, 2),         place,
            scoreAt(sheet, row, total), penalty ? scoreAt(sheet, row, penalty).value_or(Score()) : Score(),
            std::map<QString, Score>(), nonZero(sums)};
    }
    finish();
}

/// What names the tables and columns of the copy and the sheets of the workbook.
exporting::ExportRequest namingRequest(Workstation& station) {
    return exporting::initialRequest(station);
}

QString categoryText(const QString& category) {
    return category.isEmpty() ? QStringLiteral("all categories") : category;
}

QString listText(const ListKey& list) {
    const QString kind = list.kind == Kind::Teams    ? QStringLiteral("teams")
                         : list.kind == Kind::Groups ? QStringLiteral("groups")
                                                     : QStringLiteral("individuals");
    const QString subject = list.apparatus ? namesOf(*list.apparatus).scoreField
                                           : QString(list.kind == Kind::Teams ? "" : "all-around");
    return categoryText(list.category) + ", " + kind + (subject.isEmpty() ? "" : ", " + subject);
}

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

QString teamKey(const QString& name) {
    return name.simplified().toUpper();
}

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
            if (key.category == category || key.kind != Kind::Teams)
                figures[key] = std::move(list);
        }
    }
    return figures;
}

Figures readWindows(app::MDIForm1& mainWindow, Workstation& station) {
    // The groups are told by their numbers, which the file gives.
    const Figures database =
        figuresOf(readEntries(station.competition(), "gim", sameField), perCategory(station), false, false);
    Figures figures;
    const QStringList categories =
        perCategory(station) ? categoriesOf(station.competition()) : QStringList{QString()};
    for (const QString& category : categories) {
        chooseCategory(mainWindow, category.isEmpty() ? station.text(Text::AllCategories) : category,
                       entryCount(station));
        for (const Apparatus apparatus : allApparatus) {
            const ListKey key{category, Kind::Individuals, apparatus};
            if (database.contains(key) || database.contains({category, Kind::Groups, apparatus}))
                readEntryWindow(mainWindow, apparatusCommands[size_t(apparatus) - 1], "GdApa", key, database,
                                marks(station), figures);
        }
        readEntryWindow(mainWindow, "MnuClassificacioRanquin", "GdRan", {category, Kind::Individuals, {}},
                        database, marks(station), figures);
        trigger(mainWindow, "MnuClassificacioClubs");
        processEvents();
        if (List teams = teamsOfGrid(find<ui::Grid>(mainWindow, "GdClub")); !teams.empty())
            figures[{category, Kind::Teams, {}}] = std::move(teams);
        trigger(mainWindow, "MnuClassificacioClubs");
        processEvents();
    }
    return figures;
}

Figures readScoreboard(Workstation& station) {
    Figures figures;
    const bool byCategory = perCategory(station);
    const QStringList categories = byCategory ? categoriesOf(station.competition()) : QStringList{QString()};
    for (const QString& category : categories) {
        const std::optional<QString> chosen = byCategory ? std::optional(category) : std::nullopt;
        for (int button = 1; button <= 8; ++button) {
            const bool teams = button == int(scoreboard::ListKind::Teams);
            for (const bool groups : {false, true}) {
                if (teams && groups)
                    continue;
                const Kind kind = teams ? Kind::Teams : groups ? Kind::Groups : Kind::Individuals;
                List list;
                for (const scoreboard::ListRow& row : scoreboard::readList(
                         station, {.listButton = button, .Conjunt = groups, .category = chosen})) {
                    const QString who = teams ? teamKey(row.name) : QString::number(row.Dorsal.value_or(0));
                    list[who] = {row.name.trimmed(), row.place, Score::parse(row.score), {}, {}};
                }
                if (!list.empty())
                    figures[{category, kind, scoreboard::apparatusOfListButton(button)}] = std::move(list);
            }
        }
    }
    return figures;
}

Figures readPrintouts(const Outputs& outputs, const Figures& database) {
    Workstation& station = outputs.station;
    QDir().mkpath(outputs.folder);
    std::map<QString, QString> names; // Of every entry, by her number.
    std::set<std::pair<Kind, std::optional<Apparatus>>> documents;
    QStringList categories;
    for (const auto& [key, list] : database) {
        documents.emplace(key.kind, key.apparatus);
        if (!categories.contains(key.category))
            categories << key.category;
        if (key.kind != Kind::Teams) {
            for (const auto& [who, line] : list)
                names[who] = line.name;
        }
    }
    // The longest first, so that a category is not taken for another that begins its name.
    std::ranges::sort(categories, [](const QString& a, const QString& b) { return a.size() > b.size(); });
    station.settings().set("Preferencies/Impresora", printing::pdfPrinterName);
    chooseCategory(outputs.mainWindow, station.text(Text::AllCategories), entryCount(station));

    Figures figures;
    int printout = 0;
    for (const auto& [kind, apparatus] : documents) {
        // A printout of groups always goes by category, and would not hold the lists of such a file.
        if (kind == Kind::Groups && !perCategory(station))
            continue;
        const QString path = QDir(outputs.folder).filePath(QString("printout %1.pdf").arg(++printout));
        QFile::remove(path);
        printThroughTheDialog(outputs, kind, apparatus, path);
        std::map<QString, QStringList> sections;
        QString category;
        for (const QString& line : QFileInfo::exists(path) ? pdfLines(path) : QStringList()) {
            if (const std::optional<QString> heading = categoryHeading(line, categories))
                category = *heading;
            sections[category] << line;
        }
        for (const auto& [section, lines] : sections) {
            const auto expected = database.find({section, kind, apparatus});
            if (expected == database.end())
                continue;
            List list = kind == Kind::Teams ? teamsOfPrintout(lines, expected->second, names)
                                            : entriesOfPrintout(lines, expected->second);
            if (!list.empty())
                figures[{section, kind, apparatus}] = std::move(list);
        }
    }
    return figures;
}

void exportThroughTheWindow(const Outputs& outputs, const QString& copy, const QString& book) {
    QFile::remove(copy);
    QFile::remove(book);
    outputs.modals.expect("Exportar", [&](QWidget& window) {
        for (int box = 0; box < exporting::boxCount; ++box) {
            if (!find<QCheckBox>(window, ui::indexedName("ChExel", box)).isChecked())
                test::click(window, ui::indexedName("ChExel", box));
        }
        if (find<QCheckBox>(window, "ChCat").isChecked() != perCategory(outputs.station))
            test::click(window, "ChCat");
        outputs.prompts.chooseFile(book);
        test::click(window, "BtExel");
        outputs.prompts.chooseFile(copy);
        test::click(window, "BtAcces");
        test::click(window, "BtSortir");
    });
    trigger(outputs.mainWindow, "MnuFitxerExportar");
    processEvents();
}

Figures readCopy(Workstation& station, const QString& path) {
    Database& file = station.competition();
    const exporting::ExportRequest request = namingRequest(station);
    const std::vector<exporting::CopiedTable> tables = exporting::copiedTables(file, request);
    const auto entries = std::ranges::find(tables, QString("gim"), &exporting::CopiedTable::source);
    if (entries == tables.end() || !QFileInfo::exists(path))
        return {};
    DatabaseAccess keyless = file.access();
    keyless.password.clear();
    keyless.unencrypted = true;
    Database copy = Database::open(path, keyless);
    return figuresOf(readEntries(copy, entries->name,
                                 [&](const QString& field) {
                                     const auto found = std::ranges::find(entries->columns, field,
                                                                          &exporting::CopiedColumn::source);
                                     return found == entries->columns.end() ? field : found->name;
                                 }),
                     perCategory(station), true, marks(station));
}

Figures readWorkbook(Workstation& station, const QString& path, const Figures& database) {
    if (!QFileInfo::exists(path))
        return {};
    const test::ReadWorkbook book(path);
    const Language language = namingRequest(station).Idioma;
    const bool byCategory = perCategory(station);
    Figures figures;
    constexpr int allAroundTotal = 12;
    entriesOfSheet(book.sheet(exporting::sheetName(exporting::Box::Individual, language)), 1, allAroundTotal,
                   std::nullopt, byCategory, database, figures);
    const ReadSheet& apparatus = book.sheet(exporting::sheetName(exporting::Box::Apparatus, language));
    for (int list = 0; const Apparatus each : allApparatus) {
        const int first = 7 * list++ + 1;
        entriesOfSheet(apparatus, first, first + 5, each, byCategory, database, figures);
    }
    teamsOfSheet(book.sheet(exporting::sheetName(exporting::Box::Teams, language)), language, byCategory,
                 figures);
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
            if (seen.place != line.place)
                differ(key, who, "place", QString::number(line.place.value_or(0)),
                       QString::number(seen.place.value_or(0)));
            if (seen.total != line.total)
                differ(key, who, "total", shownScore(line.total), shownScore(seen.total));
            if (seen.mark && line.mark && seen.mark != line.mark)
                differ(key, who, "mark", markText(*line.mark), markText(*seen.mark));
            if (seen.penalty && line.penalty && seen.penalty != line.penalty)
                differ(key, who, "penalty", shownScore(line.penalty), shownScore(seen.penalty));
            if (seen.sums && line.sums && seen.sums != line.sums)
                differ(key, who, "sums", scoresText(*line.sums), scoresText(*seen.sums));
            if (seen.shares && line.shares) {
                for (const auto& [member, share] : *seen.shares) {
                    const auto kept = line.shares->find(member);
                    const std::optional<Score> inFile =
                        kept == line.shares->end() ? std::nullopt : std::optional(kept->second);
                    if (inFile != share)
                        differ(key, who, "share of " + member, shownScore(inFile), shownScore(share));
                }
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
    for (const auto& [key, list] : shown) {
        if (!stored.contains(key))
            differ(key, "", "list", "none", QString::number(list.size()) + " rows");
    }
    return found;
}

QString describe(const std::vector<Disagreement>& found) {
    QStringList lines;
    for (const Disagreement& each : found) {
        lines << QString("%1, %2, %3: %4 %5 in the file, %6 shown")
                     .arg(each.output, listText(each.list), each.who, each.what, each.stored, each.shown);
    }
    return lines.join(u'\n');
}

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
    Figures printable = classified;
    if (!perCategory(station))
        std::erase_if(printable, [](const auto& list) { return list.first.kind == Kind::Groups; });
    add(compare(printable, readPrintouts(outputs, classified), "printouts"));

    const QString copy = folder.filePath("copy.mdb");
    const QString book = folder.filePath("book.xlsx");
    exportThroughTheWindow(outputs, copy, book);
    const Figures exported = readDatabase(station, TeamBasis::Export);
    add(compare(exported, readCopy(station, copy), "copy"));
    add(compare(exported, readWorkbook(station, book, exported), "workbook"));
    return describe(found);
}

} // namespace brivol::rehearsal::agreement
