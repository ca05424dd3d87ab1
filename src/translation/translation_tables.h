#pragma once

#include "formats/format.h"
#include "formats/phrase.h"

namespace brivol::translation {

/// The columns of the print-format store that hold texts of the interface language.
enum class TextField { Nom, PosicioPaper, Titol, Tipus };

/// One text that follows the language, in one column of a table.
struct FilaTraduccio {
    TextField field;
    formats::Phrase phrase;
    /// A title or heading of the built-in formats. The same words in a user's format are the user's own.
    bool builtInOnly = false;
};

/// The texts of one table: the names and orientations of formats, the headings of the built-in ones, and
/// every label that the designer offers for it. None for the timetable. Two rows of one column never read
/// alike in one language unless they do in all.
std::vector<FilaTraduccio> translationTable(DocumentKind kind, formats::Section section);

} // namespace brivol::translation
