#pragma once

#include "printing/windows/printers.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace brivol::printing {

/// The tab on which the printer is chosen, and whether pages are centred. It starts on the saved printer, and
/// saves the system's default in place of one that is not installed.
class PrintersTab : public QWidget {
    Q_OBJECT

public:
    PrintersTab(Workstation& station, const InstalledPrinters& printers);

    QString printerName() const;
    bool centres() const;

private:
    QComboBox* CbImpresora;
    QCheckBox* ChCentrar;
};

} // namespace brivol::printing
