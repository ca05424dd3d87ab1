#pragma once

// The sheets of the workbook export, one builder to a box. Each names nothing and creates nothing: it fills
// the sheet that the driver made for its box, from the file, reading in one transaction, and lets every
// DatabaseError through, since a workbook with a sheet left half empty must not be saved.

#include "common/progress.h"
#include "exporting/export_request.h"
#include "exporting/workbook.h"

namespace brivol {
class Database;
}

namespace brivol::exporting {

struct Sheet {
    Database& file; ///< The open competition or consultation.
    Worksheet& sheet;
    const ExportRequest& request;
    const Progress& progress; ///< From 0 to 100 over this sheet's rows.
};

/// The name of a box's sheet in the request's language, which validSheetName() leaves as it is.
QString sheetName(Box box, Language language);

// The lists of a competition.
void LlistatGimnastes(const Sheet& sheet);
void LlistatBaixes(const Sheet& sheet);
void LlistatEntrenadors(const Sheet& sheet);
void LlistatJutgesses(const Sheet& sheet);
void LlistatOrdreDePas(const Sheet& sheet);
void LlistatHorari(const Sheet& sheet);

// The classifications, of a competition or a consultation.
void ClasIndividual(const Sheet& sheet);
/// Totals the teams by the request's run into the file, in one transaction, and lists them as stored by it.
void ClasEquips(const Sheet& sheet);
void ClasAparells(const Sheet& sheet);

/// A score or total text as the classification sheets show it: without the leading blank of a total and then
/// without the leading zero of a score below 10 (" 09.500" gives "9.500"). Applying it again changes nothing.
QString TreuZeros(const QString& TextNota);

} // namespace brivol::exporting
