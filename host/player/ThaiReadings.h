#pragma once

#include <string_view>

namespace player {

/// Whether a line that breaks Thai before the code point `at` parts two words where ICU's dictionary reads one: two
/// words that it holds as one phrase, or a word that it lacks and so misreads together with its neighbour.
bool partsWordsThatIcuJoins(std::u32string_view text, std::size_t at);

/// The list of Thai words that the packer adds to the game's dictionary, one a line, `#` starting a comment.
extern const std::string_view kOurThaiWords;

/// Whether a line that breaks Thai before the code point `at` splits one of those words, which ICU's dictionary may
/// part as two (ด้วย|กัน, "with" and "each other", for "together").
bool partsWordOfOurs(std::u32string_view text, std::size_t at);

}  // namespace player
