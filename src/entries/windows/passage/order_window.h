#pragma once

#include "common/progress.h"
#include "entries/passage/order_check.h"
#include "entries/passage/order_list.h"
#include "ui/window.h"

class QCheckBox;
class QComboBox;
class QProgressBar;

namespace brivol::ui {
class NumberBox;
}

namespace brivol::entries {

class OrderGrid;

/// The order of passage, edited in memory and stored on request.
///
/// Closing offers to store the changes, checks the stored order and finds this computer's first performance;
/// the window stays open when storing fails. Whoever lists the subdivisions reads them again on finished().
class Form21 : public ui::Window {
    Q_OBJECT

public:
    explicit Form21(ui::Desktop& desktop);

    /// Reads the stored order into the list; false, after a report, when that fails. Show the window only
    /// once this has succeeded, or an empty list could be stored over the order.
    bool CarregarOrdrePas();

protected:
    bool mayClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeToolBar();
    QLayout* makeSidePanel();
    bool numberBoxKey(const QKeyEvent& key);
    bool listKey(const QKeyEvent& key);

    void insert();
    void search();
    void addSubdivision(int Subdivisio);
    void changeApparatus(int row, int column);
    void EsborrarElement();
    void clean();
    void chooseCombination(Combination combination);

    /// These three are false when the user wanted the order stored and it was not.
    bool GravarOrdrePas();
    bool record();
    bool rotate();
    void draw();
    void control();
    void openSchedule();
    /// Nothing, after a report, when the check fails.
    std::optional<OrderFindings> checkStoredOrder();

    /// Replaces the list by the order that `make` gives, and tells whether it succeeded.
    bool generate(const std::function<GeneratedOrder(const ApparatusChooser&, const Progress&)>& make);
    /// Runs `job` with the progress panel shown, and tells whether it succeeded.
    bool withProgress(const std::function<void(const Progress&)>& job);
    void showEdited(int row);
    void OmplirSubdivisions();
    void showCombination();
    void returnToNumberBox();
    /// Nothing while the number box is empty.
    std::optional<int> typedNumber() const;
    bool confirms(const QString& question, Answer preset, Severity severity = Severity::Question) const;

    OrderList m_order;
    Combination m_combination = Combination::Off;
    bool m_ControlGravar = false;     ///< The list has changed since it was read or stored.
    bool m_RotacionsPendents = false; ///< The user put off completing the rotations of a draw.

    OrderGrid* m_GdRot;
    ui::NumberBox* m_TxNum;
    QComboBox* m_CbSub;
    QProgressBar* m_PnCent;
    std::map<Combination, QCheckBox*> m_ChCom;
};

} // namespace brivol::entries
