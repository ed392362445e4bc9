#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the texts that a button holds as its own word, as a price or "Free", set on more than one line: a button's
/// word is read at a glance, and keeps to one line within its ends.
void checkButtonLabels(const std::vector<const engine::Label*>& labels, std::vector<Misplacement>& found);

}  // namespace player
