/*
 * Calls the configuration's getters over a range of ids and drops nearly all they return: the
 * calls themselves are the exercise, and only the product list decides the result.
 */
#include "fuzz/ConfigReads.h"

#include <algorithm>

#include "app/GameConstants.h"
#include "app/config/DataConfig.h"
#include "level/Level.h"
#include "liveops/FeatureIds.h"

namespace plumvale::fuzz {
namespace {

/// More than any table of the configuration has rows.
constexpr int kHighestID = 40;

}  // namespace

bool readEverything(DataConfig& config) {
    // Runs from -1 to 40, 42 ids in all, so the getters also meet a negative id, zero and ids past
    // a table's last row.
    for (int id = -1; id <= kHighestID; ++id) {
        config.getExtraBoosterCfg(id);
        config.getDailyBonusCfg(id);
        config.getMonthlyBonusReward(id);
        config.getStarChestCfg(id);
        config.getStarChestRewardCfg(id);
        config.getVaridAridCfg(id);
        config.getWinStreakCfg(id);
        config.getVideoSpinReward(id);
        config.getPiggyBankCfg(id);
        config.getTreasureSeasonCfg(id);
        config.getMissionGroupCfg(id);
        config.getMissionBoxCfg(id);
        config.getPinataPartyCfg(id);
        config.getStarChallengeCfg(id);
        config.getTownLevelCfg(id);
        config.getTownBuildingCfg(id);
        for (RaceType race : {RaceType::Boat, RaceType::Balloon}) config.getRaceRoundCfg(race, id);
    }
    config.getJackpotRewards();
    // Resetting a level takes the read beyond the getters, from the first level up to the highest
    // id.
    for (int levelID : {1, 2, 50, 1000, kMaxLevelID}) Level::createWithLevelID(levelID)->reset();
    const auto products = config.getAllIAPProductCfgArray();
    // An empty list counts as complete, since none_of is true when there is nothing to test.
    return std::ranges::none_of(products, [](const IAPProductCfg* product) { return product == nullptr; });
}

}  // namespace plumvale::fuzz
