#pragma once

#include "common/language.h"

#include <functional>

namespace brivol::formats {

/// A text of the print formats in all four languages, composed of catalogue texts and literal pieces.
/// The designer's labels, the built-in formats and the translation share phrases, so they cannot disagree.
class Phrase {
public:
    Phrase() = default;
    Phrase(Text id);
    /// The same in every language.
    Phrase(const QString& literal);
    Phrase(const char* literal) : Phrase(QString::fromUtf8(literal)) {}

    const QString& in(Language language) const { return m_wordings[int(language) - 1]; }
    bool isEmpty() const { return *this == Phrase(); }

    /// The phrase that `change` makes of each wording.
    Phrase changed(const std::function<QString(const QString& wording, Language language)>& change) const;

    Phrase& operator+=(const Phrase& more);
    bool operator==(const Phrase&) const = default;

private:
    std::array<QString, allLanguages.size()> m_wordings;
};

Phrase operator+(Phrase first, const Phrase& second);

/// The pieces with nothing between them.
Phrase joined(std::initializer_list<Phrase> pieces);
/// The pieces with one blank between them.
Phrase spaced(std::initializer_list<Phrase> pieces);
/// "of" before a word that begins with a vowel, with its blank where the language puts one.
Phrase ofBeforeVowel();
/// "(piece)"
Phrase bracketed(const Phrase& piece);

Phrase upper(const Phrase& phrase);
Phrase lower(const Phrase& phrase);
/// Its first `length` characters and a full stop.
Phrase abbreviated(const Phrase& phrase, int length);

} // namespace brivol::formats
