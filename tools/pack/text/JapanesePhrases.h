#pragma once

#include <string>

namespace pack {

/// Japanese may break a line between almost any two letters, but a short line reads far better broken between
/// phrases, which only a dictionary knows. This puts a word joiner wherever the ordinary rules would let a line break
/// inside a phrase, so that the game's own breaker keeps each phrase whole while it fits on a line. Placeholders and
/// highlight marks stay as they are, and count as what the game puts in their place.
std::string keepPhrasesTogether(const std::string& text);
/// The part of a text, such as its highlight, as the text marks it where it first occurs; as it stands if it does not.
std::string keepPhrasesTogether(const std::string& text, const std::string& part);

}  // namespace pack
