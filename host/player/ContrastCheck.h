#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the texts whose letters do not stand out from what lies under them, as white ones on a light road: the scene
/// is drawn with the texts and without them, and each pixel that a text changes is compared with the same pixel
/// beneath it as the eye tells colours apart. A text that no outline frames misfits where most of its letters keep too
/// close to what they cover: one without an outline, or with one close to its fill's colour or faint. `labels` are
/// those that stand over every shade of the board.
void checkContrast(const std::vector<const engine::Label*>& labels, std::vector<Misplacement>& found);

}  // namespace player
