#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "host/player/FitCheck.h"

namespace player {

/// How far what the node draws, its ink in the world, runs past the screen's edges where it rests, clips or not: a
/// clip at the screen's edge cuts it as the edge does. What scrolls stands at rest where its list leaves it, a page on
/// its page, and only the edges that it does not scroll towards are judged; what scrolls both ways or flies across
/// passes the edges by design. None where it keeps within them.
std::optional<std::string> pastScreenEdge(const engine::Node& node, const engine::Rect& ink);

/// Finds the pictures that show in part and run past an edge of the screen, but for backdrops and bars that span it and
/// lights. `pictures` are those that the board shows.
void checkPicturesOnScreen(const std::vector<const engine::Node*>& pictures, std::vector<Misplacement>& found);

}  // namespace player
