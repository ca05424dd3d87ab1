// What the classification windows and the scoreboard's lists show, read for agreement.h.

#include "rehearsal/agreement.h"

#include "app/windows/main_window.h"
#include "common/text.h"
#include "rehearsal/agreement_reading.h"
#include "scoreboard/lists.h"
#include "support/windows/user.h"
#include "ui/grid/grid.h"

#include <QRegularExpression>

namespace brivol::rehearsal::agreement {
namespace {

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

/// The scores that are not zero in the cells of `row` from `first` to before `end`.
std::vector<Score> nonZeroCells(const ui::Grid& grid, int row, int first, int end) {
    std::vector<std::optional<Score>> cells;
    for (int column = first; column < end; ++column)
        cells.push_back(Score::parse(cell(grid, row, column)));
    return nonZero(cells);
}

/// Place, name, number, category, the six apparatus, score and difference.
constexpr int allAroundColumns = 12;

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
        // The all-around list has the six apparatus after the category.
        if (grid.columnCount() == allAroundColumns)
            line.onApparatus = nonZeroCells(grid, row, 4, 4 + int(allApparatus.size()));
    }
    return list;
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
                     nonZeroCells(grid, row, 2, score)};
        } else if (team) {
            if (const std::optional<Score> share = Score::parse(cell(grid, row, score)))
                (*team->shares)[teamKey(name)] = *share;
        }
    }
    return list;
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

} // namespace

void chooseCategory(app::MDIForm1& mainWindow, const QString& category, int entries) {
    trigger(mainWindow, "MnuOpcionsClassi");
    QWidget& options = find(mainWindow, "Form10");
    test::choose(options, "CbCateg", category);
    test::fill(options, "TxNum", QString::number(entries));
    test::click(options, "BtAcord");
    processEvents();
}

Figures readWindows(app::MDIForm1& mainWindow, Workstation& station) {
    // The groups are told by their numbers, which the file gives.
    const Figures database =
        figuresOf(readEntries(station.competition(), "gim", sameField), perCategory(station), false, false);
    Figures figures;
    const QStringList categories =
        perCategory(station) ? categoriesOf(station.competition()) : QStringList{QString()};
    for (const QString& category : categories) {
        // The entries without a category of a file that ranks per category cannot be chosen, and so have no
        // window: their lists are missing.
        if (category.isEmpty() && perCategory(station))
            continue;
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

} // namespace brivol::rehearsal::agreement
