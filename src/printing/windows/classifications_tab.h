/*
 * Declares the tab that gathers the choices for printing a classification, from the preset it
 * opens with to the finished PrintRequest.
 */
#pragma once

#include "classification/print_preset.h"
#include "printing/windows/document_tab.h"
#include "printing/windows/pickers.h"

class QCheckBox;
class QLabel;

namespace brivol::ui {
class ToolBar;
}

namespace brivol::printing {

/// The classifications of the open competition or consultation.
class ClassificationsTab : public DocumentTab {
    Q_OBJECT

public:
    /// It starts on what `preset` shows.
    ClassificationsTab(ui::Desktop& desktop, classification::PrintPreset preset);

    QString title() const override;
    void load() override;
    void activated() override;
    PrintRequest request() override;
    void showCount(int gymnasts) override;

private:
    QWidget* makeDocumentGroup();
    QWidget* makeSummaryGroup();
    QWidget* makePresentationGroup();

    void documentChosen() override;
    void applyPreset();
    void TbClas_ButtonClick();
    void showMode();
    void setPerCategory(bool on);
    void pickCategories();
    void PRESENTAROPCIONSALFORMULARI();

    classification::PrintPreset m_preset;
    // Empty unless printing is per category; refilled by setPerCategory(), so ticks last only
    // until its next call.
    Choices m_categories;

    ui::ToolBar* TbClas;
    QLabel* LbClas;
    PerApparatus<QCheckBox*> ChAparell;
    QCheckBox* ChCate;
    QPushButton* BtCate;
    QComboBox* CbSub;
    QComboBox* CbValor;
    QComboBox* CbDif;
    QComboBox* CbOrdre;
    // The caption of each list of the presentation group, enabled and disabled along with it.
    std::map<QComboBox*, QLabel*> m_labels;
    // In the order of the lines that optionSummary() returns.
    std::vector<QLabel*> m_summary;
};

} // namespace brivol::printing
