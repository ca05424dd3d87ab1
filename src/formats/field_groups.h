#pragma once

// The entries of the field catalogue, group by group. Each function gives those of its group that exist in
// the context, once the caller has decided that the group does.

#include "common/apparatus.h"
#include "formats/field_catalogue.h"

namespace brivol::formats {

FieldEntries& operator+=(FieldEntries& entries, const FieldEntries& more);

/// "Score D Rope": a label, and also a heading of the list of categories.
Phrase difficultyLabel(Apparatus apparatus);

/// " 2 - Apparatus - " and `value`.
Phrase slotLabel(int slot, const Phrase& value);

/// "(Contained) ", which begins the labels of the values of a sub-row.
Phrase groupPrefix();

namespace groups {

FieldEntries elementKinds(const FieldContext& context);
FieldEntries flags();

// The general listings.
FieldEntries generalRecord(DocumentKind kind);
FieldEntries categoryDifficulties();
FieldEntries generalPage();

// The page of a competition's or consultation's document; the first two also exist in the general listings.
FieldEntries clock();
FieldEntries slotPictures();
FieldEntries competitionPage(const FieldContext& context);

// The competition listings.
FieldEntries passage();
FieldEntries penalties();
FieldEntries entryGroups();
FieldEntries judges();
FieldEntries judgeSeats();
FieldEntries coaches();

// The classifications.
FieldEntries marksOfSlot(int slot);
FieldEntries teams(const FieldContext& context);
FieldEntries apparatusClassification(const FieldContext& context);
FieldEntries consultationResults();
FieldEntries difficulties();
FieldEntries groupedDifficulties(const FieldContext& context);
FieldEntries apparatusDifficulties();
FieldEntries slotResults();
FieldEntries entry(const FieldContext& context);

} // namespace groups
} // namespace brivol::formats
