#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace player {

/// Whether the ink of a text runs across the rim of the picture that it is laid on, as a card's or a strip's drawn
/// inside its box: where the glyphs' ink, outline included, stands on a colour of the picture far from the one that
/// most of it stands on, its face, or off the picture's ink. A text that stands mostly off the picture is not laid on
/// it, and a picture that is not mostly of its face's colour, as a badge's burst or an icon, is no plate. Says how much of its ink crosses, or none where it keeps to the face.
std::optional<std::string> crossingOfRim(const engine::Label& label, const engine::Sprite& ground);

}  // namespace player
