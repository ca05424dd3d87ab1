#pragma once

// Whether every output of an open competition shows the figures that its file holds: the places, totals,
// finals marks, all-around rows' apparatus scores and team values of the classification windows, the
// scoreboard's lists, the printouts, the unprotected copy and the workbook, each read through the program's
// own path and put into one form, against the stored ranks, totals and marks. Each output is compared on what
// it shows: the scoreboard shows no members and no marks, the workbook no marks.
//
//     const agreement::Outputs outputs{mainWindow, pc.station, pc.prompts, modals, pc.path("agreement")};
//     EXPECT_EQ(agreement::disagreements(outputs), "");

#include "common/apparatus.h"
#include "data/value.h"

#include <QString>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace brivol {
class Workstation;
namespace app {
class MDIForm1;
}
namespace test {
class ModalScript;
class ScriptedPrompts;
} // namespace test
} // namespace brivol

namespace brivol::rehearsal::agreement {

enum class Kind { Individuals, Groups, Teams };

/// One classification: of one category, or of the whole file when it does not rank per category.
struct ListKey {
    QString category; ///< "" for the whole file.
    Kind kind = Kind::Individuals;
    std::optional<Apparatus> apparatus; ///< Nothing for the all-around and the teams.

    bool operator<(const ListKey& other) const {
        return std::tie(category, kind, apparatus) < std::tie(other.category, other.kind, other.apparatus);
    }
    bool operator==(const ListKey&) const = default;
};

/// One row of a classification, as far as an output shows it.
struct Line {
    QString name;               ///< Of the entry, or of the club.
    std::optional<int> place;   ///< A tied row takes the place of the row above it.
    std::optional<Score> total; ///< The score, the total, or a team's score after its penalty.
    /// A team's penalty; nothing where the output does not show it, zero where it shows none.
    std::optional<Score> penalty;
    /// What each member adds to her team, by her name in capitals; nothing where the output shows no members.
    std::optional<std::map<QString, Score>> shares;
    /// A team's sums of what counts on each apparatus, or an entry's scores on each apparatus in the
    /// all-around: those that are not zero, in the order of the apparatus; nothing where the output does not
    /// show them.
    std::optional<std::vector<Score>> onApparatus;
    /// An entry's finals mark, "Q", "R" or "", in a file that marks its finalists; nothing where the output
    /// shows none.
    std::optional<QString> mark;
};

/// Each list's rows by whom they are about: an entry's number, or a club's name in capitals.
using List = std::map<QString, Line>;
using Figures = std::map<ListKey, List>;

/// The key of a club's row, and of a member's share: the name in capitals, with its blanks simplified as a
/// printout's text has them, so that two clubs whose names differ only in blanks are not told apart.
QString teamKey(const QString& name);

/// Where team totals come from: the classifications total the individuals of one selection, while an export
/// totals every entry, groups included, as its own rule says.
enum class TeamBasis { Classification, Export };

/// What the file holds, after the program has totalled its teams as `basis` does: the stored ranks, scores
/// and finals marks of every ranked entry, and each ranked team's rank, score, penalty, sums and members'
/// shares. Lists are per category when the file ranks per category. Totalling writes the file, as every
/// output does.
Figures readDatabase(Workstation& station, TeamBasis basis = TeamBasis::Classification);

/// What the classification windows show, each opened through the main window for each category in turn (or
/// for all of them), chosen in the classification options with every place shown, and closed again; the
/// groups through each window's own switch. The options keep the last choice.
Figures readWindows(app::MDIForm1& mainWindow, Workstation& station);

/// What the scoreboard's lists hold, for each category.
Figures readScoreboard(Workstation& station);

/// What the unprotected copy at `path` holds; nothing when there is none.
Figures readCopy(Workstation& station, const QString& path);

/// What the classification sheets of the workbook at `path` show; nothing when there is none. Groups are
/// told from individuals by their numbers in `database`.
Figures readWorkbook(Workstation& station, const QString& path, const Figures& database);

/// One figure that an output shows otherwise than the file, or a row that one of them lacks.
struct Disagreement {
    QString output;
    ListKey list;
    QString who;
    QString what; ///< "place", "total", "mark", "penalty", "share of ANA", "apparatus", "row".
    QString stored;
    QString shown;
};

/// What `shown` says otherwise than `stored`: a list or a row that one of them lacks, and each figure that
/// differs, of those that the output shows.
std::vector<Disagreement> compare(const Figures& stored, const Figures& shown, const QString& output);

/// A line for each disagreement: "workbook, Junior, groups, Aro, 12: place 2 in the file, 3 shown".
QString describe(const std::vector<Disagreement>& found);

/// Everything a comparison needs of the program: its main window, wired and shown, with the competition
/// open; the scripted user, who saves the printouts and the exports, and who plays the export window; and
/// a folder for the printouts and exports.
struct Outputs {
    app::MDIForm1& mainWindow;
    Workstation& station;
    test::ScriptedPrompts& prompts;
    test::ModalScript& modals;
    QString folder;
};

/// What the printed classifications say: each printed through File > Print, with every category and every
/// place, to a PDF file in the folder, and read back as text, split at the headings of the categories. The
/// figures are found on the lines by the entries' numbers and the clubs' names, which `database` gives. The
/// print format store must be there. The printer "PDF" becomes this computer's choice, and the options show
/// every category. The groups of a file that does not rank per category are left out: they are printed by
/// category whatever the file does.
Figures readPrintouts(const Outputs& outputs, const Figures& database);

/// Exports the open competition through File > Export, to the workbook `book` and then to the unprotected
/// copy `copy`, with every box ticked, per category as the file ranks; files there are removed first.
void exportThroughTheWindow(const Outputs& outputs, const QString& copy, const QString& book);

/// Reads every output and describes where any of them differs from the file; "" when they all agree. The
/// windows, the scoreboard and the printouts are compared with the file as the classifications total its
/// teams, the copy and the workbook as an export does; the printouts without the groups of a file that
/// does not rank per category. A consultation is not read, and says so.
QString disagreements(const Outputs& outputs);

} // namespace brivol::rehearsal::agreement
