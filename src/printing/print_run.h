#pragma once

#include "data/workstation.h"
#include "printing/printer.h"
#include "printing/request.h"

namespace brivol::printing {

/// Prints the copies of a document of the open file, with a format of `store`, and tells the user once of
/// what went wrong, or that a classification had nothing to print.
///
/// A category or a section that cannot be read, or whose team totals cannot be stored, is left out, and the
/// others are printed. Returns the number of gymnasts that the dialog's summary is to show.
int printDocument(Workstation& station, Database& store, const PrintRequest& request, Printer& printer);

} // namespace brivol::printing
