#pragma once

// The workbook export: one sheet per ticked box, in box order, written beside the target under another
// name and then moved into place, so that the target is replaced only by a finished workbook.

#include "common/file_replacement.h"
#include "exporting/sheets.h"

namespace brivol::exporting {

/// Builds the workbook of `request` from `file` and saves it at `temporaryPath`, which must not exist.
/// Team totals are written into `file` (one transaction) when the team box is ticked. Throws DatabaseError
/// when the file cannot be read and WorkbookError when the workbook cannot be written, leaving no file at
/// `temporaryPath`. `sheetBegun` is told of each box before its sheet is built; `progress` goes from 0 to 100
/// over the whole workbook.
void writeWorkbook(Database& file, const ExportRequest& request, const QString& temporaryPath,
                   const Progress& progress = {}, const std::function<void(Box box)>& sheetBegun = {});

} // namespace brivol::exporting
