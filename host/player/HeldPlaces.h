#pragma once

#include <string_view>
#include <vector>

#include "ui-lib/text/VTLanguageManager.h"
#include "words/WholeWords.h"

namespace player {

/// For each code point of a Chinese or Japanese text, whether a line broken before it would part what a reader holds
/// together, by every dictionary that the packer joins by (`words::WholeWords`); all false in another language.
std::vector<bool> heldPlaces(std::u32string_view text, vantor2d::VTLanguageType language);
/// The same, with how firmly each place is held.
std::vector<words::Hold> holdsOf(std::u32string_view text, vantor2d::VTLanguageType language);

}  // namespace player
