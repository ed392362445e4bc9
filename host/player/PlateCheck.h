#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the texts whose glyphs run off the face of the plate that they are put on, where a background picture paints
/// the plate and only the layout knows its edges.
void checkPlates(const std::vector<const engine::Label*>& labels, std::vector<Misplacement>& found);

}  // namespace player
