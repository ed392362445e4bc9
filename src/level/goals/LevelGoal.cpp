/*
 * Fills in a goal's type and count, and refuses one without a type.
 */
#include "level/goals/LevelGoal.h"

namespace plumvale {

bool LevelGoalCfg::init(GoalType type, int count) {
    if (type == GoalType::None) return false;
    type_ = type;
    count_ = count;
    return true;
}

}  // namespace plumvale
