/*
 * Expands the catalogue files twice with different TEXT macros: once into a switch that finds the
 * four wordings of a text, once into the list of all texts. An entry added to a catalogue file
 * therefore reaches both.
 */
#include "common/text.h"

namespace brivol {
namespace {

using Wordings = std::array<const char*, allLanguages.size()>;

// A switch, so that a number given twice does not compile.
Wordings wordingsOf(Text id) {
    switch (id) {
#define TEXT(number, name, catalan, spanish, english, portuguese)                                            \
    case Text::name:                                                                                         \
        return {catalan, spanish, english, portuguese};
#include "common/texts/catalogue.inc"

#include "common/texts/additions.inc"
#undef TEXT
    }
    // Reached only by a value that is no enumerator; its null wordings become an empty text.
    return {};
}

constexpr Text texts[] = {
#define TEXT(number, name, catalan, spanish, english, portuguese) Text::name,
#include "common/texts/catalogue.inc"

#include "common/texts/additions.inc"
#undef TEXT
};

} // namespace

QString text(Language language, Text id) {
    // The wordings must stand in the order of the Language values, which count from 1 here.
    return QString::fromUtf8(wordingsOf(id).at(int(language) - 1));
}

QString ofBeforeVowel(Language language) {
    // The blank is part of the result, so the next word can be appended directly.
    return text(language, Text::OfBeforeVowel) + (language == Language::Catalan ? "" : " ");
}

std::span<const Text> allTexts() {
    return texts;
}

} // namespace brivol
