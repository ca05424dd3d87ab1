/*
 * Declares the tab that offers the competition's listings and turns the chosen order, page breaks,
 * rows and rotations into a PrintRequest.
 */
#pragma once

#include "printing/listings.h"
#include "printing/windows/document_tab.h"
#include "printing/windows/pickers.h"

class QCheckBox;
class QLabel;

namespace brivol::printing {

/// The listings of the open competition, the order of passage and the scoring sheets.
class ListingsTab : public DocumentTab {
    Q_OBJECT

public:
    ListingsTab(ui::Desktop& desktop, OrganizerList entries);

    QString title() const override;
    void load() override { choose(DocumentKind::LlistatGim); }
    PrintRequest request() override;

private:
    QWidget* makeOrderGroup();
    QWidget* makeSelectionGroup();

    void documentChosen() override;
    void offerSelection();
    void offerRotations();
    void orderChosen();
    ListingOrder order() const;
    bool followsPassage() const;
    void pickValues();
    void pickRotations();

    // Its selected rows enter the request only when Selection is ticked; rowCount always goes
    // along.
    OrganizerList m_entries;
    // Filled only while ChGrup is enabled and ticked.
    Choices m_values;
    std::vector<Rotation> m_rotations;
    // One entry for each of m_rotations, at the same index.
    Choices m_rotationChoices;

    QComboBox* CbOrdreCom;
    QCheckBox* ChGrup;
    QPushButton* BtRotPas;
    QRadioButton* m_selection;
    QRadioButton* m_all;
    QLabel* LbSelec1;
    QLabel* LbSelec2;
};

} // namespace brivol::printing
