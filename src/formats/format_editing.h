#pragma once

// What the designer does to whole formats. As in format_store.h, each function is one transaction and throws
// DatabaseError.

#include "formats/format_store.h"

#include <QPointF>
#include <QSizeF>

namespace brivol::formats {

inline constexpr int lastUserFormat = 9999;
inline constexpr int mostLinesPerPage = 100;

/// formatsFor(), with the default first.
std::vector<FormatHeader> listedFormats(Database& store, DocumentKind kind, Audience audience);

/// readFormat() for one that is being worked on: throws RowGone when it has been deleted meanwhile.
Format requireFormat(Database& store, DocumentKind kind, int Id);

/// The number after the highest of the kind, whatever its audience, and never a built-in one.
int proposedNumber(Database& store, DocumentKind kind);

enum class Creation { Done, NumberTaken, NoSuchSource };

/// Stores a new format, which is not the default: an empty one, or a copy of format `source` that keeps its
/// orientation. The numbers of the built-in formats all count as taken.
Creation createFormat(Database& store, DocumentKind kind, FormatHeader header, std::optional<int> source);

/// Renames and turns a format. Writes nothing when neither differs from `format`.
void changeHeader(Database& store, DocumentKind kind, const FormatHeader& format, const QString& Nom,
                  Orientation orientation, Language language);

/// Appends to the page of format `Id` those page elements of a format of any kind that have one of `keys`.
void copyElements(Database& store, DocumentKind kind, int Id, DocumentKind sourceKind, int sourceId,
                  std::span<const RowKey> keys);

/// Something that can be moved: an element, or on the page the start of the body.
struct MovableRow {
    RowKey IdAuto = 0;
    std::optional<QString> Titol; ///< Nothing for the start of the body.
    QPointF at;
};

/// By top, then by left edge.
std::vector<MovableRow> movableRows(const Format& format, Section section);

/// Moves the rows that have one of `keys` to the right and down. They may leave the page.
void shiftRows(Database& store, DocumentKind kind, Section section, std::span<const RowKey> keys, QPointF by);

/// The shift that leaves as much room left of the page's rows as right of them, and above as below. It is
/// worked out on whole millimetres, so it is a multiple of a half.
QPointF centringShift(const Format& format, QSizeF page);

} // namespace brivol::formats
