#pragma once

#include "data/workstation.h"
#include "scoring/follow_up.h"
#include "ui/grid/grid.h"

#include <unordered_set>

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
    /// Reads the row of a sheet that has just been accepted, in the acceptance's transaction, for
    /// showAccepted(); it reads nothing when other computers have written since the list was brought up to
    /// date. Changes nothing on the screen.
    void readAccepted(RowKey sheet);
    /// ActualitzarRegistreNotesDacort() with the row that readAccepted() has read, if it has.
    void showAccepted(RowKey sheet);

signals:
    /// Enter has been pressed on a row.
    void exerciseChosen(brivol::scoring::Exercise exercise);
    void numberBoxWanted();
    void marksWanted();

private:
    /// The rows on the screen, and whether the last row of the list is among them.
    struct ShownRows {
        int first = 0;
        int last = -1;
        bool showsEnd = true;
    };

    /// A sheet as readAccepted() read it: nothing when it is not listed.
    struct AcceptedRow {
        RowKey sheet = 0;
        std::optional<Row> stored;
    };

    void takeIn(RowKey sheet, const std::function<void()>& update);
    void readAll();
    void readOne(RowKey sheet, const std::optional<Row>& stored);
    void catchUp();
    void readShownRows();
    ShownRows shownRows() const;
    /// The row that lists `sheet`, or -1.
    int listedRow(RowKey sheet) const { return m_listed.contains(sheet) ? rowOf(sheet) : -1; }
    /// Grid::replaceRecords() and removeRecords(), which keep m_listed.
    void replaceListed(const std::vector<int>& rows, int at, const std::vector<RowKey>& keys,
                       std::vector<ui::GridRow> records);
    void removeListed(const std::vector<int>& rows);
    ui::GridRow recordOf(const Row& stored) const;
    void showStored(int row, const ui::GridRow& stored);
    bool keyPressed(const QKeyEvent& key);
    void turnTick();
    void showCurrent();
    ui::CellStyle styleOf(int row, int column) const;
    void resizeEvent(QResizeEvent* event) override;

    Workstation& m_station;
    /// othersVersion() when the rows were last brought up to date. While it holds, only our own acceptances
    /// have changed them.
    std::optional<qint64> m_version;
    /// The rows read since then. The others are as the file had them before, and are read again before they
    /// are shown.
    std::unordered_set<RowKey> m_upToDate;
    /// The keys of the rows listed. Most sheets looked for have just been numbered and are not listed yet,
    /// and the list may hold every sheet of the competition.
    std::unordered_set<RowKey> m_listed;
    bool m_allUpToDate = false;
    bool m_isReading = false;
    std::optional<AcceptedRow> m_accepted;
};

} // namespace brivol::scoring
