/*
 * Gathers the choices of a draw from the controls and has a plan made of them, which it describes
 * in a panel. The ids of the option buttons double as enum values, so the controls themselves hold
 * the state that choices() reads. PlanificarSorteig() plans from them and writes the resulting
 * counts back, and it runs at activation, on Test and on Draw. A separate dialog, kept between
 * showings, supplies a predefined order of groups.
 */
#include "entries/windows/passage/draw_dialog.h"

#include "common/text.h"
#include "entries/passage/wording.h"
#include "ui/controls.h"
#include "ui/cursors.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>

namespace brivol::entries {
namespace {

// The list offers 1 to 9 groups; showCount() appends a larger number if a plan comes to one.
constexpr int groupCountsOffered = 9;

/// Selects `count` in a list of numbers, adding it when the plan needs more than the list offers.
void showCount(QComboBox& list, int count) {
    // A list that is not editable ignores setCurrentText() for a text it lacks, so the item has to
    // exist first. With 12 asked of a list from 1 to 9, "12" is appended and then selected.
    const QString item = QString::number(count);
    if (list.findText(item) < 0)
        list.addItem(item);
    list.setCurrentText(item);
}

// The id is the number of buttons already in the group, so the first option gets 0, the next 1.
// The ids are cast to Grouping and GroupOrder elsewhere, hence options must be added in the order
// of those enums.
void addOption(QButtonGroup& group, QBoxLayout& column, const QString& caption, ui::Handler onClick) {
    const int id = int(group.buttons().size());
    QRadioButton* option =
        ui::makeOption(ui::indexedName(group.objectName(), id), caption, std::move(onClick));
    group.addButton(option, id);
    column.addWidget(option);
}

} // namespace

Form25::Form25(ui::Desktop& desktop)
    : Window(desktop, "Form25"), m_OpSorteig(new QButtonGroup(this)), m_OpOrdre(new QButtonGroup(this)),
      m_CbGrup(new QComboBox), m_CbSub(new QComboBox), m_TxPanel(ui::makeLabel("TxPanel")) {
    setWindowTitle(text(Text::WorkingOrderDrawTitle));
    m_TxPanel->setWordWrap(true);
    m_TxPanel->setFrameShape(QFrame::StyledPanel);
    m_TxPanel->setAlignment(Qt::AlignTop);
    m_TxPanel->setMargin(6);
    m_TxPanel->setMinimumSize(480, 5 * fontMetrics().lineSpacing());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeOptions());
    layout->addWidget(makeCounts());
    layout->addWidget(m_TxPanel, 1);
    layout->addLayout(makeButtons());

    // Comes after the options and counts are built, because groupingChosen() uses m_BtOrdreSele
    // and m_ChExacte, which are null until then.
    m_OpSorteig->button(int(Grouping::None))->setChecked(true);
    groupingChosen();
}

QWidget* Form25::makeOptions() {
    m_OpSorteig->setObjectName("OpSorteig");
    auto* groupings = new QVBoxLayout;
    const auto onGrouping = [this] { groupingChosen(); };
    addOption(*m_OpSorteig, *groupings, text(Text::WithoutGrouping), onGrouping);
    for (const Grouping grouping : allGroupings)
        addOption(*m_OpSorteig, *groupings,
                  text(Text::For) + u' ' + text(groupingNames(grouping).plural).toLower(), onGrouping);

    m_OpOrdre->setObjectName("OpOrdre");
    auto* orders = new QVBoxLayout;
    // Choosing one of these orders by hand withdraws the annulment, so the next Draw can accept at
    // once.
    for (const Text caption : {Text::RandomOrder, Text::AscendingOrder, Text::DescendingOrder})
        addOption(*m_OpOrdre, *orders, text(caption), [this] { m_SorteigAnulat = false; });
    m_BtOrdreSele = ui::makeButton("BtOrdreSele", text(Text::SelectOrder), [this] { selectOrder(); });
    orders->addWidget(m_BtOrdreSele, 0, Qt::AlignLeft);

    auto* columns = new QHBoxLayout;
    columns->addLayout(groupings);
    columns->addLayout(orders);
    return ui::makeGroup("FrOpcions", text(Text::DrawOptions), columns);
}

QWidget* Form25::makeCounts() {
    m_CbSub->setObjectName("CbSub");
    // The items are 0 and then 2 upwards. Should a plan come to 1, showCount() adds it at the end.
    m_CbSub->addItem("0");
    for (int count = 2; count <= mostSubdivisions; ++count)
        m_CbSub->addItem(QString::number(count));
    m_CbGrup->setObjectName("CbGrup");
    for (int count = 1; count <= groupCountsOffered; ++count)
        m_CbGrup->addItem(QString::number(count));
    m_ChExacte = ui::makeCheckBox("ChExacte", text(Text::WholeGroups), [this] { wholeGroupsChosen(); });

    auto* form = new QFormLayout;
    form->addRow(ui::makeLabel("LbSub", text(Text::SubdivisionsMaximum)), m_CbSub);
    form->addRow(m_ChExacte);
    form->addRow(ui::makeLabel("LbGrup", text(Text::GroupsPerSubdivision)), m_CbGrup);
    return ui::makeGroup("FrSubdivisions", text(Text::Select) + u' ' + text(Text::Subdivisions), form);
}

QLayout* Form25::makeButtons() {
    QPushButton* cancel = ui::makeButton("BtCancelar", text(Text::CancelButton), [this] { reject(); });
    setEscapeButton(cancel);
    return ui::makeButtonRow(
        {ui::makeButton("BtProva", text(Text::TestButton), [this] { PlanificarSorteig(); }),
         ui::makeButton("BtSorteig", u'&' + text(Text::Draw), [this] { draw(); }), cancel});
}

// The warning belongs to the first activation, and a failed count there closes the dialog. Later
// activations, such as the return from the order dialog, just plan again.
void Form25::activated() {
    if (!std::exchange(m_warned, true) && !station().attempt([this] { warnOfUngrouped(); }))
        reject();
    else
        PlanificarSorteig();
}

void Form25::warnOfUngrouped() {
    QStringList Avis;
    for (const Grouping grouping : allGroupings) {
        if (const int count = countUngrouped(station().competition(), grouping); count > 0) {
            Avis << ungroupedWarning(station().state().Idioma, grouping, count);
            // Works by id: the button of a grouping has the enum's value as its id.
            m_OpSorteig->button(int(grouping))->setEnabled(false);
        }
    }
    if (!Avis.isEmpty())
        station().prompts().show({text(Text::DrawControlTitle), Avis.join(u'\n'), Severity::Warning});
}

// The predefined order is dropped because its lists hold the values of the previous grouping. A
// grouped draw starts again at random order; without grouping no order is ticked and the order
// controls are disabled.
void Form25::groupingChosen() {
    m_predefined.reset();
    m_SorteigAnulat = false;
    const bool grouped = Grouping(m_OpSorteig->checkedId()) != Grouping::None;
    for (QAbstractButton* option : m_OpOrdre->buttons())
        option->setEnabled(grouped);
    m_BtOrdreSele->setEnabled(grouped);
    m_ChExacte->setEnabled(grouped);
    showGroupOrder(grouped ? std::optional(GroupOrder::Random) : std::nullopt);
    // The tick has to be cleared, not just disabled, since choices() reads it whether or not the
    // box is enabled.
    m_ChExacte->setChecked(grouped && m_ChExacte->isChecked());
    wholeGroupsChosen();
}

void Form25::wholeGroupsChosen() {
    m_CbGrup->setEnabled(m_ChExacte->isChecked());
    m_CbSub->setEnabled(!m_ChExacte->isChecked());
}

void Form25::showGroupOrder(std::optional<GroupOrder> order) {
    // An exclusive group does not let its ticked button be unticked, so exclusiveness is lifted
    // while the ticks are set. An empty `order` equals no id and leaves them all off.
    m_OpOrdre->setExclusive(false);
    for (QAbstractButton* option : m_OpOrdre->buttons())
        option->setChecked(order == GroupOrder(m_OpOrdre->id(option)));
    m_OpOrdre->setExclusive(true);
}

void Form25::selectOrder() {
    const Grouping grouping = choices().grouping;
    // The dialog is built once per grouping and then reused with its lists. If reading the values
    // fails, the method returns before touching the ticks, and the order chosen earlier stands.
    if (!m_predefined && !station().attempt([&] {
            m_predefined =
                std::make_unique<Form28>(desktop(), grouping, groupValues(station().competition(), grouping));
        }))
        return;
    showGroupOrder(std::nullopt);
    m_predefined->exec();
    // An annulled choice discards the dialog, so that the next one is built with all the groups
    // unchosen again.
    if (m_SorteigAnulat)
        m_predefined.reset();
}

DrawChoices Form25::choices() const {
    const Grouping grouping = Grouping(m_OpSorteig->checkedId());
    // checkedId() is -1 when nothing is ticked. In a grouped draw that means the predefined order;
    // without grouping, max() turns it into 0, the random order. A ticked third option gives 2,
    // the descending order.
    const bool predefined = grouping != Grouping::None && m_OpOrdre->checkedId() < 0;
    return {grouping,
            predefined ? GroupOrder::Predefined : GroupOrder(std::max(0, m_OpOrdre->checkedId())),
            m_predefined ? m_predefined->chosen() : QStringList(),
            m_ChExacte->isChecked(),
            m_CbGrup->currentText().toInt(),
            m_CbSub->currentText().toInt()};
}

bool Form25::PlanificarSorteig() {
    const ui::BusyCursor busy;
    const DrawChoices asked = choices();
    // A predefined order without groups cannot be planned: random order is ticked in its place and
    // the previous plan stays. The following call finds random order, lowers the flag and makes a
    // plan.
    m_SorteigAnulat = asked.order == GroupOrder::Predefined && asked.predefined.isEmpty();
    if (m_SorteigAnulat) {
        showGroupOrder(GroupOrder::Random);
        return false;
    }
    if (!station().attempt(
            [&] { m_plan = entries::PlanificarSorteig(station().competition(), asked, station().random()); }))
        return false;
    // The plan's counts replace those asked for, and the next call of choices() starts from them.
    showCount(*m_CbSub, m_plan.choices.subdivisions);
    showCount(*m_CbGrup, m_plan.choices.groupsPerSubdivision);
    m_TxPanel->setText(describeDraw(m_plan, station().state().Idioma));
    return true;
}

void Form25::draw() {
    // Read beforehand, because PlanificarSorteig() overwrites the flag. After an annulled choice,
    // one Draw shows the replacement plan and lowers the flag, and the next one accepts.
    const bool annulled = m_SorteigAnulat;
    if (PlanificarSorteig() && !annulled)
        accept();
}

} // namespace brivol::entries
