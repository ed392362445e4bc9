#pragma once

#include <string_view>

namespace player {

/// Whether a line that breaks Thai before the code point `at` parts two words where ICU's dictionary reads one: two
/// words that it holds as one phrase, or a word that it lacks and so misreads together with its neighbour.
bool partsWordsThatIcuJoins(std::u32string_view text, std::size_t at);

}  // namespace player
