/*
 * Shows the saved printer and the installed ones, and keeps the choice of printer and of centring
 * in the settings. The constructor first puts the settings in order and then fills the controls
 * from them; the dialog later reads the controls, not the settings.
 */
#include "printing/windows/printers_tab.h"

#include "common/text.h"
#include "printing/windows/format_chooser.h"
#include "ui/controls.h"

#include <QComboBox>

namespace brivol::printing {
namespace {

constexpr auto printerKey = "Preferencies/Impresora";
constexpr auto centringKey = "Preferencies/CentrarDocument";

} // namespace

PrintersTab::PrintersTab(Workstation& station, const InstalledPrinters& printers) {
    Settings& settings = station.settings();
    if (!printers.names.contains(settings.text(printerKey)))
        settings.set(printerKey, printers.systemDefault);
    // Only a setting that was never made is empty, and it becomes 1, centred. A saved 0 is text
    // too, and stays.
    if (settings.text(centringKey).isEmpty())
        settings.set(centringKey, 1);

    QLabel* LbPrede = ui::makeLabel("LbPrede", settings.text(printerKey));
    auto* current = new QHBoxLayout;
    current->addWidget(LbPrede);

    CbImpresora = makeList("CbImpresora", printers.names);
    CbImpresora->setCurrentText(LbPrede->text());
    auto* available = new QHBoxLayout;
    available->addWidget(CbImpresora, 1);
    available->addWidget(
        ui::makeButton("BtPrede", station.text(Text::DefaultPrinterButton), [this, &settings, LbPrede] {
            // The list alone saves nothing: a printer picked there serves this dialog, and becomes
            // the saved one when this button is pressed.
            settings.set(printerKey, printerName());
            LbPrede->setText(printerName());
        }));

    ChCentrar = ui::makeCheckBox("ChCentrar", station.text(Text::CentreDocument),
                                 [this, &settings] { settings.set(centringKey, int(centres())); });
    // Any saved number other than 1 leaves the box without a tick.
    ChCentrar->setChecked(settings.number(centringKey) == 1);

    auto* column = new QVBoxLayout(this);
    column->addWidget(ui::makeGroup("FrPrede", station.text(Text::ApplicationPrinter), current));
    column->addWidget(ui::makeGroup("FrImpresora", station.text(Text::AvailablePrinters), available));
    column->addWidget(ChCentrar);
    column->addStretch();
}

QString PrintersTab::printerName() const {
    return CbImpresora->currentText();
}

bool PrintersTab::centres() const {
    return ChCentrar->isChecked();
}

} // namespace brivol::printing
