#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace player {

/// Each inked pixel of a glyph of the text, outline included, read at `plumvale::kInkPixelsPerPoint` of the world, in
/// the space that `fromWorld` maps the world into: a picture's own, to read the picture under the ink.
std::vector<engine::Vec2> inkPixelsOf(const engine::Label& label, const engine::Label::GlyphInk& glyph,
                                      const engine::Transform& fromWorld);
/// Of all its glyphs.
std::vector<engine::Vec2> inkPixelsOf(const engine::Label& label, const engine::Transform& fromWorld);

/// The offsets that a clearance round a pixel is read at: halfway and at its whole reach, in so many ways round it.
std::vector<engine::Vec2> clearanceOffsets(float reach);

/// How far apart two colours are: the largest step of a channel.
int colourDistance(engine::Color one, engine::Color other);

/// A colour of a picture, whose file stores it multiplied by its cover, as it stands before it is laid over anything.
engine::Color straight(engine::Color colour);

/// The colour that most of those points of the picture's own stand on, or none where most of them stand off the
/// picture: the face of a plate that a text is set on.
std::optional<engine::Color> faceColourUnder(const std::vector<engine::Vec2>& points, const engine::Sprite& plate);

}  // namespace player
