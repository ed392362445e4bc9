#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "host/player/FitCheck.h"

namespace player {

/// Finds the badges that grew with their words (`BadgeLettering`) over a picture beside them, as a coin pile, a
/// product's icon or the next card's border: their ink covers more of the picture's ink than it would at the badge's
/// own size and place, where its maker laid it on a corner of the picture or beside it. What the badge stands on, a
/// plate larger than it both ways under its middle at its own size, as its card or a panel, is its ground. `pictures`
/// are those that the board shows.
void checkGrownBadges(const engine::Node& board, const std::vector<const engine::Node*>& pictures,
                      std::vector<Misplacement>& found);

}  // namespace player
