#pragma once

#include "classification/standings.h"
#include "classification/table.h"
#include "classification/view.h"
#include "data/file_version.h"
#include "data/workstation.h"

namespace brivol::classification {

/// What one classification window lists, for the shared selection of the open file.
/// The functions that read the file throw DatabaseError, and then nothing here has changed.
class LiveClassification {
public:
    /// Whom a row of the list is about.
    struct Line {
        QString name;               ///< Of the entry, or of the club on a team's heading.
        int Licencia = 0;           ///< Known only in a consultation.
        std::optional<Score> value; ///< What ranks the row; nothing for a member of a team.
        bool hasPenalty = false;
    };

    /// Lists nothing until it is presented.
    LiveClassification(Workstation& station, Subject subject);
    Q_DISABLE_COPY_MOVE(LiveClassification)

    /// Starts afresh in the file's own order, and computes the team totals for a list of teams. The kind of
    /// entry stays, and so does the reference of an apparatus list.
    void present();
    /// Reads the list again. When a competition has no entry of the kind shown but has some of the other
    /// kind, turns to that one.
    void SeleccionarRecordsetCrearRanquin() { select(m_view); }
    /// Lists nothing, in the columns of the open file.
    void clear();
    /// Whether the file or the shared state has changed since the list was read. Reads no table.
    bool isOutdated();
    /// What a presentation does to the view of a list of teams, for a tick that finds the file as it was
    /// read: the order, the value shown and the reference go back to the fresh ones, and only another order
    /// reads the file again. Whether the view changed.
    bool startTeamsAfresh();

    void switchKind();
    void switchOrder();
    void showNextValue();
    /// Measures the differences from a row that has a value, unless it already has none.
    void chooseReference(int row);

    const Subject& subject() const { return m_subject; }
    const View& view() const { return m_view; }
    const std::vector<Column>& columns() const { return m_columns; }
    int rowCount() const { return int(m_subject.isTeams() ? m_teamRows.size() : m_entries.size()); }
    /// Made when asked for, since a window shows a few rows of what may be thousands. None outside the list.
    Cells cells(int row) const;
    /// Nothing outside the list.
    std::optional<Line> line(int row) const;

    ShownValue nextValue() const;
    bool canSwitchKind() const { return m_canSwitchKind; }
    /// Teams are in the order of points, and not even the first has any.
    bool lacksPoints() const;
    /// The group code of the apparatus (see CategoryApparatus) while it lists the groups of a category that
    /// has one.
    std::optional<int> composition() const { return m_composition; }

private:
    struct TeamRow {
        const TeamStanding* team;
        const Row* member; ///< Null on the team's heading.
        Place place;       ///< A tied team repeats that of the team above.
    };

    View freshView() const;
    void select(View view);
    void selectEntries(View& view);
    void layOut();

    Workstation& m_station;
    /// The file as the list was read from it: the other computers' version before, the rest after the team
    /// totals.
    std::optional<FileVersion> m_readAt;
    /// The version that the last isOutdated() found changed, for the reading that follows it: the reading
    /// takes it rather than asking the file again.
    std::optional<FileVersion> m_foundAt;
    Subject m_subject;
    View m_view;
    /// As when the rows were read: they may still be drawn after another file has been opened.
    GIM11 m_state;
    std::vector<Standing> m_entries;
    std::vector<TeamStanding> m_teams;
    std::uint64_t m_teamsStoring = 0; ///< That of the team totals that `m_teams` were made from.
    std::vector<TeamRow> m_teamRows;  ///< They point into `m_teams`.
    Score m_ValorDiferencial;
    bool m_canSwitchKind = false;
    std::optional<int> m_composition;
    std::vector<Column> m_columns;
};

} // namespace brivol::classification
