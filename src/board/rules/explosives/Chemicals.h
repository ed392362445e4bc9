#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

void clearChemicalBeakerNode(Board& board, ElementNode* beaker);
/// Sets off one full shelf; true when there was one.
bool checkExplodingChemicalShelfNodes(Board& board);

}  // namespace plumvale
