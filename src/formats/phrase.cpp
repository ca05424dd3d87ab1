/*
 * Builds and combines texts that hold one wording per language. Joining goes through operator+=,
 * which appends language by language, and rewording goes through changed(), which returns a new
 * phrase. A wording sits at its language's number minus one, so those numbers must run from 1.
 */
#include "formats/phrase.h"

#include "common/text.h"

namespace brivol::formats {

Phrase::Phrase(Text id) {
    for (const Language language : allLanguages)
        m_wordings[int(language) - 1] = text(language, id);
}

Phrase::Phrase(const QString& literal) {
    m_wordings.fill(literal);
}

Phrase Phrase::changed(const std::function<QString(const QString&, Language)>& change) const {
    Phrase result;
    for (const Language language : allLanguages)
        result.m_wordings[int(language) - 1] = change(in(language), language);
    return result;
}

Phrase& Phrase::operator+=(const Phrase& more) {
    for (std::size_t i = 0; i < m_wordings.size(); ++i)
        m_wordings[i] += more.m_wordings[i];
    return *this;
}

// Takes `first` by value, so the caller's operand stays as it was.
Phrase operator+(Phrase first, const Phrase& second) {
    first += second;
    return first;
}

Phrase joined(std::initializer_list<Phrase> pieces) {
    Phrase whole;
    for (const Phrase& piece : pieces)
        whole += piece;
    return whole;
}

Phrase spaced(std::initializer_list<Phrase> pieces) {
    const Phrase blank = " ";
    Phrase whole;
    for (const Phrase& piece : pieces) {
        // Compares addresses, not contents, so a piece equal to the first still gets its blank. An
        // empty piece is not skipped: "a", "", "b" gives two blanks between a and b.
        if (&piece != pieces.begin())
            whole += blank;
        whole += piece;
    }
    return whole;
}

Phrase bracketed(const Phrase& piece) {
    return joined({"(", piece, ")"});
}

Phrase upper(const Phrase& phrase) {
    return phrase.changed([](const QString& wording, Language) { return wording.toUpper(); });
}

Phrase ofBeforeVowel() {
    // The catalogue wording is ignored here; only the language decides the result.
    return Phrase(Text::OfBeforeVowel).changed([](const QString&, Language language) {
        return brivol::ofBeforeVowel(language);
    });
}

Phrase lower(const Phrase& phrase) {
    return phrase.changed([](const QString& wording, Language) { return wording.toLower(); });
}

Phrase abbreviated(const Phrase& phrase, int length) {
    // left() keeps a shorter wording whole, and the full stop is added either way: with length 3
    // "Federation" becomes "Fed."
    return phrase.changed([&](const QString& wording, Language) { return wording.left(length) + '.'; });
}

} // namespace brivol::formats
