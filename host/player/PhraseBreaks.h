#pragma once

#include <string_view>

namespace engine {
class Label;
}

namespace player {

/// Whether the Japanese phrase that a label's line break splits, before its code point `at`, is wider than the
/// label's lines may be, so that it had to break somewhere. The phrases are those that the packer joins
/// (`HeldPlaces.h`).
bool outgrowsItsLine(const engine::Label& label, std::size_t at);
/// Whether the Japanese word that the break splits is wider than the label's lines, so that it had to break inside:
/// a phrase longer than its line breaks between its words.
bool phraseWordOutgrowsItsLine(const engine::Label& label, std::size_t at);

}  // namespace player
