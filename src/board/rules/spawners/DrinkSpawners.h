#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearDrinkSpawnMatchingNodes(Board& board, const ElementNodes& nodes);
/// A full spawner throws a drink; with `widen` also at cells that the level does not name. True when it did.
bool spawnDrinkNode(Board& board, ElementNode* spawner, bool widen);

}  // namespace plumvale
