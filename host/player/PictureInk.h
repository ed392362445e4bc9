#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace player {

/// Where a sprite's picture has ink, in the sprite's own points: the rows and columns of its frame where the pixels
/// are at least half covered, the edge of a drawn shape. It reads the frame's pixels from the picture's file once; none
/// for a sprite whose picture has no file or no ink.
std::optional<engine::Rect> inkOfPicture(const engine::Sprite& sprite);

/// The texts drawn in pictures, a picture for each character, such as a clock in a button's own digits, that hold any
/// of those pictures.
std::vector<const engine::Node*> textsInPictures(const std::vector<const engine::Node*>& pictures);

/// Where such a text's pictures have ink, in the world; none where they have none.
std::optional<engine::Rect> inkOfPictureText(const engine::Node& text);

}  // namespace player
