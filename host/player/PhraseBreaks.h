#pragma once

#include <string_view>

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

}  // namespace player
