/*
 * Holds the fixed table of print-format kinds, with the family of each and the names of its two
 * tables. The position in the table stands for the kind's number, which is how tablesOf() finds a
 * row without searching.
 */
#include "data/document_kind.h"

#include <vector>

namespace brivol {
namespace {

// Both names come from one stem: "LlistatGim" gives FormatLlistatGim and CosLlistatGim.
DocumentTables pairOf(DocumentKind kind, DocumentFamily family, const QString& name) {
    return {kind, family, "Format" + name, "Cos" + name};
}

} // namespace

std::span<const DocumentTables> allDocumentTables() {
    using enum DocumentKind;
    using enum DocumentFamily;
    // Built at the first call and not changed afterwards, so spans and references to it stay
    // valid. A new kind goes where its number puts it. Timing is written out because its body
    // table, CosLlistatTiming, does not share the stem of its page table.
    static const std::vector<DocumentTables> tables{
        pairOf(Individual, Classification, "Individual"),
        pairOf(Aparells, Classification, "Aparells"),
        pairOf(Equips, Classification, "Equips"),
        pairOf(Jutgesses, Classification, "Jutgesses"),
        pairOf(LlistatGim, CompetitionListing, "LlistatGim"),
        pairOf(LlistatEquip, CompetitionListing, "LlistatEquip"),
        pairOf(LlistatEntrena, CompetitionListing, "LlistatEntrena"),
        pairOf(LlistatJut, CompetitionListing, "LlistatJut"),
        pairOf(LlistatGrup, CompetitionListing, "LlistatGrup"),
        pairOf(LlistatPenal, CompetitionListing, "LlistatPenal"),
        pairOf(LlistatPas, CompetitionListing, "LlistatPas"),
        pairOf(LlistatPaper, CompetitionListing, "LlistatPaper"),
        pairOf(GeneralGim, GeneralListing, "GeneralGim"),
        pairOf(GeneralEquip, GeneralListing, "GeneralEquip"),
        pairOf(GeneralCateGim, GeneralListing, "GeneralCateGim"),
        pairOf(GeneralJutges, GeneralListing, "GeneralJutges"),
        pairOf(GeneralFed, GeneralListing, "GeneralFed"),
        pairOf(GeneralCateJut, GeneralListing, "GeneralCateJut"),
        pairOf(GeneralEntrena, GeneralListing, "GeneralEntrena"),
        pairOf(GeneralCateEnt, GeneralListing, "GeneralCateEnt"),
        pairOf(LlistatBaixes, CompetitionListing, "LlistatBaixes"),
        {Timing, Timetable, "FormatTiming", "CosLlistatTiming"},
    };
    return tables;
}

const DocumentTables& tablesOf(DocumentKind kind) {
    // The numbers start at 1: Individual (1) is at index 0 and Timing (22) at index 21.
    return allDocumentTables()[int(kind) - 1];
}

} // namespace brivol
