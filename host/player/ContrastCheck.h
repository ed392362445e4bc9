#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the texts whose ink does not stand out from what lies under it, as white letters on a light road: the scene
/// is drawn with the texts and without them, and each pixel that a text's ink, outline included, changes is compared
/// with the same pixel beneath it by the contrast of their lightness. A text misfits where too many of its pixels keep
/// too close to what they cover, so that its letters fade into it. `labels` are those that the board shows.
void checkContrast(const std::vector<const engine::Label*>& labels, std::vector<Misplacement>& found);

}  // namespace player
