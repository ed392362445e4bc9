#pragma once

#include "board/BoardFwd.h"

namespace engine {
class Node;
}

namespace plumvale {

/// The end of an element that is its own prize: its `picture` flies to the goal, or shrinks away when the level does
/// not ask for it. The element is in action for `seconds`, and then leaves the board.
void collectWhole(Board& board, ElementNode* node, Node* picture, GoalType goal, float seconds);

}  // namespace plumvale
