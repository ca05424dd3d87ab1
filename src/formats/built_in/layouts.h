/*
 * Declares the three builders whose lists `builtInFormats` joins, sorts and gives defaults.
 */
#pragma once

#include "formats/built_in_formats.h"

namespace brivol::formats::built_in {

std::vector<BuiltInFormat> classifications();
std::vector<BuiltInFormat> competitionListings();
std::vector<BuiltInFormat> generalListings();

} // namespace brivol::formats::built_in
