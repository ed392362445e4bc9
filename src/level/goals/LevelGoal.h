#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "level/LevelTypes.h"

namespace plumvale {

/// One goal of a level file.
class LevelGoalCfg : public Object {
public:
    /// Null without a type.
    static LevelGoalCfg* create(GoalType type, int count) { return build<LevelGoalCfg>(type, count); }
    bool init(GoalType type, int count);

    GoalType getType() const { return type_; }
    int getCount() const { return count_; }

protected:
    GoalType type_ = GoalType::None;
    int count_ = 0;
};

/// How far the player has come with one goal in this play.
class LevelGoal : public Object {
public:
    explicit LevelGoal(const LevelGoalCfg* cfg) : cfg_(cfg) {}
    static LevelGoal* create(const LevelGoalCfg* cfg) { return make<LevelGoal>(cfg); }

    GoalType getGoalType() const { return cfg_ ? cfg_->getType() : GoalType::None; }
    int getTargetCount() const { return cfg_ ? cfg_->getCount() : 0; }
    /// May pass the target.
    int getCollectedCount() const { return collectedCount_; }
    /// Counted wide: a damaged file's target can be the most that there is.
    int getRemainCount() const {
        const std::int64_t left = std::int64_t{getTargetCount()} - collectedCount_;
        return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
    }
    void collect(int count) { collectedCount_ += count; }

private:
    Retained<const LevelGoalCfg> cfg_;
    int collectedCount_ = 0;
};

}  // namespace plumvale
