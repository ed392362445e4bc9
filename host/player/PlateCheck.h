#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the texts whose glyphs run off the face of the plate that they are put on: the face of a ribbon or a pill,
/// under the text's middle, that the package says a picture or a skeleton's part paints, or else the face that the
/// game keeps the text within, which a text moved wholly off its ribbon leaves; and, anywhere on the board, a text
/// scaled to nothing, as a face hold leaves one that it cannot fit. `picturesUnder` gives the pictures drawn before a
/// text, in drawing order: what it may be set on, as a balloon drawn over it, under a shade that darkens it, is not.
void checkPlates(const engine::Node& board, const std::vector<const engine::Label*>& labels,
                 const std::function<std::vector<const engine::Node*>(const engine::Label&)>& picturesUnder,
                 std::vector<Misplacement>& found);

/// What paints the face of a plate under the text's middle: what holds the text, as a skeleton's part does, or else
/// the frontmost of `pictures`; null where nothing does.
const engine::Node* plateOf(const engine::Label& label, const std::vector<const engine::Node*>& pictures);

/// Where its glyphs have ink, in the world, as drawn; none where it has no glyph.
std::optional<engine::Rect> inkOf(const engine::Label& label);

}  // namespace player
