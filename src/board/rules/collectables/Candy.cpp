/*
 * Passes each candy that was hit to the collect check first, then starts its hit, which ends in
 * the shared break step.
 */
#include "board/rules/collectables/Candy.h"

#include "board/rules/Rules.h"

namespace plumvale {

void clearCandyMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* candy : nodes) {
        checkElementCollect(board, candy);
        startHit(board, candy, didBreakElementAction);
    }
}

}  // namespace plumvale
