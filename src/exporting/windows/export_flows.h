#pragma once

// The two exports as the user goes through them: the save dialog, the questions and the reports. Each
// leaves the target as it was unless it is replaced by a finished file, and leaves no working file behind.

#include "exporting/export_request.h"

#include "common/progress.h"

#include <functional>

namespace brivol::exporting {

/// What the export window shows while a workbook is built and saved.
struct WorkbookView {
    std::function<void()> building;          ///< The buttons give way to the progress bar.
    std::function<void(Box box)> sheetBegun; ///< Its sheet is being built now.
    Progress progress;
    std::function<void()> saving; ///< The bar is gone; only the Close button is back.
    std::function<void()> done;   ///< Every button is back.
};

/// Asks where to write the unprotected copy, then writes it there. `writing` runs just before, once every
/// question has been answered.
void exportAccessCopy(Workstation& station, const ExportRequest& request,
                      const std::function<void()>& writing);

/// Builds the workbook, then asks where to put it.
void exportWorkbook(Workstation& station, const ExportRequest& request, const WorkbookView& view);

} // namespace brivol::exporting
