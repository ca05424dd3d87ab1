#pragma once

#include "scoring/acceptance.h"
#include "scoring/passage.h"
#include "scoring/steps.h"
#include "scoring/windows/desk_header.h"
#include "scoring/windows/navigation_bar.h"
#include "scoring/windows/score_panel.h"

#include <map>

namespace brivol::scoring {

/// The judging desk: brings score sheets onto its three panels, accepts them, and moves through the order of
/// passage. It knows nothing of the window around it, which lays the panels out and listens to the signals.
///
/// Marks that have been typed never leave the desk in silence. Whatever would load another sheet accepts them
/// first, and does nothing when the operator refuses or the file fails.
class JudgingDesk : public QObject {
    Q_OBJECT

public:
    /// The panels become children of `parent`. `options` outlive the desk; call applyOptions() when they
    /// change.
    JudgingDesk(Workstation& station, const OrganizerOptions& options, QWidget* parent);

    DeskHeader* PnLocal() const { return m_header; }
    ScorePanel* FrNotes() const { return m_panel; }
    NavigationBar* PnNavegar() const { return m_navigation; }

    void applyOptions();
    /// Whether an accepted sheet gets its number in the score register.
    void setNumbersSheets(bool numbers) { m_numbersSheets = numbers; }
    /// Reads what the views beside the desk show of a score, in the acceptance's transaction once the score
    /// is stored and ranked, so that they read under no lock of their own; they show it on accepted(). It
    /// must catch its own failures, which cannot take the score back, and it runs again when the step is
    /// retried.
    std::function<void(const AcceptedScore& score)> readBeside = [](const AcceptedScore&) {};

    /// Null while no sheet is loaded.
    const ScoreSheet* sheet() const { return m_sheet ? &*m_sheet : nullptr; }
    /// The sheet is one to be judged here, and not one whose score is typed into the entry list.
    bool showsSheet() const;
    bool NotaPendent() const { return m_panel->NotaPendent(); }
    /// The operator is being asked about a step that failed.
    bool isInStep() const { return m_inStep; }

    // Loading

    /// Loads the entry whose number is in the number box, and readies her first mark for typing.
    void BtNum();
    /// Loads an entry, on `apparatus` if she has such a sheet, and leaves the focus where it is.
    void load(int Dorsal, std::optional<Apparatus> apparatus);
    /// The same for the entry list's own move, which it need not be told of.
    void followList(int Dorsal, std::optional<Apparatus> apparatus);
    /// Reads the entry on the desk, her judges and the progress again. Pending marks stay, and so does what
    /// is shown when the file cannot be read.
    void refresh();

    // Accepting

    /// Accepts the pending marks, if any, and tells whether none is left. With `mayStep`, a desk that steps
    /// automatically then moves on.
    bool AceptarNota(bool mayStep);
    /// Loads and accepts an exercise as another computer has stored it, without asking and without moving on.
    void takeOver(Exercise exercise);

    // The focus

    /// Each is false when that box is not shown. Neither accepts anything.
    bool focusNumberBox();
    bool focusMarks();
    /// What "+" does: accepts the pending marks and goes to the number box.
    void acceptAndGoOn();
    /// Puts the focus where the operator goes on: the first missing mark, or the number box once she has a
    /// score.
    void TornarFocusEntrada();

signals:
    /// The desk has read `entry` (entries::entryFields()) from the file, and now shows her.
    void entryShown(const brivol::Row& entry);
    /// The entry list is to stand on her, in the column of `apparatus`.
    void listMoveWanted(const brivol::Row& entry, brivol::Apparatus apparatus);
    /// Her score is to be typed into the entry list.
    void listFocusWanted();
    /// A sheet has been loaded for judging, so the panels are to be shown.
    void panelsWanted();

    /// The score is stored and, while the automatic refresh is on, ranked.
    void accepted(const brivol::scoring::AcceptedScore& score);
    /// This computer's options want the score that has just been accepted on the scoreboard.
    void scoreAnnounced(brivol::scoring::Exercise exercise);
    /// A step has failed and the operator has answered Abort: the window is to close, accepting nothing.
    void aborted();

private:
    /// Who asked for an entry.
    enum class Origin {
        Operator, ///< She goes on typing at the desk.
        Elsewhere,
        EntryList,
    };

    struct Request {
        int Dorsal = 0;
        Origin origin = Origin::Operator;
        std::optional<Apparatus> apparatus;
        /// Picks the very sheet, be it served or not.
        std::function<bool(const ScoreSheet&)> exactly;
        bool showsProgress = true; ///< Else the caller shows it, once it has done what changes it.
    };

    /// What loading an entry reads: her sheets, and the progress of her subdivisions.
    struct EntryRead {
        std::optional<Entrant> entrant;
        std::map<int, PassageProgress> progress;
    };

    /// The turn after an accepted sheet, read in its acceptance's transaction for the step that follows it.
    struct TurnRead {
        RowKey from = 0;
        std::optional<Turn> turn;
        EntryRead entry;
        /// The file's version as read, which must be the file's for the rows to be used.
        qint64 others = 0;
        qint64 own = 0;
    };

    /// How a score is accepted.
    struct Manner {
        bool forced = false; ///< Without asking, and even when nothing has been typed.
        bool mayStep = false;
    };

    // judging_desk.cpp
    bool run(const Step& step, const std::function<void()>& work);
    bool loadEntry(const Request& request, const EntryRead* read = nullptr);
    /// With `known`, the progress of that subdivision as the caller's transaction has just read it.
    EntryRead readEntry(const Request& request,
                        const std::optional<std::pair<int, PassageProgress>>& known = {});
    void refuseUnknown(int Dorsal);
    void refuseUnserved(const Entrant& entrant);
    void restoreNumber();
    /// Without `justRead`, `entrant` is one that the desk had read before, and entryShown is not emitted.
    void present(const std::optional<Entrant>& entrant, const ScoreSheet* sheet,
                 std::optional<Apparatus> column = {}, bool justRead = true);
    void showSheet();
    void PresentarGimnastaAparell();
    void LocalitzarGimnasta(const Request& request);
    void showProgress();
    /// As read with the sheet on the desk.
    void showProgress(const PassageProgress& progress);

    // judging_desk_commands.cpp
    void onKey(DeskKey key);
    void press(DeskButton button);
    bool accept(Manner manner);
    bool confirm() const;
    std::optional<AcceptedScore> write(const Marks& known, bool forced, bool steps);
    std::optional<TurnRead> readNextTurn(const ScoreSheet& from,
                                         const std::optional<PassageProgress>& progress);
    std::optional<TurnRead> takeTurnRead(const ScoreSheet* from, Direction direction);
    bool mayReplace(const ScoreSheet& stored);
    bool store(bool forced, bool steps);
    void PasarGimnastaOrdrePas(Direction direction);
    void goToEnd(Direction from);
    void stepApparatus(Direction direction);
    bool loadTurn(const ScoreSheet* from, Direction direction, bool onThatSheet);

    Workstation& m_station;
    const OrganizerOptions& m_options;
    DeskHeader* m_header;
    ScorePanel* m_panel;
    NavigationBar* m_navigation;

    std::optional<Entrant> m_entrant;
    std::optional<ScoreSheet> m_sheet;
    std::optional<Apparatus> m_column; ///< The apparatus chosen in the entry list.
    /// The sheet has been deleted from the file. It only tells where in the order of passage the desk stands.
    bool m_sheetIsGone = false;
    bool m_numbersSheets = false;
    bool m_inStep = false;
    /// The progress as the last acceptance left it, read under its lock.
    std::optional<PassageProgress> m_progressStored;
    std::optional<TurnRead> m_turnRead;
};

} // namespace brivol::scoring
