#pragma once

#include <string_view>

#include "host/player/LineBreaks.h"

namespace engine {
class Label;
}

namespace player {

/// Whether a Japanese line may break before the code point `at` of the text without splitting a phrase, as ICU's
/// dictionary of phrases has it.
bool breaksBetweenPhrases(std::u32string_view text, std::size_t at);

/// Whether the phrase that a label's line break splits, before its code point `at`, is wider than the label's lines
/// may be, so that it had to break somewhere.
bool outgrowsItsLine(const engine::Label& label, std::size_t at);

/// Whether a break that a label's line makes before its code point `at`, judged so, was the only way to set it: the
/// phrase that it splits, or in a language that breaks only at spaces the word, is wider than the label's lines.
bool isForcedBreak(const engine::Label& label, std::size_t at, LineBreak judgement, vantor2d::VTLanguageType language);

}  // namespace player
