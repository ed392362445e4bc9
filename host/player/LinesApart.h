#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the texts whose lines are set so close that the ink of one, outline included, runs into another's.
void checkLinesApart(const std::vector<const engine::Label*>& labels, std::vector<Misplacement>& found);

}  // namespace player
