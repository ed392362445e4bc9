/*
 * Each hit takes some peaches from a platter. If the goal wants them they leave one after another,
 * and otherwise the platter plays its own collect action. givePeaches returns how long that takes,
 * and after this time the platter is released if it has peaches left or flies off the board if it
 * is empty.
 */
#include "board/rules/collectables/PeachPlatters.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/PeachPlatterNode.h"
#include "engine/graphics/Sprite.h"

namespace plumvale {

namespace {

constexpr float kPeachInterval = 0.1f;
constexpr float kRestTime = 0.2f;

void runCollectPearlBoxAction(Board& board, PeachPlatterNode* platter) {
    float start = 0;
    // The list is read only when the actioning delay is over.
    for (Node* peach : platter->getCollectPearls()) {
        later(board, start, runCollectGoalNodeAction, peach, GoalType::PeachPlatter, 1);
        start += kPeachInterval;
    }
}

void didCollectPearlAction(Board& board, PeachPlatterNode* platter) {
    if (platter->getPearlCount() > 0) return releaseElement(board, platter);
    flyOffBoard(board, platter);
}

/// Gives the seconds that it takes.
float givePeaches(Board& board, PeachPlatterNode* platter) {
    if (!board.getLevel()->checkCollectGoal(GoalType::PeachPlatter)) return platter->runCollectPearlAction();
    const float delay = platter->getActioningDeleyTime();
    later(board, delay, runCollectPearlBoxAction, platter);
    // With a delay of 0.1 and three peaches this is 0.1 + 0.3 + 0.2 = 0.6 seconds. The last peach
    // sets out at 0.3, so the platter is not dealt with before all have left.
    return delay + kPeachInterval * platter->getCollectCount() + kRestTime;
}

}  // namespace

void clearPeachPlatterMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* node : nodes) {
        auto* platter = static_cast<PeachPlatterNode*>(node);
        board.addActioningElement(platter);
        later(board, givePeaches(board, platter), didCollectPearlAction, platter);
    }
}

}  // namespace plumvale
