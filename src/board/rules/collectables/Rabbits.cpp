/*
 * Rabbits change either by a hit or by recovering on their own, and both ways end in
 * didBreakRabbitNode. The matched and new-creation flags decide whether a rabbit is spared by the
 * recovery check.
 */
#include "board/rules/collectables/Rabbits.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/StagedKinds.h"

namespace plumvale {

namespace {

void didBreakRabbitNode(Board& board, ElementNode* rabbit) {
    Level& level = *board.getLevel();
    // Only a rabbit that has no value left and is wanted by the goal is counted and flown off
    // here.
    if (rabbit->getElementData()->getElementValue() > 0 || !level.checkCollectGoal(GoalType::Rabbit)) {
        return restOrClear(board, rabbit, 0, GeneratorType::Rabbit);
    }
    level.consumeElementCount(GeneratorType::Rabbit, 1);
    // The cells are freed at once, as the node itself flies to the goal.
    freeElementArea(board, rabbit);
    runCollectGoalNodeAction(board, rabbit, GoalType::Rabbit);
}

void forgetMove(RabbitNode* rabbit) {
    rabbit->clearMatched();
    rabbit->clearNewCreation();
}

}  // namespace

void clearRabbitNode(Board& board, ElementNode* rabbit) {
    raiseElement(board, rabbit);
    later(board, static_cast<RabbitNode*>(rabbit)->runBreakAction(), didBreakRabbitNode, rabbit);
}

void checkAutoRecoverElement(Board& board) {
    for (ElementNode* node : findElements(board, ElementType::Rabbit)) {
        auto* rabbit = static_cast<RabbitNode*>(node);
        // A rabbit that is skipped here keeps its flags.
        if (!rabbit->isStatusMatchable(true) || !rabbit->isAutoRecover()) continue;
        // The flags spare a rabbit for one check. They are dropped here, so the next check takes
        // it unless they are set again.
        if (rabbit->isMatched() || rabbit->isNewCreation()) {
            forgetMove(rabbit);
            continue;
        }
        raiseElement(board, rabbit);
        board.addActioningElement(rabbit);
        later(board, rabbit->runAutoRecoverAction(), didBreakRabbitNode, rabbit);
    }
}

// Drops the flags of all rabbits without making any of them recover.
void clearMatched(Board& board) {
    for (ElementNode* rabbit : findElements(board, ElementType::Rabbit)) forgetMove(static_cast<RabbitNode*>(rabbit));
}

}  // namespace plumvale
