#pragma once

#include "common/language.h"

#include <span>

namespace brivol {

/// Every text the user can see. The value is the text's number in the catalogue.
enum class Text : int {
#define TEXT(number, name, catalan, spanish, english, portuguese) name = number,
#include "common/texts/catalogue.inc"

#include "common/texts/additions.inc"
#undef TEXT
};

std::span<const Text> allTexts();

} // namespace brivol
