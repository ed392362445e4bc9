#pragma once

#include <string>

#include "words/WholeWords.h"

namespace pack {

/// Japanese and Chinese may break a line between almost any two letters, but a short line reads far better broken
/// between phrases, or Chinese between words, which only dictionaries know (`words::WholeWords`). This puts a word
/// joiner wherever the ordinary rules would let a line break inside one, so that the game's own breaker keeps each
/// whole while it fits on a line. Placeholders and highlight marks stay as they are, and count as what the game puts in
/// their place. The language is the packer's: "Ja", "Zh" or "Zht"; another gets the text as it stands.
std::string keepPhrasesTogether(const std::string& text, const std::string& language,
                                const words::Dictionaries& dictionaries);
/// The part of a text, such as its highlight, as the text marks it where it first occurs; as it stands if it does not.
std::string keepPhrasesTogether(const std::string& text, const std::string& part, const std::string& language,
                                const words::Dictionaries& dictionaries);

/// Whether the language's texts are so marked.
bool keepsPhrasesTogether(const std::string& language);

}  // namespace pack
