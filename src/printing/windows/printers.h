#pragma once

// The printers that the program offers: the system's, and "PDF", which prints to a file.

#include "data/workstation.h"
#include "printing/printer.h"

#include <QFont>

namespace brivol::printing {

inline constexpr auto pdfPrinterName = "PDF";

struct InstalledPrinters {
    QStringList names;     ///< In the system's order, and "PDF" last.
    QString systemDefault; ///< "PDF" where the system has none.
};

InstalledPrinters installedPrinters();

/// The typeface that the printers draw `wanted` in, before it is fitted to a device.
QFont qtFont(const Font& wanted);

/// The printer called `name`. "PDF" prints on A4 and asks where to save when its first page begins, offering
/// `title` as the name; the file appears whole or not at all. A job that is not ended is dropped.
std::unique_ptr<Printer> openPrinter(const Workstation& station, const QString& name, const QString& title);

} // namespace brivol::printing
