#pragma once

#include "common/language.h"

#include <span>

namespace brivol {

struct Federation {
    const char* code;                                   ///< The three letters used in international sport.
    std::array<const char*, allLanguages.size()> names; ///< In the order of the languages' numbers.
};

/// The national federations that a new general database starts with.
std::span<const Federation> nationalFederations();

} // namespace brivol
