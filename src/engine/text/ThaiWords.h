#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// Thai writes no space between words, so only a dictionary knows where one ends. The package carries it here.
inline constexpr std::string_view kThaiDictionary = "Text/ThaiWords.tri";

/// The indices of the code points that start a word right after a Thai letter. Empty, and reported once, when the
/// package lacks the dictionary. A negation is no word of its own: it stays with the verb after it (ไม่จำกัด); nor is
/// what the rules of `engine/text/HeldTogether.h` keep with the word before it (สองครั้ง, ไอเทมนี้, จับคู่).
std::vector<int> thaiWordStarts(std::u32string_view text);
/// The same, by code point up to and with the text's end: whether a word starts there.
std::vector<bool> startsOfThaiWords(std::u32string_view text);

/// Whether the place between `before` and `after` parts a Thai negation from the word that it denies.
bool partsThaiNegation(std::u32string_view before, std::u32string_view after);

}  // namespace engine
