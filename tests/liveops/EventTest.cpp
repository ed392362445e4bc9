/*
 * Plays timed events against a simulated user, clock, shop and configuration, and checks what they
 * pay and when they open or end. A test typically configures an event, reaches the level it asks
 * for and runs its check, and only then earns progress and claims. Time moves in two ways: skip()
 * stands for time that passes, and Clock::shiftWall() for a clock that is set. Calls to restart()
 * and relaunch() between claims show that a payment is remembered.
 */
#include "liveops/LiveOpsTest.h"
#include "support/ClockOffsets.h"

namespace plumvale {
namespace {

// The accessors ask user() anew on every call, so a test holds no pointer to event data across
// restart() or relaunch().
class Events : public LiveOpsTest {
protected:
    VaridAridData* crownRush() { return user()->getVaridAridData(); }
    SubmarineData* submarine() { return user()->getSubmarineData(); }
    TreasureSeasonData* season() { return user()->getTreasureSeasonData(); }
    StarChallengeData* challenge() { return user()->getStarChallengeData(); }

    // Levels 1 to 3 cost two medals each, so four medals buy two levels. Level 2 has only a golden
    // reward and level 3 only a free one, which tells the two tracks apart. The configuration and
    // the level must be in place before checkNew() looks for a season to open.
    void openSeason() {
        configure(R"({"TreasureSeasonCfg": {"5": [
            {"ID": 0, "FreeReward": "1_1", "ProReward": "1_1000"}, {"ID": 1, "Medals": 2, "FreeReward": "1_10"},
            {"ID": 2, "Medals": 2, "ProReward": "20_2"}, {"ID": 3, "Medals": 2, "FreeReward": "1_100"}]}})");
        reachLevel(41);
        season()->checkNew();
    }

    // The challenge must be open before stars are collected, and didAddStars() follows once they
    // are in. With 15 stars, stages 1 and 2 are reached and stage 3, at 30, is not.
    void openChallengeWithStars(int stars) {
        configure(R"({"StarChallengeCfg_1": [{"Stage": 1, "Stars": 5, "Coins": 10},
            {"Stage": 2, "Stars": 15, "Coins": 20}, {"Stage": 3, "Stars": 30, "Coins": 40}]})");
        reachLevel(91);
        challenge()->checkActive();
        challenge()->collectStars(stars);
        challenge()->didAddStars();
    }
};

TEST_F(Events, TheCrownRushPaysReachedStepsOnceAndOffersTheRestAtTheEnd) {
    configure(R"({"VaridAridCfg": {"2": [{"ID": 0, "Coins": 7}, {"ID": 1, "Life": 1, "Coins": 5}]}})");
    winLevels(25);
    crownRush()->claimedReward(0);
    relaunch();
    // Step 0 was paid before the relaunch, and the other numbers name no step that can be claimed
    // now, so the balance stays at the 7 coins of the first claim.
    for (const int step : {0, 3, -1, 8}) crownRush()->claimedReward(step);
    EXPECT_EQ(coins(), 7);
    EXPECT_FALSE(crownRush()->checkFinished());

    skip(7 * kDay + 1);
    winLevels(5);
    EXPECT_TRUE(crownRush()->checkFinished());
    // Step 1 brings 5 of the 305 coins and the one life; the other 300 come from step 2, which
    // this configuration does not list.
    EXPECT_EQ(describe(crownRush()->getUnclimedRewards()), "1_305 20_1");
    crownRush()->claimedReward(1);
    crownRush()->claimedReward(2);
    EXPECT_TRUE(crownRush()->isFinished());
}

TEST_F(Events, AClockSetBackRestartsTheCrownRushButDoesNotReviveIt) {
    crownRush();
    Clock::shiftWall(-3 * kDay);
    // Counted plainly from the old end, ten days would remain. The event restarts with its full
    // seven instead, so a clock set back cannot lengthen it.
    EXPECT_EQ(crownRush()->getRemainSeconds(), 7 * kDay);
    skip(8 * kDay);
    EXPECT_FALSE(crownRush()->isEnable());
    restart();
    // The clock now stands well before the event's end, yet it stays off even after a restart:
    // being over is remembered, not worked out from the time alone.
    Clock::shiftWall(-30 * kDay);
    EXPECT_FALSE(crownRush()->isEnable());
}

TEST_F(Events, TheSubmarinePaysTwentyStagesADay) {
    reachLevel(31);
    submarine()->checkActive();
    for (int stage = 1; stage <= 20; ++stage) {
        EXPECT_TRUE(submarine()->isActive());
        EXPECT_EQ(submarine()->onVideoAdDidCompleted()->getCount(), submarine()->getCoins(stage));
    }
    restart();
    submarine()->checkActive();
    EXPECT_FALSE(submarine()->isActive());
    EXPECT_EQ(submarine()->onVideoAdDidCompleted(), nullptr);
    EXPECT_EQ(coins(), submarine()->getTotalCoins());

    // Half a day is enough for a new round because stages go by the calendar day, not by 24 hours
    // since the last payment.
    skip(12 * kHour);
    submarine()->checkActive();
    EXPECT_EQ(submarine()->getCurrentStage(), 0);
}

TEST_F(Events, TheSubmarinePaysEachDayOfTheDevicesClockOnceHoweverFarItIsFromTheServers) {
    // Each day is finished just after the device's midnight, when a fast device's is still the day before on the
    // server's clock, and a slow one's already the day after.
    reachLevel(31);
    fetchServerTime();
    const auto finishADay = [this] {
        // Lands ten minutes past the next midnight. From noon, with 43200 seconds gone, that is
        // 86400 - 43200 + 600 = 43800 seconds.
        skip(kDay - secondsIntoDay(deviceNow()) + 10 * 60);
        submarine()->checkActive();
        // A failed ASSERT leaves only this lambda, so the test itself goes on with its next line.
        ASSERT_EQ(submarine()->getCurrentStage(), 0);
        for (int stage = 1; stage <= submarine()->getMaxStage(); ++stage) submarine()->onVideoAdDidCompleted();
    };
    for (const auto& [name, fast] : kClockOffsets) {
        SCOPED_TRACE(name);
        // At noon, so that the clock's move lands on the same day.
        skip((kDay + kDay / 2 - secondsIntoDay(deviceNow())) % kDay);
        Clock::shiftWall(fast);
        const int before = coins();
        finishADay();
        restart();
        submarine()->checkActive();
        // One minute before midnight is still the finished day, so the stages must stay used up.
        skip(kDay - secondsIntoDay(deviceNow()) - 60);
        submarine()->checkActive();
        EXPECT_FALSE(submarine()->isActive());
        EXPECT_EQ(submarine()->getCurrentStage(), submarine()->getMaxStage());
        EXPECT_EQ(coins() - before, submarine()->getTotalCoins());
        // Set back by days, however far it stands from the server's, the finished day brings no other.
        Clock::shiftWall(-3 * kDay);
        submarine()->checkActive();
        EXPECT_FALSE(submarine()->isActive()) << "set back three days";
        Clock::shiftWall(3 * kDay);
        finishADay();
        EXPECT_EQ(coins() - before, 2 * submarine()->getTotalCoins());
        // Undoes this round's offset, so that the offsets do not add up from one round to the
        // next.
        Clock::shiftWall(-fast);
    }

    // The last day lies years ahead of the true date, where only a clock that ran ahead and came back leaves one: the
    // next is not kept waiting for it.
    submarine()->checkActive();
    EXPECT_TRUE(submarine()->isActive());
    EXPECT_EQ(submarine()->getCurrentStage(), 0);
}

TEST_F(Events, TheSubmarinesCoolDownFollowsRemoteConfiguration) {
    submarine()->onVideoAdDidCompleted();
    skip(20);
    // 20 seconds gone and 100 left make a cool-down of 120 until the remote value arrives.
    EXPECT_EQ(submarine()->getVideoRemainSeconds(), 100);
    fetchRemoteConfig(R"({"video_ads_submarine_cd": 50})");
    // The new length counts from the same video, 50 - 20 = 30, and does not start the wait again.
    EXPECT_NEAR(submarine()->getVideoRemainSeconds(), 30, 1);
    // With the clock an hour before the video, the wait is held to one full cool-down of 50
    // seconds and does not grow by the hour.
    Clock::shiftWall(-kHour);
    EXPECT_EQ(submarine()->getVideoRemainSeconds(), 50);
}

TEST_F(Events, SeasonMedalsBuyLevelsWhoseRewardsPayOnce) {
    EXPECT_EQ(savedForm(*season()), "{}");
    openSeason();
    winLevels(4);
    EXPECT_TRUE(season()->shouldAutoPopLevelUp());
    EXPECT_FALSE(season()->checkClaimReward(1, false));
    EXPECT_TRUE(season()->onLevelUp());
    EXPECT_FALSE(season()->shouldAutoPopLevelUp()) << "the next level has nothing free";
    EXPECT_TRUE(season()->onLevelUp());
    // Four wins paid for two levels at two medals each, so nothing is left for a third.
    EXPECT_FALSE(season()->onLevelUp());

    season()->claimReward(1, false);
    // Free and golden claims are saved apart, one character to a level: the 1 in "010" is level
    // 1's free reward.
    EXPECT_NE(savedForm(*season()).find(R"("10":"010","11":"000")"), std::string::npos);
    relaunch();
    season()->claimReward(1, false);
    season()->claimReward(0, true);
    EXPECT_EQ(coins(), 10);

    buy(IAPProductID::GoldenTicket);
    // Read after the purchase, so that the difference holds level 0's golden reward alone.
    const int before = coins();
    season()->claimReward(0, true);
    EXPECT_EQ(coins(), before + 1000);
}

TEST_F(Events, ASeasonThatOwesBlocksTheNextWhichAlsoWaitsForDaysAndLevels) {
    openSeason();
    season()->didPurchaseSuccess();
    winLevels(5);
    skip(28 * kDay);
    reachLevel(92);
    season()->checkNew();
    EXPECT_TRUE(season()->checkFinished());
    // Levels count as reached by their medals though onLevelUp() was not called. Levels 0 to 2 owe
    // four rewards, whose coins are summed: 1 + 1000 + 10 = 1011. Level 3's 100 is not among them.
    EXPECT_EQ(season()->getUnclimedRewardCount(), 4);
    EXPECT_EQ(describe(season()->getUnclimedRewards()), "1_1011 20_2");

    season()->setFinished();
    season()->checkNew();
    EXPECT_EQ(season()->getSeasonOpenIndex(), 2);
    EXPECT_FALSE(season()->isBuyGoldenTicket());

    // Takes the second season's free reward, since a season that still owes would hold back the
    // third. The 28 days have then passed for both checks below, and the level alone decides
    // between 142 and 143.
    season()->claimReward(0, false);
    skip(28 * kDay);
    reachLevel(142);
    season()->checkNew();
    EXPECT_FALSE(season()->isActive());
    reachLevel(143);
    season()->checkNew();
    EXPECT_TRUE(season()->isActive());
}

TEST_F(Events, AGoldenTicketDeliveredAfterTheSeasonsClaimOwesItsGoldenCardsAlone) {
    openSeason();
    // Enough medals for level 2, of which one level is spent.
    winLevels(4);
    season()->onLevelUp();
    skip(21 * kDay);
    ASSERT_TRUE(season()->checkFinished());
    EXPECT_EQ(describe(season()->getUnclimedRewards()), "1_11");
    // As the hub's claim of the leftovers does.
    const auto claimLeftovers = [this] {
        season()->setFinished();
        DataManager::saveUserData();
    };
    claimLeftovers();
    EXPECT_EQ(season()->getLevelID(), 2) << "the claim spent the medals of the level that they reached";

    relaunch();
    buy(IAPProductID::GoldenTicket);
    ASSERT_TRUE(season()->checkFinished());
    // The free 1 and 10 coins were claimed already, so the late ticket adds only the golden
    // rewards of levels 0 and 2.
    EXPECT_EQ(describe(season()->getUnclimedRewards()), "1_1000 20_2");
    claimLeftovers();
    relaunch();
    EXPECT_FALSE(season()->checkFinished());
    EXPECT_EQ(season()->getUnclimedRewardCount(), 0);
}

TEST_F(Events, ABoughtStarChallengeKeepsItsStagesAndStaysUntilTheyArePaid) {
    openChallengeWithStars(15);
    buy(challenge()->getProductID());
    challenge()->claimReward(1);
    restart();
    // Empties the configured stages after the restart. The 20 coins still owed below must
    // therefore come from the stages saved with the challenge.
    configure(R"({"StarChallengeCfg_1": []})");

    skip(22 * kDay);
    challenge()->checkActive();
    EXPECT_TRUE(challenge()->isActive() && challenge()->isExpired());
    // 15 stars reached stages 1 and 2; stage 1 is claimed, which leaves the 20 coins of stage 2.
    EXPECT_EQ(challenge()->getUnclaimedCoins(), 20);
    challenge()->claimUnclaimedRewards();
    EXPECT_FALSE(challenge()->isActive());

    for (const int next : {2, 1, 1}) {
        challenge()->checkActive();
        EXPECT_EQ(challenge()->getChallengeID(), next);
        skip(21 * kDay + 1);
    }
}

TEST_F(Events, AStarChallengeOverBeforeAClockSetBackYearsOpensNoOtherBeforeItsPause) {
    constexpr int kPause = StarChallengeData::kEventCD * kDay;
    fetchServerTime();
    openChallengeWithStars(0);
    skip(challenge()->getRemainSeconds() + 1);
    ASSERT_FALSE(challenge()->isActive());
    Clock::shiftWall(-20 * 365.0 * kDay);
    expectOpensOnlyAfter(
        [this] {
            // The check comes first because it is what opens a challenge; isActive() then reports
            // whether it did.
            challenge()->checkActive();
            return challenge()->isActive();
        },
        kPause);
}

TEST_F(Events, ALatePurchaseReopensAStarChallenge) {
    openChallengeWithStars(5);
    skip(8 * kDay);
    EXPECT_FALSE(challenge()->isActive());
    // No checkActive() follows, so the purchase itself must bring the ended challenge back.
    buy(challenge()->getProductID());
    EXPECT_TRUE(challenge()->isActive());
}

}  // namespace
}  // namespace plumvale
