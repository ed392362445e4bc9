#pragma once

#include <string>
#include <vector>

namespace pack {

/// A number and the unit after it read as one ("8 hours", "30 นาที"), so a line never parts them: the space between
/// a number or a placeholder and a word of `units` (any case; the date texts' words of the language) becomes a
/// no-break space.
std::string keepNumbersWithUnits(const std::string& text, const std::vector<std::string>& units);

}  // namespace pack
