/*
 * Runs the town on a small configuration and checks how it is read, how building steps are paid
 * for, how the town's level rises, and what outlasts a save and a restart. The fixture feeds three
 * sections of one JSON text to DataConfig, and the tests then act through the current town and
 * merge data. Cash and tools sit in the merge data, so a test earns there first, upgrades a
 * building next and then looks at both sides. A relaunch() needs a save before it.
 */
#include "app/config/DataConfig.h"
#include "core/json/VTJson.h"
#include "merge/MergeData.h"
#include "support/GameTest.h"
#include "town/TownConfig.h"
#include "town/TownData.h"
#include "ui-lib/values/VTResValues.h"

namespace plumvale {
namespace {

// In Items, 1001_3 yields one item of level 3, 1002_2_4 yields four of level 2 and the lone 7
// yields none: the 1 + 4 of the XP test. Each entry of levels holds the XP for leaving that level,
// so two entries make 3 the highest.
constexpr char kConfig[] = R"({
  "levels": [{"TownLevel": 1, "XP": 100, "Coins": 30, "Items": "1001_3|1002_2_4|7"}, {"TownLevel": 2, "XP": 15}],
  "buildings": {
    "1": {"UnlockLevel": 1, "MaxLevel": 3, "Levels": {
      "1": [{"Step": 1, "Cash": 500, "Tool_2": 1, "XP": 40}, {"Step": 2, "Cash": 10, "Items": "501_4"}],
      "2": [{"Step": 1, "Cash": 1000, "Items": "1001_1|501_4"}]}},
    "2": {"UnlockLevel": 2, "MaxLevel": 2, "Levels": {"1": [{"Step": 1, "Cash": 600}]}}
  },
  "map": {"1": {"1": {"Pos": "120.7,-35", "BuildPos": "0,100", "Upgrade": "2|5", "Polygon": "0,0|9|10,20"}},
          "7": {"1": {"Pos": "1,1"}}}
})";

/// A town of two buildings, beside the shipped merge game.
class Town : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const VTDictionary* sections = VTJson::parseJson(kConfig)->dictionaryValue();
        DataConfig::shareInstance()->parseTownLevelCfg(sections->get<VTArray>("levels"));
        DataConfig::shareInstance()->parseTownBuildingCfg(sections->get<VTDictionary>("buildings"));
        DataConfig::shareInstance()->parseTownBuildingResCfg(sections->get<VTDictionary>("map"));
    }

    static TownData* town() { return DataManager::currentTownData(); }
    static TownBuildingData* building(int id) { return town()->getBuildingData(id); }
    static MergeData* merge() { return DataManager::currentMergeData(); }
    static void earn(int cash) { merge()->getCashData()->reward(cash, false); }

    // Pays both steps of building 1's first level, 510 cash and one tool 102, which brings it to
    // level 2 and the town to 40 XP. A failed ASSERT_TRUE leaves only this function, and the
    // calling test runs on.
    static void finishFirstLevel() {
        earn(510);
        merge()->getInventoryData()->addTools(102, 1);
        ASSERT_TRUE(building(1)->upgradeBuilding() && building(1)->upgradeBuilding());
    }
};

TEST_F(Town, PlacementsAreReadInDesignUnits) {
    const TownBuildingLevelCfg* level = building(1)->getBuildingLevelCfg();
    const auto inPoints = [](float x, float y) { return VTResVec2::createVec2Value(x, y, kResolution1620x2880); };
    // BuildPos is an offset from Pos, which is cut to whole units: 120.7,-35 and 0,100 give
    // 120,65.
    EXPECT_TRUE(near(level->getBuildPosition(), inPoints(120, 65)));
    EXPECT_EQ(level->getBuildAnimationType(), 2);
    EXPECT_TRUE(near(level->getBuildAnimationPosition(), inPoints(120, -35)));
    // The 9 has no second coordinate and is skipped.
    ASSERT_EQ(level->getPolygonPoints().size(), 2u);
    EXPECT_TRUE(near(level->getPolygonPoints()[1], inPoints(10, 20)));
    EXPECT_EQ(building(2)->getBuildingLevelCfg()->getPosition(), Vec2());
}

TEST_F(Town, AStepIsPaidWhollyOrNotAtAll) {
    earn(250);
    EXPECT_EQ(building(1)->getUpgradeProgress(), 49);
    earn(260);
    // The cash is more than enough now, but without the tool progress stops short of 100 and
    // nothing is taken.
    EXPECT_EQ(building(1)->getUpgradeProgress(), 99);
    EXPECT_FALSE(building(1)->upgradeBuilding());
    EXPECT_EQ(merge()->getCashData()->getNumReal(), 510);

    merge()->getInventoryData()->addTools(102, 1);
    EXPECT_EQ(building(1)->getUpgradeProgress(), 100);
    EXPECT_FALSE(building(1)->isMajorUpgrade());
    ASSERT_TRUE(building(1)->upgradeBuilding());
    EXPECT_EQ(merge()->getInventoryData()->getToolCount(102), 0);
    EXPECT_FLOAT_EQ(town()->getTownLevel()->getLevelProgress(), 40);

    DataManager::saveExtraUserData();
    relaunch();
    EXPECT_TRUE(building(1)->isMajorUpgrade());
    // Read before the upgrade, which moves the building on to level 2 and its other rewards.
    const RewardList rewards = building(1)->getUpgradeRewards();
    ASSERT_TRUE(building(1)->upgradeBuilding());
    EXPECT_EQ(building(1)->getBuildingLevel(), 2);
    EXPECT_EQ(merge()->getCashData()->getNumReal(), 0);
    merge()->getTempInventoryData()->clearTempReward(rewards.at(0));
    EXPECT_EQ(merge()->getItemCount(501, 4), 1) << "the reward that the dialog flies in is the one that waits";
}

TEST_F(Town, RisesOneLevelAtATimeAndCarriesSpareXP) {
    TownLevel* level = town()->getTownLevel();
    const int coins = user()->getCoinCount();
    level->addXP(120);
    EXPECT_TRUE(building(2)->isLocked());
    level->levelUp();
    EXPECT_FALSE(building(2)->isLocked());
    EXPECT_EQ(user()->getCoinCount(), coins + 30);
    merge()->getTempInventoryData()->clearTempRewards();
    EXPECT_EQ(merge()->getTempInventoryData()->getItemCount(), 1 + 4);

    // Of the 20 XP left, this call spends 15, and the next one finds no further level.
    level->levelUp();
    level->levelUp();
    EXPECT_EQ(level->getLevel(), 3) << "the last";
    EXPECT_EQ(level->getXP(), 5);
    EXPECT_EQ(level->getTotalXP(), 120);
}

TEST_F(Town, AChangeOutlastsAFailedWrite) {
    finishFirstLevel();
    {
        const UnwritableFile fullDisk(FileConfig::getDataFilePath(FileConfig::kDataFileName_Town));
        EXPECT_FALSE(town()->save());
    }
    // The relaunch reads what this call writes, so the failed attempt must not make the town count
    // as saved.
    EXPECT_TRUE(town()->save());
    relaunch();
    EXPECT_EQ(building(1)->getBuildingLevel(), 2);
    EXPECT_EQ(town()->getTownLevel()->getXP(), 40);
}

TEST_F(Town, SuggestsTheNewestBuildingThatCanBeWorkedOn) {
    const auto suggested = [] { return town()->getCurrentBuildingData()->getBuildingID(); };
    EXPECT_EQ(suggested(), 18);
    EXPECT_FALSE(town()->canUpgradeBuilding());
    // The answer changes from 18, which kConfig does not list, to 1 only after
    // canUpgradeBuilding() has run.
    EXPECT_EQ(suggested(), 1);
    reachTownLevel(2);
    EXPECT_EQ(suggested(), 2);
    earn(500);
    merge()->getInventoryData()->addTools(102, 1);
    // Building 1's step can be paid, but not the 600 of building 2. With 100 more both can, and
    // the newer wins.
    EXPECT_EQ(suggested(), 1);
    earn(100);
    EXPECT_EQ(suggested(), 2);
}

TEST_F(Town, StartUpHandsOutWhatMergesIntoAnOwedProducer) {
    finishFirstLevel();
    MergeTempInventoryData* pile = merge()->getTempInventoryData();
    pile->clearTempRewards();
    // Two equal items merge into one of the next level, so the owed level 4 is worth eight of
    // level 1. Holding one of level 3 leaves four to give, as 2, 1, 1; holding one of level 1
    // leaves seven, as 3, 2, 1. The second sync must add nothing to the first.
    const auto heldAfterSync = [pile](std::vector<ItemLevel> levels) {
        pile->removeItems(501);
        for (const ItemLevel level : levels) pile->addItem(501, level, 1);
        town()->checkMergeDataSync();
        town()->checkMergeDataSync();
        levels.clear();
        for (const MergeItemData* item : pile->getItemDatas()) levels.push_back(item->getItemLevel());
        return levels;
    };
    EXPECT_EQ(heldAfterSync({4}), std::vector{4});
    EXPECT_EQ(heldAfterSync({3, 3}), (std::vector{3, 3}));
    EXPECT_EQ(heldAfterSync({3}), (std::vector{3, 2, 1, 1}));
    EXPECT_EQ(heldAfterSync({1}), (std::vector{1, 3, 2, 1}));
    EXPECT_FALSE(merge()->isCoderNeed()) << "it saves";
}

}  // namespace
}  // namespace plumvale
