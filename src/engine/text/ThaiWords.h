#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// Thai writes no space between words, so only a dictionary knows where one ends. The package carries it here.
inline constexpr std::string_view kThaiDictionary = "Text/ThaiWords.tri";

/// The indices of the code points that start a word right after a Thai letter. Empty, and reported once, when the
/// package lacks the dictionary.
std::vector<int> thaiWordStarts(std::u32string_view text);

}  // namespace engine
