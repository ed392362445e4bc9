/*
 * Checks how a player's holdings and progress stand up to passing time, killed sessions, failed
 * payments and rewards. The tests act on the shared user(), pass time with skip, move only the
 * wall clock with Clock::shiftWall, and start the game anew with relaunch. Whatever has to outlast
 * a relaunch is saved first through DataManager::saveUserData. EventCounter and the journal show
 * whether a change was announced, apart from whether it happened.
 */
#include <limits>

#include "app/config/DataConfig.h"
#include "app/user/ProfileData.h"
#include "core/events/EventNames.h"
#include "core/values/Counts.h"
#include "engine/system/Clock.h"
#include "level/Level.h"
#include "level/boosters/Booster.h"
#include "level/boosters/BoosterCfg.h"
#include "level/goals/LevelStar.h"
#include "liveops/Reward.h"
#include "liveops/bonuses/WinStreakData.h"
#include "merge/MergeData.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

class Player : public GameTest {
protected:
    // The refill runs before the count is read, so lives that fell due during the skip are
    // included. Passing 0 runs the refill without moving time.
    static int livesAfter(double seconds) {
        skip(seconds);
        user()->updateLifeRefillTime();
        return user()->getLifeCount();
    }

    // The mark of the level in play must be saved, because a relaunch goes by saved data: unsaved,
    // a kill would leave nothing to charge for.
    static void beginLevel() {
        user()->setPlayingLevel(LevelType::Main, user()->getCurrentLevelID());
        DataManager::saveUserData();
    }
};

// The second loss, 100 s after the first, does not restart the wait. Counted from the first loss,
// the reads fall at 1790, 1810, 3590 and 3610 s, on either side of the refills at 1800 and 3600.
// With five lives nothing is pending, hence kNoTime.
TEST_F(Player, LivesComeBackOneEveryHalfHour) {
    user()->costLife(1, false);
    skip(100);
    user()->costLife(1, false);
    EXPECT_EQ(livesAfter(1690), 3);
    EXPECT_EQ(livesAfter(20), 4);
    EXPECT_EQ(livesAfter(1780), 4);
    EXPECT_EQ(livesAfter(20), 5);
    EXPECT_EQ(user()->getLifeRefillTime(), kNoTime);
}

// Two missing lives mean two waits; the gift leaves one, of 1800 s. Two more gifts make 6, which a
// whole day neither raises nor trims. Spending one leaves 5, still full, so no wait starts.
TEST_F(Player, AGiftedLifeShortensTheWaitAndMayPassTheMaximum) {
    user()->costLife(2, false);
    user()->addLife(1, false);
    EXPECT_EQ(user()->getLifeRefillTime(), deviceNow() + 1800);
    user()->addLife(2, false);
    EXPECT_EQ(livesAfter(kSecondsPerDay), 6);
    user()->costLife(1, false);
    EXPECT_EQ(user()->getLifeRefillTime(), kNoTime);
}

TEST_F(Player, SettingTheClockBackNeitherLengthensAWaitNorEndsUnlimitedLives) {
    user()->costLife(2, false);
    Clock::shiftWall(-kSecondsPerDay);
    EXPECT_EQ(livesAfter(0), 3);
    // Both missing lives need 2 x 1800 = 3600 s of elapsed time, whatever the wall clock says; the
    // extra second steps past the second refill.
    EXPECT_EQ(livesAfter(3601), 5);

    user()->costLife(1, false);
    user()->addUnlimitedLife(30, false);
    user()->addUnlimitedLife(60, false);
    // A life was just spent, yet the count reads 5 while unlimited time runs. The two grants add
    // up to 90 minutes; neither replaces the other.
    EXPECT_EQ(user()->getLifeCount(), 5);
    Clock::shiftWall(-kSecondsPerDay);
    EXPECT_EQ(user()->getUnlimitedLifeRemainSeconds(), 90 * 60);
    skip(90 * 60);
    EXPECT_FALSE(user()->isUnlimitedLife());
}

TEST_F(Player, AKillDuringALevelCostsALifeAsOfTheLevelsStart) {
    reachLevel(60);
    user()->getWinStreakData()->levelCompleted();
    ASSERT_EQ(user()->getWinStreakData()->getWins(), 1);
    beginLevel();
    const double begun = deviceNow();

    // The loss is found 600 s after the level began but dated to its start, so 1200 s of the wait
    // remain, not 1800. The streak's one win goes too.
    relaunch(600);
    EXPECT_EQ(user()->getLifeCount(), 4);
    EXPECT_NEAR(user()->getLifeRefillTime(), begun + 1800, 1);
    EXPECT_EQ(user()->getWinStreakData()->getWins(), 0);

    // That launch saved what it charged: the next one charges nothing again, and the life comes back on time.
    relaunch(60);
    EXPECT_EQ(user()->getLifeCount(), 4);
    EXPECT_NEAR(user()->getLifeRefillTime(), begun + 1800, 1);
    // This brings the time since the level began to 600 + 60 + 1800 = 2460 s, past the refill at
    // 1800.
    relaunch(1800);
    user()->updateLifeRefillTime();
    EXPECT_EQ(user()->getLifeCount(), 5);
}

TEST_F(Player, AKillCostsNothingWithUnlimitedLivesOrAfterTheLevelHasEnded) {
    beginLevel();
    user()->clearPlayingLevel();
    // beginLevel already saved the mark, so its removal must be saved as well, or the relaunch
    // would load it and charge a life.
    DataManager::saveUserData();
    relaunch(60);
    EXPECT_EQ(user()->getLifeCount(), 5);

    user()->addUnlimitedLife(30, false);
    beginLevel();
    relaunch(60);
    EXPECT_EQ(user()->getLifeCount(), 5);
}

TEST_F(Player, WhatCannotBePaidChangesNothing) {
    user()->addCoins(99, TACoinBonus::None, false);
    user()->costLife(5, false);
    // Created after the setup, so they count only what the attempts below announce.
    const EventCounter coins(kCustomEvent_UpdatedCoinsCount), lives(kCustomEvent_UpdatedLifeCount);
    EXPECT_FALSE(user()->costCoins(100, TACoinConsume::PlayOn, true));
    EXPECT_FALSE(user()->costLife(1, true));
    EXPECT_FALSE(user()->costBooster(BoosterType::Swap, 1, true));
    EXPECT_EQ(coins.count + lives.count, 0);

    EXPECT_TRUE(user()->costCoins(99, TACoinConsume::PlayOn, true));
    EXPECT_EQ(coins.count, 1);
    // A single entry for the whole test: neither the silent addCoins nor the refused charge wrote
    // one.
    EXPECT_EQ(journal("coinsChanged"), std::vector<std::string>{"coinsChanged true 4 0 99 99"});
}

TEST_F(Player, CoinsStopAtTheMostThereAre) {
    user()->addCoins(std::numeric_limits<int>::max(), TACoinBonus::None, false);
    // The count already stands at its limit, so one more coin must neither raise it nor wrap it
    // round.
    user()->addCoins(1, TACoinBonus::None, false);
    EXPECT_EQ(user()->getCoinCount(), kMostCount);
}

TEST_F(Player, EachRewardReachesItsHolding) {
    using enum RewardType;
    const auto booster = [](BoosterType type) { return user()->getBoosterWithType(type); };
    // Timed holdings are read in whole minutes, so each case can expect the same gain of 5 x 3 =
    // 15. The division rounds down: 899 s left would read as 14.
    const std::pair<RewardType, std::function<int()>> cases[] = {
        {Coins, [] { return user()->getCoinCount(); }},
        {Life, [] { return user()->getLifeCount(); }},
        {UnlimitedLives, [] { return user()->getUnlimitedLifeRemainSeconds() / 60; }},
        {Booster1, [&] { return booster(BoosterType::StripesAndBomb)->getCount(); }},
        {Booster6, [&] { return booster(BoosterType::Swap)->getCount(); }},
        {ThreeMoves, [&] { return booster(BoosterType::StartMoves)->getCount(); }},
        {UnlimitedBooster2, [&] { return booster(BoosterType::Rainbow)->getUnlimitedRemainSeconds() / 60; }},
        {MergeEnergy, [] { return user()->getMergeData()->getEnergyData()->getDispalyNum(); }},
        {MergeCash, [] { return user()->getMergeData()->getCashData()->getDispalyNum(); }},
    };
    for (const auto& [type, holding] : cases) {
        const int before = holding();
        user()->addReward(Reward::create(type, 5), 3, false);
        EXPECT_EQ(holding(), before + 15) << static_cast<int>(type);
    }
    user()->addReward(Reward::create(HarvestFrame, 1), false);
    EXPECT_FALSE(user()->getProfileData()->isFrameLocked(1002));
    EXPECT_TRUE(journal("coinsChanged").empty());
}

// The coins are owned at once but not announced, and the energy display keeps its old number until
// finishDisplayRewardTemp is given that same reward.
TEST_F(Player, ADeferredRewardLeavesTheCountersAloneUntilItHasFlown) {
    const EventCounter coins(kCustomEvent_UpdatedCoinsCount);
    MergeEnergyData* energy = user()->getMergeData()->getEnergyData();
    const int shown = energy->getDispalyNum();
    const RewardList rewards = {Reward::create(RewardType::Coins, 50), Reward::create(RewardType::MergeEnergy, 20)};
    user()->claimRewards(rewards, TACoinBonus::StarChest, true);

    EXPECT_EQ(user()->getCoinCount(), 50);
    EXPECT_EQ(coins.count, 0);
    EXPECT_EQ(journal("coinsChanged"), std::vector<std::string>{"coinsChanged false 0 4 50 0"});
    EXPECT_EQ(energy->getDispalyNum(), shown);
    energy->finishDisplayRewardTemp(rewards[1]);
    EXPECT_EQ(energy->getDispalyNum(), shown + 20);
}

TEST_F(Player, ABoosterUnlocksOnceWhenItsLevelIsReached) {
    reachLevel(DataConfig::shareInstance()->getBoosterCfg(BoosterType::Hammer)->getUnlockLevelID() - 1);
    EXPECT_TRUE(user()->isBoosterLocked(BoosterType::Hammer));
    user()->unlockNextLevel();
    EXPECT_EQ(user()->getUnlockBoosterType(), BoosterType::Hammer);
    user()->unlockNextLevel();
    // The second unlock goes past the hammer's level, so a grant repeated there would push the
    // count above 3.
    EXPECT_EQ(user()->getBoosterWithType(BoosterType::Hammer)->getCount(), 3);
}

TEST_F(Player, ProgressStopsAtTheLastLevel) {
    reachLevel(kMaxLevelID);
    user()->addLevelTryTime(kMaxLevelID);
    // Level 1 is not the current level, so this try is not counted.
    user()->addLevelTryTime(1);
    EXPECT_EQ(user()->getCurrentLevelTryTime(), 1);
    EXPECT_FALSE(user()->isPassedAllLevels());

    user()->getCurrentLevel()->getLevelStar()->setStar(1);
    // Reaching the last level is not passing it: that takes the star set above. Afterwards there
    // is no level to unlock, and further tries are not counted.
    user()->unlockNextLevel();
    user()->addLevelTryTime(kMaxLevelID);
    EXPECT_TRUE(user()->isPassedAllLevels());
    EXPECT_EQ(user()->getUnlockLevel(), nullptr);
    EXPECT_EQ(user()->getCurrentLevelTryTime(), 0);
}

TEST_F(Player, IsWelcomedBackAfterAWeekOfServerTime) {
    reachLevel(31);
    fetchServerTime();
    user()->didLaunched();
    skip(kSecondsPerHour);
    user()->didLaunched();

    Clock::shiftWall(30 * kSecondsPerDay);
    EXPECT_FALSE(user()->checkWelcomeBackReward());
    // The week counts from the first launch of that day.
    skip(7 * kSecondsPerDay - kSecondsPerHour + 1);
    // Now 7 days and 1 s after the first launch but an hour less after the second, so the second
    // did not restart the week. The 30-day wall shift counted for nothing.
    EXPECT_TRUE(user()->checkWelcomeBackReward());
    user()->didLaunched();
    EXPECT_FALSE(user()->checkWelcomeBackReward());
}

}  // namespace
}  // namespace plumvale
