#pragma once

#include <string_view>

namespace engine {

/// Whether a break between `before` and `after` would leave a Japanese word that never stands alone at a line's end or
/// start: an adnominal that leans on the noun after it (その|場), or a suffix, an auxiliary or the light verb する
/// that leans on the word before it (となり|同士, 5回|ごと, 止め|ちゃう, 空に|する). A dictionary of phrases reads
/// these as phrases of their own, so the packer holds them to their neighbour with a word joiner, and the layout check
/// takes such a break for one inside a phrase.
bool partsLeaningWord(std::u32string_view before, std::u32string_view after);

}  // namespace engine
