/*
 * Runs DataConfig against small hand-written tables and files to pin down what it skips, caches
 * and falls back to. Apart from the star chest test, which asks the shared instance, each test
 * parses or writes its input first and then queries a fresh config whose package root is a
 * temporary folder. Writing order matters, because a level pack that was read once is not read
 * again.
 */
#include "app/config/DataConfig.h"

#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/archive/VTPlistHelper.h"
#include "core/json/VTJson.h"
#include "engine/system/Files.h"
#include "level/boosters/BoosterCfg.h"
#include "level/config/LevelCfg.h"
#include "level/config/SectionCfg.h"
#include "liveops/ABTestData.h"
#include "liveops/Reward.h"
#include "liveops/bonuses/StarChestCfg.h"
#include "platform/purchases/IAPProductCfg.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

VTDictionary* dictionary(std::string_view json) {
    return VTJson::parseJson(json)->dictionaryValue();
}

/// A configuration of its own, over a package that holds only what the test writes.
class Config : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        user()->getABTestData()->resetABTestLevel(ABTestLevel::A);
        Files::setPackageRoot(package_.path());
        // Level 11 falls in section 2, so its moves come from LevelsConfig_2.bin and its position
        // from LevelPositionCfg_2.json; 0 and 99 lie in no section.
        config_.parseSectionConfig(dictionary(R"({"a": {"SectionID": 1, "StartLevelID": 1, "EndLevelID": 10},
                                                  "b": {"SectionID": 2, "StartLevelID": 11, "EndLevelID": 20}})"));
    }

    void writePack(const std::string& name, std::string_view json) {
        // The empty write is there for the path it returns; the enciphered archive then replaces
        // the content.
        const std::string path = package_.write("Config/Levels/" + name, "");
        ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(json, path, kGameEncryptKey));
    }

    void writeDevelopmentLevel(const std::string& name, std::string_view json) {
        ASSERT_TRUE(
            VTPlistHelper::writeDictionaryToFile(dictionary(json), package_.write("ConfigDev/Level/" + name, "")));
    }

    TemporaryFolder package_;
    DataConfig config_;
};

TEST_F(Config, BadRowsAndSectionsOfTheWrongKindAreSkipped) {
    config_.parseBaseConfig(dictionary(R"({
        "IAP": [{"ID": 3, "Coins": 0, "Booster_2": 3}, {"ID": 0}, {"Name": "no id"}, 7, {"ID": 3}],
        "WelcomeBackReward": [{"Life": 2, "Booster_1": 0, "Nonsense": 5, "Coins": 100}],
        "VideoSpinReward": [], "StarChest": {"ID": 1}, "MissionCfg": [1]})"));

    // The two survivors both have ID 3: a zero ID, a missing ID and a bare number drop the row, a
    // repeated ID does not.
    ASSERT_EQ(config_.getAllIAPProductCfgArray().size(), 2u);
    const RewardList& goods = config_.getAllIAPProductCfgArray().front()->getRewards();
    // "Coins": 0 yields no reward, which leaves the booster alone.
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0]->getType(), RewardType::Booster2);

    const RewardList& welcome = config_.getWelcomeBackReward();
    ASSERT_EQ(welcome.size(), 2u);
    // Coins come first although the row names Life first, so the list does not follow the row's
    // text.
    EXPECT_EQ(welcome[0]->getType(), RewardType::Coins);
    EXPECT_EQ(welcome[1]->getType(), RewardType::Life);

    EXPECT_EQ(config_.getVideoSpinReward(1), nullptr);
    EXPECT_EQ(config_.getStarChestCfg(1), nullptr);
    EXPECT_EQ(config_.getMissionGroupCfg(1), nullptr);
}

TEST_F(Config, StarChestsNeverRunOut) {
    DataConfig* shipped = DataConfig::shareInstance();
    EXPECT_EQ(shipped->getStarChestCfg(9000)->getChestID(), 9000);
    EXPECT_GT(shipped->getStarChestCfg(9000)->getStars(), shipped->getStarChestCfg(1)->getStars());

    std::set<int> fallbacks;
    // Past the table the reward is drawn from two fallbacks. Were both equally likely, twenty
    // draws would miss one about once in 500,000 runs.
    for (int draw = 0; draw < 20; ++draw) fallbacks.insert(shipped->getStarChestRewardCfg(9000)->getRewardID());
    EXPECT_EQ(fallbacks, (std::set{-2, -1}));
}

TEST_F(Config, ALevelComesFromItsSectionsPackThenFromTheDevelopersFiles) {
    writePack("LevelsConfig_2.bin", R"({"11": {"MovesLimit": 21}, "12": {"MovesLimit": 22}})");
    EXPECT_EQ(config_.getLevelCfg(11)->getMovesLimit(), 21);
    // Compares pointers: a repeated request gives the same object, not an equal copy.
    EXPECT_EQ(config_.getLevelCfg(11), config_.getLevelCfg(11));
    EXPECT_EQ(config_.getLevelCfg(13), nullptr);

    // The pack is read once for all its levels.
    writePack("LevelsConfig_2.bin", "damaged");
    writeDevelopmentLevel("Level_13.plist", R"({"MovesLimit": 23})");
    writeDevelopmentLevel("Level_default.plist", R"({"MovesLimit": 9})");
    // 12 was never asked for before the pack was overwritten, so its 22 shows that the whole pack
    // was kept. 13 was null above and is now found in its own file; 14 and 99 have none and take
    // the default's 9.
    for (const auto& [id, moves] : {std::pair{12, 22}, {13, 23}, {14, 9}, {99, 9}}) {
        EXPECT_EQ(config_.getLevelCfg(id)->getMovesLimit(), moves);
        // The default file serves many levels, so the result must carry the requested ID.
        EXPECT_EQ(config_.getLevelCfg(id)->getLevelID(), id);
    }
    // Zero is no level, and even the default file does not stand in for it.
    EXPECT_EQ(config_.getLevelCfg(0), nullptr);
}

TEST_F(Config, ABuiltLevelLastsOnlyWhileSomethingHoldsIt) {
    writePack("LevelsConfig_2.bin", R"({"11": {"MovesLimit": 21}})");
    Retained<LevelCfg> held = config_.getLevelCfg(11);
    const Weak<LevelCfg> built = held.get();
    // Drops the pool's references, so that `held` alone keeps the level alive.
    ReleasePool::drain();
    EXPECT_EQ(config_.getLevelCfg(11), held.get());

    held = nullptr;
    ReleasePool::drain();
    EXPECT_EQ(built.get(), nullptr);
    EXPECT_EQ(config_.getLevelCfg(11)->getMovesLimit(), 21) << "built again from the deciphered pack";
}

TEST_F(Config, EachKindOfLevelHasItsOwnPack) {
    // Level 5 has a different move count in each pack, so the number read tells which pack
    // answered.
    writePack("LevelsConfig_1.bin", R"({"4": {"MovesLimit": 14}, "5": {"MovesLimit": 15}})");
    writePack("LevelPack_B.bin", R"({"5": {"MovesLimit": 25}})");
    writePack("ChallengeLevelsConfig_3.bin", R"({"ChallengeLevel_3_5": {"MovesLimit": 36}})");
    writePack("DreamlandLevelsConfig.bin", R"({"DreamlandLevel_5": {"MovesLimit": 45}})");

    EXPECT_EQ(config_.getLevelCfg(5)->getMovesLimit(), 15);
    EXPECT_EQ(config_.getChallengeLevelCfg(3, 5)->getMovesLimit(), 36);
    EXPECT_EQ(config_.getChallengeLevelCfg(3, 5)->getLevelType(), LevelType::Challenge);
    EXPECT_EQ(config_.getDreamlandLevelCfg(5)->getMovesLimit(), 45);
    EXPECT_EQ(config_.getDreamlandLevelCfg(5)->getLevelType(), LevelType::DreamLadder);

    // Switched after level 5 was already built for group A: the lookup must heed the current group
    // and not return the earlier 15.
    user()->getABTestData()->resetABTestLevel(ABTestLevel::B);
    EXPECT_EQ(config_.getLevelCfg(5)->getMovesLimit(), 25);
    // Group B's pack lacks level 4, so the section's own pack still supplies it.
    EXPECT_EQ(config_.getLevelCfg(4)->getMovesLimit(), 14);
}

TEST_F(Config, PositionsAreReadBySectionAndUnknownOnesAreTheOrigin) {
    package_.write("Config/LevelPositionCfg/LevelPositionCfg_2.json",
                   R"({"11": "{10,20.5}", "12": 7, "PrePortal": "{1,2}", "NextPortal": "{3,4}"})");
    package_.write("Config/Unlimited/TreasurePositionCfg.json", R"({"2": "{5,6}"})");
    EXPECT_EQ(config_.getNextPortalPosition(2), Vec2(3, 4));
    EXPECT_EQ(config_.getPrePortalPosition(2), Vec2(1, 2));
    EXPECT_EQ(config_.getLevelPosition(11), Vec2(10, 20.5));
    EXPECT_EQ(config_.getUnlimitedTreasurePosition(2), Vec2(5, 6));
    // 1 has no position file for its section, 12 holds a number instead of a "{x,y}" string, and
    // 99 has no section.
    for (const int unknown : {1, 12, 99}) EXPECT_EQ(config_.getLevelPosition(unknown), Vec2());
}

}  // namespace
}  // namespace plumvale
