#pragma once

#include "consultations/identity_check.h"
#include "ui/grid/grid.h"
#include "ui/window.h"

#include <map>
#include <set>

class QCheckBox;
class QPushButton;

namespace brivol::consultations {

/// The identity check of a consultation, shown modally by the build over the work file once its results
/// are in: `ConsulControl(desktop, work, listing, options).exec()`. It gives the rows without a code a
/// provisional one when it opens, lists `Notes` by name, stores every corrected cell at once, and with
/// Modify Competitions ticked also writes it into the source competition. It closes, by Continue or by its
/// close box, only once every row has a code.
class ConsulControl : public ui::Window {
    Q_OBJECT

public:
    ConsulControl(ui::Desktop& desktop, Database& work, const Listing& listing,
                  const ConsultationOptions& options);

    ui::Grid& grid() const { return *SgGim; }

protected:
    void activated() override;
    bool mayClose() override;

private:
    void setUpGrid();
    void fitGrid();
    void read(bool again);
    void markGroups();
    ui::CellStyle style(int row, int column) const;

    bool checkCell(int column, const Value& old);
    bool warnedOfWriting(CheckColumn column);
    bool store(ui::RowChange& change);
    void tellNotWritten(const Value& Id_Compe, NotWritten reason, const Value& code, const QString& path);

    void BuscarErrors();
    void excludeAll();
    void refresh();
    void modifyClicked();

    Database& m_work;
    const Listing& m_listing;
    const ConsultationOptions& m_options;
    ProvisionalCodes m_provisional;
    IdentitySearch m_search;
    /// The user has confirmed the write-back warning and the category-or-team warning.
    bool AvisModificar = false;
    bool AvisCategoriaEquip = false;
    /// Exclude All is offered, rather than Exclude none.
    bool m_offersExcludeAll = true;
    /// The sources whose user has been told that a correction stays in the consultation.
    std::set<qint64> m_toldNotWritten;
    /// The correction of the cell being stored, written into its source once the work file has it.
    std::optional<WriteBack> m_writeBack;
    /// The code by which the source knows the gymnast of each row whose code was corrected in the query
    /// alone: her entry is found by it, never by the code that the row shows now, which may be another's.
    std::map<RowKey, Value> m_sourceCodes;
    /// A code being corrected: the row, the code that the source holds for it, and whether the correction
    /// goes into the source too.
    struct CodeCorrection {
        RowKey row = 0;
        Value sourceCode;
        bool written = false;
    };
    std::optional<CodeCorrection> m_codeCorrection;
    /// Rows of the marked code groups, by position.
    std::vector<bool> m_marked;

    ui::Grid* SgGim;
    QPushButton* BtControl;
    QPushButton* BtExclou;
    QPushButton* BtRefreah;
    QPushButton* BtSortir;
    QCheckBox* ChDades;
};

} // namespace brivol::consultations
