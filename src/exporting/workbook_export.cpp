/*
 * Turns the ticked boxes of a request into a workbook: for each one it adds a sheet, lets that
 * box's builder fill it from the database, and reports progress over the whole. The workbook is
 * saved once, after the last builder has returned.
 */
#include "exporting/workbook_export.h"

#include <QFileInfo>

namespace brivol::exporting {

namespace {

using Builder = void (*)(const Sheet&);

/// The builder of each box, in box order.
constexpr std::array<Builder, boxCount> builders{
    LlistatGimnastes, LlistatBaixes,  LlistatEntrenadors, LlistatJutgesses, LlistatOrdreDePas,
    LlistatHorari,    ClasIndividual, ClasEquips,         ClasAparells,
};

} // namespace

void writeWorkbook(Database& file, const ExportRequest& request, const QString& temporaryPath,
                   const Progress& progress, const std::function<void(Box box)>& sheetBegun) {
    if (QFileInfo::exists(temporaryPath))
        throw WorkbookError("the file exists already", temporaryPath);
    // Collected first, because the progress of every sheet depends on how many there are.
    std::vector<Box> ticked;
    for (int at = 0; at < boxCount; ++at)
        if (request.ChExel[size_t(at)])
            ticked.push_back(Box(at));

    // Nothing reaches the disk before save(), so a builder's failure leaves no file.
    Workbook book(temporaryPath);
    for (size_t done = 0; done < ticked.size(); ++done) {
        const Box box = ticked[done];
        // Maps a sheet's own 0 to 100 onto its share of the whole. With three boxes ticked, the
        // second sheet at 50 gives (1 * 100 + 50) / 3 = 50.
        const Progress sheetProgress = [&progress, done, count = ticked.size()](int percent) {
            if (progress)
                progress(int((done * 100 + size_t(percent)) / count));
        };
        if (sheetBegun)
            sheetBegun(box);
        Worksheet& sheet = book.addSheet(sheetName(box, request.Idioma));
        builders[size_t(box)]({file, sheet, request, sheetProgress});
    }
    book.save();
}

} // namespace brivol::exporting
