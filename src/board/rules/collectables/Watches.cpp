/*
 * Takes the watch off the level's count, frees its cells and sends the node to the Moves goal with
 * the moves it carries.
 */
#include "board/rules/collectables/Watches.h"

#include "board/rules/Rules.h"
#include "level/elements/CountingElements.h"

namespace plumvale {

void clearWatchNode(Board& board, ElementNode* watch) {
    board.getLevel()->consumeElementCount(GeneratorType::Watch, 1);
    // Read while the watch is still in place.
    const int moves = static_cast<const WatchData*>(watch->getElementData())->getMoves();
    freeElementArea(board, watch);
    runCollectGoalNodeAction(board, watch, GoalType::Moves, moves);
}

}  // namespace plumvale
