#include <gtest/gtest.h>

#include "app/config/ConfigFiles.h"
#include "app/config/DataConfig.h"
#include "core/json/VTJson.h"
#include "level/Level.h"
#include "liveops/FeatureIds.h"
#include "robust/Mutator.h"
#include "support/GameTest.h"
#include "support/Levels.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

/// More than any table of the configuration has rows.
constexpr int kHighestID = 40;

/// Asks the configuration for everything that its tables hold, as the screens do.
void readEverything(DataConfig& config) {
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
    for (const IAPProductCfg* product : config.getAllIAPProductCfgArray()) ASSERT_NE(product, nullptr);
    for (int levelID : {1, 2, 50, 1000, kMaxLevelID}) Level::createWithLevelID(levelID)->reset();
}

class ConfigMutations : public GameTest {};

TEST_F(ConfigMutations, NoStrangeConfigurationBreaksItsReaders) {
    DataConfig& config = *DataConfig::shareInstance();
    const std::string shipped = jsonOf(readConfigArchive("Config/BaseConfig.bin"));
    const int count = settingFromEnvironment("SOAK_CONFIG_MUTATIONS", 150);
    Mutator mutator(settingFromEnvironment("SOAK_FIRST_SEED", 1));
    for (int round = 0; round < count && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const VTJsonObject* root = VTJson::parseJson(mutator.anyway(shipped));
        if (root && root->isDictionary()) config.parseBaseConfig(root->dictionaryValue());
        readEverything(config);
        config.parseBaseConfig(VTJson::parseJson(shipped)->dictionaryValue());
        ReleasePool::drain();
    }
}

}  // namespace
}  // namespace plumvale
