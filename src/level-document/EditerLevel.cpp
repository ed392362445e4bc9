/*
 * Gives a play-test its level file and seeds the random source before each reset.
 */
#include "level-document/EditerLevel.h"

#include <limits>

#include "engine/system/Random.h"
#include "level-document/EditerLevelFiles.h"
#include "level/rules/ElementRandom.h"

namespace plumvale {
namespace {

void seedForPlayTest(const LevelCfg* cfg) {
    if (!cfg) return;
    auto seed = static_cast<std::int64_t>(cfg->getRandomSeed());
    // A seed of 0 means none is set, so one from 1 up to the largest int is drawn.
    if (seed < 1) seed = Random::shared().intBetween(1, std::numeric_limits<int>::max());
    ElementRandom::getInstance()->resetRandomSeed(seed);
}

}  // namespace

LevelCfg* EditerLevel::getLevelCfg() {
    // Loaded on first use and then kept. After a failed load the pointer stays null, so the next
    // call tries again.
    if (!levelCfg_) levelCfg_ = loadEditerLevelCfg({.levelID = levelID_}).cfg;
    return levelCfg_;
}

void EditerLevel::reset() {
    seedForPlayTest(getLevelCfg());
    resetData();
}

void EditerLevel::updateLevelStatus() {
    if (getLevelCfg()) updateStar();
}

LevelCfg* EditerChallengeLevel::getLevelCfg() {
    if (!levelCfg_) levelCfg_ = loadEditerLevelCfg({.challengeID = getChallengeID(), .levelID = levelID_}).cfg;
    return levelCfg_;
}

void EditerChallengeLevel::reset() {
    seedForPlayTest(getLevelCfg());
    resetData();
}

}  // namespace plumvale
