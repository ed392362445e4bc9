#pragma once

#include <string>
#include <vector>

namespace pack {

/// A number and the unit after it read as one ("8 hours", "30 นาที"), so a line never parts them: the space between
/// a number or a placeholder and a word of `units` (in any case) becomes a no-break space. In a language that writes
/// no spaces between its words, as Thai, another word may follow the unit without one ("1 หน่วยทุก").
std::string keepNumbersWithUnits(const std::string& text, const std::vector<std::string>& units, bool wordsRunOn);

/// A space that a line must not break at by the rules of `engine/text/HeldTogether.h` becomes a no-break space: between
/// a number and its classifier or counter ("{0} ด่าน", "한 칸씩"), between a Latin letter and its shape ("L 形"), and
/// before a dash that follows a word ("бак — и").
std::string keepHeldTogether(const std::string& text);

}  // namespace pack
