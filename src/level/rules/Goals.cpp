/*
 * Keeps the level's move count, goals and stars. The goals are built from the configuration, and
 * the counting methods then look them up by type.
 */
#include "level/Level.h"

#include "level/config/LevelCfg.h"

namespace plumvale {

int Level::getRemainMoves() {
    const LevelCfg* cfg = getLevelCfg();
    // Never negative: a limit of 20 with 5 extra moves and 27 used gives 0.
    return cfg ? std::max(0, cfg->getMovesLimit() + extraMoves_ - consumeMoves_) : 0;
}

void Level::initLevelGoals(const LevelCfg& cfg) {
    levelGoals_.clear();
    for (const auto& [type, goal] : cfg.getLevelGoalCfgs()) {
        if (type != GoalType::None && goal->getCount() > 0) levelGoals_.push_back(LevelGoal::create(goal));
    }
}

const std::vector<Retained<LevelGoal>>& Level::getLevelGoals() {
    // Built on first use. The other goal methods do not build the list, so it has to be filled
    // before they are called.
    if (levelGoals_.empty() && getLevelCfg()) initLevelGoals(*getLevelCfg());
    return levelGoals_;
}

LevelGoal* Level::findGoal(GoalType type) const {
    for (LevelGoal* goal : levelGoals_) {
        if (goal->getGoalType() == type) return goal;
    }
    return nullptr;
}

void Level::collectGoal(GoalType type, int count) {
    // Pieces of a type that is not a goal are not counted.
    if (LevelGoal* goal = findGoal(type)) goal->collect(count);
}

int Level::getCollectGoalCount(GoalType type) const {
    const LevelGoal* goal = findGoal(type);
    return goal ? goal->getCollectedCount() : 0;
}

int Level::getRemainGoalCount(GoalType type) const {
    const LevelGoal* goal = findGoal(type);
    return goal ? goal->getRemainCount() : 0;
}

bool Level::checkLevelGoals() const {
    // An empty list also counts as reached.
    return std::ranges::all_of(levelGoals_, [](const LevelGoal* goal) { return goal->getRemainCount() == 0; });
}

void Level::updateStar() {
    if (const LevelCfg* cfg = getLevelCfg()) levelStar_->updateStar(cfg->getLevelStarCfg());
}

}  // namespace plumvale
