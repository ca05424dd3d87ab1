#pragma once

#include "data/organizer_options.h"
#include "data/workstation.h"
#include "scoring/marks.h"
#include "scoring/passage.h"
#include "scoring/windows/desk_boxes.h"
#include "scoring/windows/desk_strip.h"

class QGridLayout;

namespace brivol::scoring {

/// `FrNotes`: the boxes of one score sheet. Each box is put into its stored form when it is left, and the
/// results that depend on it are then worked out. The panel neither reads nor writes the file.
class ScorePanel : public DeskStrip {
    Q_OBJECT

public:
    /// `options` outlive the panel, and may change.
    ScorePanel(Workstation& station, const OrganizerOptions& options);

    /// Replaces whatever has been typed, with a box for each of the `judges`.
    void showMarks(const Marks& marks, const PerJury<int>& judges);
    void showProgress(const PassageProgress& progress);
    void setLocked(bool locked);

    /// As of the last box validated: call finishTyping() first.
    const Marks& marks() const { return m_marks; }
    /// Whether something has been changed since showMarks().
    bool NotaPendent() const { return m_NotaPendent; }
    /// Validates the box being typed in. False when its text, or the score that it gives, is refused.
    bool finishTyping();

    void focusFirstBox() { m_boxes.front()->startTyping(); }
    /// Focuses the first judge's box that is still empty, or else the first one.
    void TORNARATXNOTES();

signals:
    /// Enter only moves on, except in the total box, where it comes as Accept.
    void deskKeyPressed(DeskKey key);

private:
    /// Updates the result that a box has a part in.
    using Formula = std::function<void()>;

    void addJury(QGridLayout& grid, Jury jury);
    void addPenalties(QGridLayout& grid);
    void addTimeAndTotal(QGridLayout& grid);
    void place(QGridLayout& grid, MarkBox* box, int row, int column, QString& field);
    QLabel* makeResult(int index, QString& field);

    bool validateJudge(MarkBox& box, Jury jury, QString& field);
    bool validate(MarkBox& box, QString& field, const std::optional<QString>& stored, const Formula& formula);
    void showResults();
    void onKey(MarkBox& box, DeskKey key);
    void refuseHighScore();

    Workstation& m_station;
    const OrganizerOptions& m_options;
    Marks m_marks;
    bool m_NotaPendent = false;
    bool m_scoreRefused = false;

    std::vector<MarkBox*> m_boxes; ///< In tab order: the judges' come first and the total last.
    std::map<MarkBox*, const QString*> m_fieldOfBox;
    std::map<QLabel*, const QString*> m_fieldOfResult;
    QLabel* m_LbSub;
    QLabel* m_LbPortemRot;
};

} // namespace brivol::scoring
