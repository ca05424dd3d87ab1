#pragma once

#include "entries/windows/passage/group_order_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;

namespace brivol::entries {

/// Takes the choices of a draw and says in a sentence what they come to. It is accepted by its Draw button.
class Form25 : public ui::Window {
    Q_OBJECT

public:
    explicit Form25(ui::Desktop& desktop);

    /// What to draw, once the dialog has been accepted.
    const DrawPlan& plan() const { return m_plan; }

protected:
    void activated() override;

private:
    QWidget* makeOptions();
    QWidget* makeCounts();
    QLayout* makeButtons();

    /// Disables the groupings that would leave entries out, and says why.
    void warnOfUngrouped();
    void groupingChosen();
    void wholeGroupsChosen();
    /// Nothing ticks none of the options, which stands for the predefined order.
    void showGroupOrder(std::optional<GroupOrder> order);
    void selectOrder();

    DrawChoices choices() const;
    /// False when no plan could be made.
    bool PlanificarSorteig();
    void draw();

    DrawPlan m_plan;
    std::unique_ptr<Form28> m_predefined;
    bool m_warned = false;
    /// A predefined order was asked for and none chosen: the next Draw only shows the plan that replaces it.
    bool m_SorteigAnulat = false;

    QButtonGroup* m_OpSorteig;
    QButtonGroup* m_OpOrdre;
    QPushButton* m_BtOrdreSele = nullptr;
    QCheckBox* m_ChExacte = nullptr;
    QComboBox* m_CbGrup;
    QComboBox* m_CbSub;
    QLabel* m_TxPanel;
};

} // namespace brivol::entries
