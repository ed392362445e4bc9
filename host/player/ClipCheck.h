#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the pictures and texts whose ink a clip that holds them cuts where they rest, as a strip of pages cuts the
/// foot of a badge grown past it. A clip's side at the screen's edge cuts as the edge does, which the rules of the
/// screen's edges judge; a list's window cuts its rows at the ends that it scrolls towards by design; and a picture
/// that spans the window one way is its backdrop or a bar drawn to its sides. `pictures` and `labels` are those that
/// the board shows.
void checkClipsCut(const std::vector<const engine::Node*>& pictures, const std::vector<const engine::Label*>& labels,
                   std::vector<Misplacement>& found);

}  // namespace player
