#pragma once

#include "classification/print_preset.h"
#include "printing/request.h"
#include "ui/window.h"

class QTabWidget;

namespace brivol::ui {
class NumberBox;
}

namespace brivol::printing {

class DocumentTab;
class PrintersTab;

/// The print dialog, for the open file or a list of the general database. It is modal, and stays open after
/// printing: `Form19(desktop).exec()`. When a file cannot be read as it loads, it says so and can neither
/// print nor edit formats.
class Form19 : public ui::Window {
    Q_OBJECT

public:
    /// Offers the classifications, starting on what a classification window shows.
    explicit Form19(ui::Desktop& desktop, const classification::PrintPreset& preset = {});
    /// Offers the competition's listings, for the organizer.
    Form19(ui::Desktop& desktop, const OrganizerList& entries);
    /// Offers a list of the general database, which needs no open file.
    Form19(ui::Desktop& desktop, const GeneralListing& listing);

protected:
    void activated() override;

private:
    Form19(ui::Desktop& desktop, DocumentTab* documents);

    QLayout* makeButtonRow();
    void editFormats();
    void print();

    DocumentTab* m_documents;
    PrintersTab* m_printers;
    QTabWidget* TbImprimir;
    ui::NumberBox* TxCopia;
    QPushButton* BtImprimir;
};

} // namespace brivol::printing
