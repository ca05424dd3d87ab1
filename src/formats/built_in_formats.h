#pragma once

#include "data/database.h"
#include "formats/format.h"
#include "formats/phrase.h"

namespace brivol::formats {

/// A format that comes with the program, in no language yet.
struct BuiltInFormat {
    /// An element whose `Tipus` and `Titol` are still phrases.
    struct Piece {
        Element element;
        Phrase Tipus;
        Phrase Titol;
    };

    DocumentKind kind;
    int Id = 0;
    Audience audience = Audience::Competition;
    bool isDefault = false;
    Phrase name;
    Orientation orientation = Orientation::Portrait;
    BodyDescriptor descriptor;
    std::vector<Piece> page;
    std::vector<Piece> body;

    Format in(Language language) const;
};

/// All of them, by kind and number. The first of each kind and audience is its default.
const std::vector<BuiltInFormat>& builtInFormats();

/// Writes them into an empty print-format store, in one transaction or as part of the caller's: the
/// FormatWriter of the program. Throws DatabaseError.
void writeBuiltInFormats(Database& store, Language language);

} // namespace brivol::formats
