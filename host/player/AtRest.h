#pragma once

#include "engine/scene/Node.h"

namespace player {

/// The box of the node, or of what it draws, in the world, as it would stand with the node and every button that holds
/// it at their resting scales: a button breathes and wobbles about its position.
engine::Rect atRest(engine::Rect box, const engine::Node& node);

}  // namespace player
