#pragma once

// Reading and writing the print-format store. Each function is one transaction, or part of the caller's, and
// throws DatabaseError. A table or a column that an old store lacks reads as empty.

#include "data/database.h"
#include "formats/format.h"

namespace brivol::formats {

/// Every format of a kind, by number.
std::vector<FormatHeader> allFormats(Database& store, DocumentKind kind);

/// The formats to choose from, by number: of a classification only those for `audience`.
std::vector<FormatHeader> formatsFor(Database& store, DocumentKind kind, Audience audience);

/// The number to preselect among the formatsFor() of a kind: the first that is flagged as the default. With
/// none it is 10 for a listing and 1, 2 or 6 for a classification, whether or not such a format exists.
int preselectedFormat(std::span<const FormatHeader> formats, DocumentKind kind, Audience audience);

/// Makes format `Id` the only default among the formatsFor() `audience`. Writes nothing when it already is.
void setDefaultFormat(Database& store, DocumentKind kind, Audience audience, int Id);

/// A whole format, its elements in the order they are drawn: by top, then by left edge.
/// Nothing when the kind has no format of that number.
std::optional<Format> readFormat(Database& store, DocumentKind kind, int Id);

/// Stores a format under a number that its kind does not use yet (else DuplicateKey). Its rows get new keys,
/// so a copy is readFormat(), another header, and this.
void addFormat(Database& store, DocumentKind kind, const Format& format);

/// Gives every page row of a format its new name and orientation caption.
void renameFormat(Database& store, DocumentKind kind, int Id, const QString& Nom,
                  const QString& PosicioPaper);

void removeFormat(Database& store, DocumentKind kind, int Id);

/// Adds an element to format `Id` and returns its key. A page element takes the format's header as it is
/// stored now. Throws RowGone when the format is no longer there.
RowKey addElement(Database& store, DocumentKind kind, int Id, Section section, const Element& element);

/// Writes an element or a descriptor into the row of its `IdAuto`. Throws RowGone when that is not there.
void updateElement(Database& store, DocumentKind kind, Section section, const Element& element);
void updateDescriptor(Database& store, DocumentKind kind, const BodyDescriptor& descriptor);

void removeElement(Database& store, DocumentKind kind, Section section, RowKey IdAuto);

} // namespace brivol::formats
