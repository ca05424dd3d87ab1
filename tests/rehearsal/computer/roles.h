#pragma once

// What an operator does with the competition at `path`, on the computer whose files are under `home`.

#include "common/apparatus.h"

#include <QDir>

#include <functional>
#include <optional>

namespace brivol::rehearsal {

/// How a terminal is to be killed.
struct Fate {
    int Num = 0; ///< `strike` is called before this gymnast's marks are typed, or a later one's.
    std::function<void()> strike;
};

/// Types the marks of each sheet of `apparatus` that has no score yet. Reports "typing" and "accepted", with
/// the gymnast's number. With a fate it never returns.
void runTerminal(const QDir& home, const QString& path, Apparatus apparatus, const std::optional<Fate>& fate);

/// Types the number of one sheet of `apparatus` and reports "loaded", then the marks of `panel` once the
/// rehearsal sends a line. Reports "accepted" when they are stored, or "kept" when the marks that another
/// computer has stored meanwhile stay; `replace` is the answer to whether they are to be replaced.
void runRival(const QDir& home, const QString& path, Apparatus apparatus, int Num, int panel, bool replace);

/// Reports "following", and follows the file until every sheet is validated and it finds no more to take
/// over. Reports each as "taken", and as "corrected" if the total was wrong. Leaves without closing the
/// organizer, which would rank everything afresh; but after `closeAfter` scores taken over, it closes the
/// organizer ("closing") and opens it again, reporting "reopened" with the exercises that are not validated
/// then, as "Num apparatus" separated by commas.
void runControl(const QDir& home, const QString& path, std::optional<int> closeAfter);

/// Opens the file on a control computer and shows the scoreboard over its organizer, which follows the file
/// by itself as the program's does without a tab that drives it. Reports "showing", then "shown" each time
/// the score pane changes: "Num|apparatus|LbPunts|LbExe|LbJut|LbEle|LbRan". Once the rehearsal sends a line,
/// follows until it has shown nothing new for three seconds, then reports each category's all-around list as
/// "listed Categoria:Dorsal place score,...".
void runScoreboard(const QDir& home, const QString& path);

/// Opens the file and every window that it allows, scores, ranks, prints unless not `printing`, shows the
/// scoreboard with its layout editor and the general lists, and imports entries from `importSource` if there
/// is one. Reports "refused" or "opened", "printed" for each document, "scoreboard" and "layouts" for the
/// scoreboard and its editor, and "imported" when the import window lets it import.
void tourFile(const QDir& home, const QString& path, const QString& importSource = {}, bool printing = true);

/// Only starts the program, which makes its own files as a first start does.
void startOnly(const QDir& home);

} // namespace brivol::rehearsal
