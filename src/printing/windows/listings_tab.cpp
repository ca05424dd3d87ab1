/*
 * Lets the user choose a listing of the competition, its order, page breaks and rotations, and
 * builds the PrintRequest. choose() ends in documentChosen(), which resets the row selection and
 * the orders and, for the two passage documents, loads the rotations. m_values depends on both
 * document and order, so orderChosen() rebuilds it when either changes. m_rotations stays as last
 * loaded when another kind of document is chosen.
 */
#include "printing/windows/listings_tab.h"

#include "common/text.h"
#include "printing/captions.h"
#include "printing/passage.h"
#include "ui/controls.h"

#include <QComboBox>

namespace brivol::printing {
namespace {

using enum DocumentKind;

constexpr std::array kinds{LlistatGim,   LlistatEquip, LlistatEntrena, LlistatJut,   LlistatGrup,
                           LlistatPenal, LlistatPas,   LlistatPaper,   LlistatBaixes};

QString inBrackets(std::size_t count) {
    return u'(' + QString::number(count) + u')';
}

} // namespace

ListingsTab::ListingsTab(ui::Desktop& desktop, OrganizerList entries)
    : DocumentTab(desktop, "Com"), m_entries(std::move(entries)) {
    auto* documents = new QVBoxLayout;
    documents->addLayout(makeOptions("OpCom", kinds));
    BtRotPas = ui::makeButton("BtRotPas", text(Text::RotationListTitle) + "...", [this] { pickRotations(); });
    documents->addWidget(BtRotPas);

    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(&formats());

    auto* grid = new QGridLayout(this);
    grid->addWidget(ui::makeGroup("FrClasificacio", title(), documents), 0, 0, 2, 1);
    grid->addWidget(makeOrderGroup(), 0, 1);
    grid->addWidget(makeSelectionGroup(), 1, 1);
    grid->addWidget(ui::makeGroup("SfFormat1", formatHeading(state().Idioma), formatRow), 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

QString ListingsTab::title() const {
    return text(Text::Competition);
}

QWidget* ListingsTab::makeOrderGroup() {
    CbOrdreCom = makeList("CbOrdreCom");
    connect(CbOrdreCom, &QComboBox::activated, this,
            [this] { station().attempt([this] { orderChosen(); }); });
    ChGrup = ui::makeCheckBox("ChGrup", text(Text::PageBreak), [this] {
        if (ChGrup->isChecked())
            pickValues();
    });
    ChGrup->setCursor(Qt::PointingHandCursor);

    auto* column = new QVBoxLayout;
    column->addWidget(CbOrdreCom);
    column->addWidget(ChGrup, 0, Qt::AlignLeft);
    column->addStretch();
    return ui::makeGroup("SfOrdre", text(Text::ListingOrderedBy), column);
}

QWidget* ListingsTab::makeSelectionGroup() {
    m_selection = ui::makeOption("OpSelec1(0)", text(Text::Selection));
    m_all = ui::makeOption("OpSelec1(1)", text(Text::AllRecords));
    LbSelec1 = ui::makeLabel("LbSelec1", inBrackets(m_entries.selected.size()));
    LbSelec2 = ui::makeLabel("LbSelec2", inBrackets(m_entries.rowCount));

    auto* grid = new QGridLayout;
    grid->addWidget(m_selection, 0, 0);
    grid->addWidget(LbSelec1, 0, 1);
    grid->addWidget(m_all, 1, 0);
    grid->addWidget(LbSelec2, 1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    return ui::makeGroup("SfSelec1", withoutAccessKey(text(Text::PrintCommand)), grid);
}

void ListingsTab::documentChosen() {
    offerSelection();
    CbOrdreCom->clear();
    CbOrdreCom->addItems(orderCaptions(m_kind, state(), m_groups));
    // Clearing and filling the list in code does not emit activated, so the values of the new
    // order are brought up to date here.
    orderChosen();
    if (followsPassage())
        offerRotations();
}

// Only LlistatGim can be limited to the selected rows. For the others m_all is ticked and both
// options are disabled, so that request() sends no selection with them.
void ListingsTab::offerSelection() {
    const bool gymnasts = m_kind == LlistatGim;
    const bool selected = gymnasts && !m_entries.selected.empty();
    m_selection->setEnabled(selected);
    LbSelec1->setVisible(selected);
    m_all->setEnabled(gymnasts);
    LbSelec2->setVisible(gymnasts);
    (selected ? m_selection : m_all)->setChecked(true);
}

void ListingsTab::offerRotations() {
    // Emptied first, so that a failed lookup leaves no rotations of the previous document for
    // request().
    m_rotations.clear();
    m_rotations = OMPLIRLLISTATROTACIONS(station().competition(), m_kind, state().Idioma);
    QStringList captions;
    for (const Rotation& rotation : m_rotations)
        captions << rotation.caption;
    m_rotationChoices = Choices(captions);
    // A single rotation captioned "0" disables the button; "0" beside others keeps it enabled.
    BtRotPas->setEnabled(captions != QStringList("0"));
}

void ListingsTab::orderChosen() {
    // An order without a section field cannot break pages. The box may stay ticked while disabled,
    // which is why both states are tested.
    ChGrup->setEnabled(!order().sectionField.isEmpty());
    m_values = {};
    if (ChGrup->isEnabled() && ChGrup->isChecked())
        m_values = Choices(sectionValues(station().competition(), m_kind, order()));
}

ListingOrder ListingsTab::order() const {
    const std::vector<ListingOrder> orders = listingOrders(m_kind, state().Idioma);
    // The index has to mean the same order in listingOrders() and in orderCaptions(). It is -1
    // while the list is empty, which gives the first order; listingOrders() must return at least
    // one.
    return orders[std::clamp(CbOrdreCom->currentIndex(), 0, int(orders.size()) - 1)];
}

bool ListingsTab::followsPassage() const {
    return m_kind == LlistatPas || m_kind == LlistatPaper;
}

void ListingsTab::pickValues() {
    const bool accepted = station().attempt([this] {
        orderChosen();
    }) && ImCate(m_desktop, ImCate::Use::Values, ChGrup->text(), order().caption, m_values).exec() ==
                              QDialog::Accepted;
    // Cancelling, a failed lookup or accepting with nothing ticked all untick the box; picked() is
    // emitted in each case.
    ChGrup->setChecked(accepted && !m_values.chosenEntries().isEmpty());
    emit picked();
}

void ListingsTab::pickRotations() {
    // Rotations are loaded only for the passage documents, so another document is first switched
    // to LlistatPas.
    if (followsPassage() || station().attempt([this] { choose(LlistatPas); }))
        ImpRot(m_desktop, m_rotationChoices).exec();
}

PrintRequest ListingsTab::request() {
    PrintRequest request = basicRequest(CbOrdreCom->currentIndex());
    request.entries.rowCount = m_entries.rowCount;
    // A selection of rows takes precedence over page breaks, even if the box is ticked.
    if (m_selection->isChecked()) {
        request.entries.selected = m_entries.selected;
    } else if (ChGrup->isEnabled() && ChGrup->isChecked()) {
        if (m_values.entries.isEmpty())
            ChGrup->setChecked(false);
        else
            request.sections = m_values.chosenEntries();
    }
    // m_rotations and m_rotationChoices run in parallel, both filled by offerRotations().
    for (std::size_t index = 0; index < m_rotations.size(); ++index) {
        if (m_rotationChoices.chosen[index])
            request.rotations.push_back(m_rotations[index]);
    }
    return request;
}

} // namespace brivol::printing
