/*
 * Turns a level's goals into a row of nodes, each with its target or its remaining count.
 */
#include "game/dialogs/common/GoalRow.h"

#include "game/hud/GoalNode.h"
#include "level/Level.h"
#include "ui/layout/Units.h"

namespace plumvale {

GridNode* makeGoalRow(Level* level, GoalCount count) {
    NodeList nodes;
    for (const LevelGoal* goal : level->getLevelGoals()) {
        const int number = count == GoalCount::Target ? goal->getTargetCount() : goal->getRemainCount();
        // A goal without a node is skipped, so the row can be shorter than the level's list of
        // goals, or empty.
        if (Node* node = GoalNode::createWithType(goal->getGoalType(), number)) {
            node->setScale(1.2f);
            nodes.emplace_back(node);
        }
    }
    return GridNode::createWithNodes(units(100), std::move(nodes));
}

}  // namespace plumvale
