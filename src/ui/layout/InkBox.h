#pragma once

#include <cstdint>

#include "engine/text/Label.h"

namespace plumvale {

/// How finely ink is read, in pixels to a point of the screen: a quarter of a point, well under the touch that two
/// glyphs may share.
constexpr float kInkPixelsPerPoint = 4;
/// A pixel at least half covered is inside the shape that it edges.
constexpr std::uint8_t kHalfCovered = 128;

/// What two texts set one above the other keep between their glyphs, outlines included, in units.
constexpr float kInkGap = 4;

/// How far the ink of the upper of two texts of one parent, outline and the marks above and below their lines
/// included, comes down into a gap over the ink of the lower that stands under it, in the parent's points: the marks
/// of a line, such as the hook of a Vietnamese Ả or the tail of a g, reach out of the height that most letters keep.
/// Zero where they keep the gap.
float inkOverlap(const engine::Label& upper, const engine::Label& lower, float gap);

/// Of two texts of one parent set one above the other upright, as a badge's figure and word, lifts the upper until
/// their glyphs keep the gap, so that the lower stays clear of what lies below it, such as a card's button.
void liftClearOf(engine::Label& one, engine::Label& other, float gap);

/// Lowers the lower of two such texts until their glyphs keep the gap, where the room lies below them, as under a
/// name and the level beneath it.
void dropClearOf(engine::Label& lower, const engine::Label& upper, float gap);

}  // namespace plumvale
