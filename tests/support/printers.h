/*
 * GoogleTest finds these overloads by argument-dependent lookup, so each stands in the namespace
 * of its type.
 */
#pragma once

// How our values read in a failed expectation.

#include "data/value.h"

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace brivol {

inline void PrintTo(const Score& score, std::ostream* out) {
    *out << score.partialText().toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out) {
    // The quotes tell a text that reads "Null" from a missing value, printed bare.
    if (const auto* text = std::get_if<QString>(&value.storage()))
        ::PrintTo(*text, out);
    else
        *out << (value.isNull() ? "Null" : value.toText().toStdString());
}

} // namespace brivol
