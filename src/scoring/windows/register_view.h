#pragma once

#include "data/workstation.h"
#include "scoring/follow_up.h"
#include "ui/grid/grid.h"

namespace brivol::scoring {

/// `SgRot`: the score register, with the latest score on top. Space or a double click ticks a row as checked.
/// When the file cannot be read, it keeps what it shows.
class RegisterView : public ui::Grid {
    Q_OBJECT

public:
    explicit RegisterView(Workstation& station);

    /// Numbers the validated sheets that have no number, and lists them all.
    void ActualitzarRegistreNotes();
    /// Takes in a sheet that has just been accepted.
    void ActualitzarRegistreNotesDacort(RowKey sheet);

signals:
    /// Enter has been pressed on a row.
    void exerciseChosen(brivol::scoring::Exercise exercise);
    void numberBoxWanted();
    void marksWanted();

private:
    void readAll();
    void readOne(RowKey sheet);
    bool keyPressed(const QKeyEvent& key);
    void turnTick();
    void showCurrent();
    ui::CellStyle styleOf(int row, int column) const;

    Workstation& m_station;
    /// othersVersion() as of the rows shown. While it holds, only our own acceptances have changed them.
    std::optional<qint64> m_version;
};

} // namespace brivol::scoring
