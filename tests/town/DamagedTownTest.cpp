#include <gtest/gtest.h>

#include <optional>

#include "app/save/FileConfig.h"
#include "merge/MergeData.h"
#include "support/DamagedSave.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "town/TownData.h"

namespace plumvale {
namespace {

/// A town of the shipped package at level 10, with 61 XP, and its bakery at level 2, step 2.
class DamagedTown : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        reachTownLevel(10);
        town()->getTownLevel()->addXP(40);
        DataManager::currentMergeData()->getCashData()->reward(1000, false);
        for (int step = 0; step < 3; ++step) ASSERT_TRUE(town()->getBuildingData(1)->upgradeBuilding());
        saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_Town});
    }

    static TownData* town() { return DataManager::currentTownData(); }

    std::optional<SavedFiles> saved_;
};

/// What the shipped town's level 10 asks, 150, short by one, and the most that one step of work pays, 510: the XP
/// that play can bring a town at level 10 to before it levels up.
constexpr int kMostXPAtLevel10 = 659;
/// What the shipped town's last level, 39, asks.
constexpr int kLastLevelXP = 1715;

TEST_F(DamagedTown, AValueOutsideItsDomainTakesTheBackupOrIsTakenIntoIt) {
    constexpr char kLevel[] = R"("VTVK":\{"1":10)";
    constexpr char kXP[] = R"("2":61)";
    constexpr char kBuildingID[] = R"("VTVK":\{"1":1,)";
    constexpr char kBuildingLevel[] = R"("2":2,"3")";
    constexpr char kBuildingStep[] = R"("3":2\})";
    struct Case {
        const char* pattern;
        const char* damaged;
        Backup backup;
        std::string said;
        int level = 10;
        int xp = 61;
        int bakeryLevel = 2;
        int bakeryStep = 2;
    };
    const std::string restored = "restored from its backup";
    const std::string kept = "kept what it could read";
    const Case cases[] = {
        // 9.2e18 XP paid every level of the town in one claim after another.
        {kXP, R"("2":9.2e18)", Backup::Whole, restored},
        {kXP, R"("2":-5)", Backup::DamagedToo, kept, 10, 0},
        // Without a whole backup no more XP is read than the town's level can hold: 999999999 paid thirty level-ups.
        {kXP, R"("2":9.2e18)", Backup::DamagedToo, kept, 10, kMostXPAtLevel10},
        {kXP, R"("2":999999999)", Backup::DamagedToo, kept, 10, kMostXPAtLevel10},
        {kXP, R"("2":660)", Backup::DamagedToo, kept, 10, kMostXPAtLevel10},
        {kXP, R"("2":null)", Backup::Whole, restored},
        {kLevel, R"("VTVK":{"1":-3)", Backup::Whole, restored},
        {kLevel, R"("VTVK":{"1":null)", Backup::Whole, restored},
        // Beyond the last level it reads as far as the town's XP in all has paid for, not as the last, which gave every
        // feature of the town: 61 XP paid up to level 4.
        {kLevel, R"("VTVK":{"1":41)", Backup::DamagedToo, kept, 4},
        // A building's level or step that it does not have showed a missing picture.
        {kBuildingLevel, R"("2":0,"3")", Backup::Whole, restored},
        {kBuildingLevel, R"("2":-5,"3")", Backup::DamagedToo, kept, 10, 61, 1},
        // Past its last level it reads as far as the town's 61 XP in all can have paid for: level 3, 49 XP.
        {kBuildingLevel, R"("2":99,"3")", Backup::DamagedToo, kept, 10, 61, 3, 1},
        {kBuildingStep, R"("3":9})", Backup::DamagedToo, kept, 10, 61, 2, 3},
        {kBuildingID, R"("VTVK":{"1":77,)", Backup::DamagedToo, kept, 10, 61, 1, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damaged);
        saved_->restore();
        const LogCapture log;
        relaunchWithDamagedSave("towndata", row.pattern, row.damaged, row.backup);
        const TownLevel& level = *town()->getTownLevel();
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("Data/towndata.bin is damaged"), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(row.said), std::string::npos) << log.errors[0];
        EXPECT_EQ(level.getLevel(), row.level);
        EXPECT_EQ(level.getXP(), row.xp);
        EXPECT_EQ(town()->getBuildingData(1)->getBuildingLevel(), row.bakeryLevel);
        EXPECT_EQ(town()->getBuildingData(1)->getBuildingStep(), row.bakeryStep);
    }
}

// The other side of the bound: as much XP as play can bring the town to reads whole, and pays the level-ups that it
// covers, 10 to 13.
TEST_F(DamagedTown, AsMuchXPAsItsLevelCanHoldIsWholeAndPaysItsLevelUps) {
    const LogCapture log;
    relaunchWithDamagedSave("towndata", R"("2":61)", "\"2\":" + std::to_string(kMostXPAtLevel10), Backup::DamagedToo);
    TownLevel& level = *town()->getTownLevel();
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
    EXPECT_EQ(level.getXP(), kMostXPAtLevel10);
    while (level.levelUp()) {
    }
    EXPECT_EQ(level.getLevel(), 13);
}

// All the town's 61 XP came from work on its buildings: a bakery at level 3, whose work paid 49 XP, reads whole, and
// one a step further, which the town's XP does not cover, reads as far as that goes.
TEST_F(DamagedTown, ABuildingIsHeldToWhatTheTownsXPHasPaidFor) {
    struct Case {
        const char* damaged;
        bool isWhole;
    };
    const Case cases[] = {
        {R"("2":3,"3":1})", true},
        {R"("2":3,"3":2})", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damaged);
        saved_->restore();
        const LogCapture log;
        relaunchWithDamagedSave("towndata", R"("2":2,"3":2\})", row.damaged, Backup::DamagedToo);
        const TownBuildingData& bakery = *town()->getBuildingData(1);
        EXPECT_EQ(bakery.getBuildingLevel(), 3);
        EXPECT_EQ(bakery.getBuildingStep(), 1);
        EXPECT_EQ(log.errors.empty(), row.isWhole) << (log.errors.empty() ? "" : log.errors[0]);
    }
}

TEST_F(DamagedTown, XPPastWhatTheTownCanUseIsNotSavedToDamageTheNextLaunch) {
    reachTownLevel(40);
    town()->getTownLevel()->addXP(1'000'000);
    EXPECT_EQ(town()->getTownLevel()->getXP(), kLastLevelXP);
    const LogCapture log;
    settleSaves();
    relaunch();
    EXPECT_EQ(town()->getTownLevel()->getXP(), kLastLevelXP);
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
}

}  // namespace
}  // namespace plumvale
