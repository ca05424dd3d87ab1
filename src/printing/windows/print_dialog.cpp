/*
 * Builds the print dialog from a document tab and a printers tab, and turns what they hold into a
 * print run. Each public constructor makes its own kind of document tab and hands it to the
 * private one, which lays out the window, loads the documents and connects the controls. Printing
 * takes the request from the document tab, adds the copies and the centring, opens the chosen
 * printer and passes them on together; the result goes back to the document tab to be shown.
 */
#include "printing/windows/print_dialog.h"

#include "common/text.h"
#include "printing/captions.h"
#include "printing/print_run.h"
#include "printing/windows/classifications_tab.h"
#include "printing/windows/general_tab.h"
#include "printing/windows/listings_tab.h"
#include "printing/windows/printers_tab.h"
#include "ui/controls.h"
#include "ui/cursors.h"
#include "ui/icons.h"
#include "ui/line_edit.h"

#include <QFileInfo>
#include <QTabWidget>

namespace brivol::printing {

Form19::Form19(ui::Desktop& desktop, const classification::PrintPreset& preset)
    : Form19(desktop, new ClassificationsTab(desktop, preset)) {}

Form19::Form19(ui::Desktop& desktop, const OrganizerList& entries)
    : Form19(desktop, new ListingsTab(desktop, entries)) {}

Form19::Form19(ui::Desktop& desktop, const GeneralListing& listing)
    : Form19(desktop, new GeneralTab(desktop, listing)) {}

Form19::Form19(ui::Desktop& desktop, DocumentTab* documents)
    : Window(desktop, "Form19"), m_documents(documents), TbImprimir(new QTabWidget) {
    const ui::BusyCursor busy;
    setWindowTitle(withoutAccessKey(text(Text::PrintCommand)));
    m_printers = new PrintersTab(station(), installedPrinters());
    TbImprimir->setObjectName("TbImprimir");
    TbImprimir->addTab(m_documents, m_documents->title());
    TbImprimir->addTab(m_printers, text(Text::SelectPrinter));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TbImprimir);
    // Makes TxCopia and BtImprimir as well, so it has to run before the lines below enable,
    // connect and focus the print button.
    layout->addLayout(makeButtonRow());
    // The names of the formats are long.
    TbImprimir->setMinimumWidth(760);

    const bool loaded = station().attempt([this] { m_documents->load(); });
    BtImprimir->setEnabled(loaded);
    m_documents->formats().setEnabled(loaded);
    connect(m_documents, &DocumentTab::picked, BtImprimir, qOverload<>(&QWidget::setFocus));
    connect(&m_documents->formats(), &FormatChooser::editRequested, this, &Form19::editFormats);
    BtImprimir->setFocus();
}

void Form19::activated() {
    m_documents->activated();
}

QLayout* Form19::makeButtonRow() {
    TxCopia = new ui::NumberBox("TxCopia", 2, &station().prompts());
    TxCopia->setValue(1);
    TxCopia->setSelectOnFocus(true);
    // A lone 0 becomes 1 as it is typed. An emptied box is left alone here, so that another number
    // can be typed into it.
    connect(TxCopia, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (typed == u"0")
            TxCopia->setValue(1);
    });
    // Corrects rather than refuses: a value below 1 is raised to 1, and the answer is true either
    // way.
    TxCopia->setValidation([this] {
        TxCopia->setValue(std::max(TxCopia->value(), 1));
        return true;
    });

    BtImprimir = ui::makeButton("BtImprimir", text(Text::PrintCommand), [this] { print(); });
    BtImprimir->setIcon(ui::icon("document-print"));
    QPushButton* BtAnular = ui::makeButton("BtAnular", text(Text::CloseButton), [this] { reject(); });
    setEscapeButton(BtAnular);

    QHBoxLayout* row = ui::makeButtonRow({BtImprimir, BtAnular});
    row->insertWidget(0, ui::makeLabel("LbCopia", text(Text::NumberOfCopies), TxCopia));
    row->insertWidget(1, TxCopia);
    return row;
}

void Form19::editFormats() {
    FormatChooser& chooser = m_documents->formats();
    const QString listingName = tablesOf(chooser.kind()).family == DocumentFamily::CompetitionListing
                                    ? documentCaption(chooser.kind(), station().state(), false)
                                    : m_documents->title();
    // Only measures the page. No job begins, so "PDF" does not ask where to save, and the title
    // can stay empty. The printer's name is read at each call, not when the editor opens.
    const auto printableSize = [this](formats::Orientation orientation) {
        const std::unique_ptr<Printer> printer = openPrinter(station(), m_printers->printerName(), {});
        printer->setOrientation(orientation);
        return printer->printableSize();
    };
    station().attempt([&] { chooser.edit(desktop(), listingName, printableSize); });
}

void Form19::print() {
    const ui::BusyCursor busy;
    TbImprimir->setCurrentWidget(m_documents);
    PrintRequest request = m_documents->request();
    request.copies = TxCopia->value();
    request.centred = m_printers->centres();

    const GIM11& state = station().state();
    // A list of the general database is named by itself, whatever file is open.
    const QString title = request.general ? request.general->caption
                                          : QFileInfo(state.NomBaseDades).completeBaseName() + " - " +
                                                documentCaption(request.kind, state, request.EsConjunts);
    // The title names the job, or the file that "PDF" offers. completeBaseName() drops only the
    // last suffix, so an open file called Cup.2.db gives a title that starts with "Cup.2 - ".
    const std::unique_ptr<Printer> printer = openPrinter(station(), m_printers->printerName(), title);
    m_documents->showCount(printDocument(station(), m_documents->formats().store(), request, *printer));
}

} // namespace brivol::printing
