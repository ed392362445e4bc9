#pragma once

#include <optional>

#include "engine/text/Label.h"
#include "host/player/PictureInk.h"

namespace player {

/// Where the ink of a glyph of one text, as drawn and outline included, lies on the ink of a glyph of the other, in the
/// world; none where it keeps off it. A glyph's box holds more than its ink, as a Devanagari letter's whose vowel curls
/// under it, so that boxes meet where no ink does. A glyph of a font that gives no pixels is all ink.
std::optional<engine::Rect> inkMeeting(const engine::Label& first, const engine::Label::GlyphInk& mine,
                                       const engine::Label& second, const engine::Label::GlyphInk& theirs);

/// Where the ink of a glyph of a text, as drawn and outline included, lies on the ink of a picture, in the world; none
/// where it keeps off it.
std::optional<engine::Rect> inkOnPicture(const engine::Label& label, const engine::Label::GlyphInk& glyph,
                                         const InkReader& picture);

}  // namespace player
