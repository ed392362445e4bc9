#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the texts of a dialog without a panel that stand on its shade over a button of the screen behind it, which
/// shows through the shade and through the letters: the dialog's own check sees only what the dialog holds. `pictures`
/// are the dialog's. A dialog of the developer's gallery stands over the gallery, not over a screen of the game.
void checkShadeOverScreen(const engine::Node& dialog, const std::vector<const engine::Label*>& labels,
                          const std::vector<const engine::Node*>& pictures, std::vector<Misplacement>& found);

}  // namespace player
