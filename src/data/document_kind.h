#pragma once

#include <QString>

#include <span>

namespace brivol {

/// What a print format lays out. The value is the print dialog's `NumTipusFormat`.
enum class DocumentKind {
    Individual = 1,
    Aparells = 2,
    Equips = 3,
    Jutgesses = 4,
    LlistatGim = 5,
    LlistatEquip = 6,
    LlistatEntrena = 7,
    LlistatJut = 8,
    LlistatGrup = 9,
    LlistatPenal = 10,
    LlistatPas = 11,
    LlistatPaper = 12,
    GeneralGim = 13,
    GeneralEquip = 14,
    GeneralCateGim = 15,
    GeneralJutges = 16,
    GeneralFed = 17,
    GeneralCateJut = 18,
    GeneralEntrena = 19,
    GeneralCateEnt = 20,
    LlistatBaixes = 21,
    Timing = 22, ///< Never printed: only a source to copy elements from.
};

enum class DocumentFamily { Classification, CompetitionListing, GeneralListing, Timetable };

/// Where the print-format store keeps the formats of one kind.
struct DocumentTables {
    DocumentKind kind;
    DocumentFamily family;
    QString page; ///< `Format<Kind>`: the page elements and the body descriptor.
    QString body; ///< `Cos<Kind>`: the elements of one body row.

    bool hasEsConsulta() const {
        return family == DocumentFamily::Classification || family == DocumentFamily::GeneralListing;
    }
};

/// All 22 kinds, in the order of their numbers.
std::span<const DocumentTables> allDocumentTables();
const DocumentTables& tablesOf(DocumentKind kind);

/// The row key of the formats' tables.
inline constexpr auto formatKeyField = "IdAuto";

/// Formats with a lower `Id` are built in.
inline constexpr int firstUserFormat = 10;

} // namespace brivol
