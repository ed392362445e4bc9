#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Keeps the letters on either side of it on one line, unless what it joins is longer than a whole line; it shows
/// nothing and takes no room. The Japanese and Chinese texts carry it inside their phrases and words, the more in a
/// row the firmer the hold, so that a phrase longer than its line breaks between its words.
inline constexpr char32_t kWordJoiner = U'\u2060';

/// How many joiners in a row hold a place, by how firmly: where a phrase nearly parts in two, between two of its
/// words, and between two letters of a word.
enum class Joining { Loose = 1, Phrase = 2, Word = 3 };

/// The text as a reader sees it and types it: without word joiners.
std::string withoutWordJoiners(std::string_view text);

}  // namespace engine
