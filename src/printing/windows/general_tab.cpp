/*
 * Shows one ready-made listing, with a choice between its chosen rows and all of them, and passes
 * it on in a PrintRequest. The constructor settles everything but the formats, which load()
 * fetches by calling choose() with the listing's own kind. The two options affect only the total
 * shown and onlyChosen in the request.
 */
#include "printing/windows/general_tab.h"

#include "common/text.h"
#include "ui/controls.h"

namespace brivol::printing {

GeneralTab::GeneralTab(ui::Desktop& desktop, GeneralListing listing)
    : DocumentTab(desktop, "Llist"), m_listing(std::move(listing)) {
    // The list chooses the document: its option is never shown.
    auto* hidden = new QWidget;
    // The option still has to exist, because choose() ticks it through optionOf(), which throws
    // for a kind without one.
    hidden->setLayout(makeOptions("OpGeneral", std::array{m_listing.kind}));
    hidden->hide();

    // Without an order caption the listing is described as alphabetical and the line about the
    // selection stays empty.
    const bool ordered = !m_listing.orderCaption.isEmpty();
    QLabel* LbOpOrdre =
        ui::makeLabel("LbOpOrdre", ordered ? text(Text::ListingOrderedBy) + " : " + m_listing.orderCaption
                                           : text(Text::OrderedListing) + u' ' + text(Text::Alphabetically));
    QLabel* LbOpSelec = ui::makeLabel("LbOpSelec", ordered ? text(Text::ListingSelectedBy) + " : " +
                                                                 m_listing.selectionCaption
                                                           : QString());
    auto* options = new QVBoxLayout;
    options->addWidget(LbOpOrdre);
    options->addWidget(LbOpSelec);
    options->addStretch();

    m_selection = ui::makeOption("OpSelec(0)", text(Text::Selection), [this] { showTotal(); });
    m_all = ui::makeOption("OpSelec(1)", text(Text::AllRecords), [this] { showTotal(); });
    LbOpTotal = ui::makeLabel("LbOpTotal");
    auto* selection = new QVBoxLayout;
    selection->addWidget(m_selection);
    selection->addWidget(m_all);
    selection->addWidget(LbOpTotal);
    selection->addStretch();
    // With no chosen rows, Selection is disabled and the tab starts on all records; with 3 chosen,
    // it starts on the selection.
    const bool chosen = m_listing.chosen > 0;
    m_selection->setEnabled(chosen);
    (chosen ? m_selection : m_all)->setChecked(true);
    // showTotal() reads m_selection and writes LbOpTotal, so it can run only now that both exist.
    showTotal();

    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(&formats());
    auto* grid = new QGridLayout(this);
    grid->addWidget(hidden, 0, 0);
    grid->addWidget(ui::makeGroup("SfOpcions",
                                  withoutAccessKey(text(Text::OptionsMenu)) + u' ' + text(Text::Listing),
                                  options),
                    1, 0);
    grid->addWidget(ui::makeGroup("SfSelec", withoutAccessKey(text(Text::PrintCommand)), selection), 1, 1);
    grid->addWidget(ui::makeGroup("SfFormat2", formatHeading(state().Idioma), formatRow), 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);
}

void GeneralTab::showTotal() {
    LbOpTotal->setText(text(Text::Total) + u' ' + text(Text::Records) + " : " +
                       QString::number(m_listing.listedCount(m_selection->isChecked())));
}

PrintRequest GeneralTab::request() {
    PrintRequest request = basicRequest(0);
    request.general = m_listing;
    request.onlyChosen = m_selection->isChecked();
    return request;
}

} // namespace brivol::printing
