#pragma once

#include <cstddef>

#include "host/player/LineBreaks.h"

namespace engine {
class Label;
}

namespace player {

/// Whether a break that a label's line makes before its code point `at`, judged so, was the only way to set it: the
/// phrase or the Japanese word that it splits, or in a language that breaks only at spaces the word, is wider than
/// the label's lines; or the rest of the Chinese word that it splits had no room on the line before it.
bool isForcedBreak(const engine::Label& label, std::size_t at, LineBreak judgement, vantor2d::VTLanguageType language);

}  // namespace player
