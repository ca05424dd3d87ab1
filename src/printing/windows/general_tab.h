#pragma once

#include "printing/windows/document_tab.h"

class QLabel;

namespace brivol::printing {

/// The list that the general lists window, or the window of a federation's territories, shows: all its rows
/// or those chosen in it. The list decides the document; the user only picks its format.
class GeneralTab : public DocumentTab {
    Q_OBJECT

public:
    GeneralTab(ui::Desktop& desktop, GeneralListing listing);

    QString title() const override { return m_listing.caption; }
    void load() override { choose(m_listing.kind); }
    PrintRequest request() override;

private:
    void documentChosen() override {}
    void showTotal();

    GeneralListing m_listing;
    QRadioButton* m_selection;
    QRadioButton* m_all;
    QLabel* LbOpTotal;
};

} // namespace brivol::printing
