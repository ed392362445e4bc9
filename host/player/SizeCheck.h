#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the texts set too small to be read on a phone: a line under 14 points of the screen's 480, and a title, on a
/// ribbon or a bare panel, shrunk under half of the size that it would be set at in English. A text's size is its
/// font's em, as every fitting of its own and every scale of it and its parents leave it, in points of a phone's
/// screen: on a screen shorter than a phone's, as a tablet's, a point counts as much larger as the phone's screen is
/// taller. `pictures` are in drawing order.
void checkTextSizes(const std::vector<const engine::Label*>& labels, const std::vector<const engine::Node*>& pictures,
                    std::vector<Misplacement>& found);

}  // namespace player
