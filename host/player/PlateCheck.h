#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// A text, and the pictures drawn before it in drawing order: only those lie under it, and can be what it is laid on.
struct LaidText {
    const engine::Label* label;
    std::span<const engine::Node* const> under;
};

/// Finds the texts whose glyphs run off the face of the plate that they are put on: the face of a ribbon or a pill,
/// under the text's middle, that the package says a picture or a skeleton's part paints, or else the face that the
/// game keeps the text within, which a text moved wholly off its ribbon leaves; and, anywhere on the board, a text
/// scaled to nothing, as a face hold leaves one that it cannot fit.
void checkPlates(const engine::Node& board, const std::vector<LaidText>& texts, std::vector<Misplacement>& found);

/// What paints the face of a plate under the text's middle: what holds the text, as a skeleton's part does, or else
/// the frontmost of the pictures under it; null where nothing does. A picture drawn over a text covers it, as a
/// tutorial's bubble covers the bar below it, and is none of its plates.
const engine::Node* plateOf(const LaidText& text);

/// Where its glyphs have ink, in the world, as drawn; none where it has no glyph.
std::optional<engine::Rect> inkOf(const engine::Label& label);

}  // namespace player
