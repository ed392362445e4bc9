/*
 * Covers the daily and monthly bonuses, the star chest, the video wheel, the win streak, the test
 * groups and the guide, mostly with small tables configured in place of the package's. The daily
 * bonus tests move the clock with `skip` and relaunch to see what was saved; its days follow the
 * server's time, so each fetches that before claiming. Where damage to the save is tested, both
 * the file and its backup are changed, so that neither can restore the other.
 */
#include <cmath>

#include "core/time/VTDateOnline.h"
#include "liveops/LiveOpsTest.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/guide/GuideData.h"
#include "support/ClockOffsets.h"
#include "support/DamagedSave.h"
#include "support/LogCapture.h"

namespace plumvale {
namespace {

// Both tables give the same gifts, so the expected coins do not depend on which one a cycle draws.
// Days 3 to 7 have no gift, yet they can still be claimed and counted.
class DailyBonus : public LiveOpsTest {
protected:
    DailyBonus() {
        configure(R"({"DailyBonusReward": [
            {"ID": 1, "Day": 1, "Coins": 10}, {"ID": 1, "Day": 2, "RandomBooster": 2},
            {"ID": 2, "Day": 1, "Coins": 10}, {"ID": 2, "Day": 2, "RandomBooster": 2}]})");
    }

    DailyBonusData* bonus() { return user()->getDailyBonusData(); }

    // Checks for a missed day first, as that may restart the cycle and change which day is
    // claimed. The wait comes after the claim, so 0 leaves the clock on the claimed day. A failed
    // assertion ends only this helper, and the calling test goes on without the skip.
    void claimAndWait(int seconds) {
        bonus()->checkShouldRestDailyBonus();
        ASSERT_TRUE(bonus()->checkDailyBonusAvailable());
        bonus()->claimReward();
        skip(seconds);
    }
};

TEST_F(DailyBonus, PaysOnceUntilLocalMidnightWhateverTheDeviceSays) {
    // POSIX zone strings count westward, so `-8` means eight hours ahead of UTC. At 20:00 local
    // time, midnight is the four hours away that the remaining seconds are compared with below.
    Clock::setTimeZone("<+08>-8");  // 20:00
    EXPECT_FALSE(bonus()->checkDailyBonusAvailable()) << "the server's time is not known yet";
    fetchServerTime();
    claimAndWait(0);
    const RewardCounts tomorrow = bonus()->getDailyBonusReward(2);
    ASSERT_EQ(tomorrow.size(), 1u);
    EXPECT_TRUE(isBoosterReward(tomorrow.begin()->first));

    relaunch();
    // Neither a device clock a day ahead nor a new time zone may open the next gift or move its
    // midnight.
    Clock::shiftWall(kDay);
    Clock::setTimeZone("<+13>-13");
    EXPECT_EQ(coins(), 10);
    EXPECT_FALSE(bonus()->checkDailyBonusAvailable());
    EXPECT_NEAR(bonus()->getDailyBonusRemainSeconds(), 4 * kHour, 1);
    // The second day's random booster was drawn with the cycle and saved, so a relaunch must show
    // the same one and not draw again.
    EXPECT_EQ(bonus()->getDailyBonusReward(2), tomorrow);
}

TEST_F(DailyBonus, TheNextGiftWaitsForMidnightItselfWhateverFractionOfASecondTheClaimCameAt) {
    fetchServerTime();
    // The tests' device keeps UTC.
    double midnight = (std::floor(*serverNow() / kDay) + 1) * kDay;
    constexpr double kClaimedBeforeMidnight = 53;  // at 23:59:07
    for (const double fraction : {0.0, 0.25, 0.9}) {
        SCOPED_TRACE(fraction);
        // Skips to an absolute moment by subtracting the present server time, so time spent by
        // earlier steps does not add up. A fraction of 0.25 puts the claim at 23:59:07.25.
        skip(midnight - kClaimedBeforeMidnight + fraction - *serverNow());
        claimAndWait(0);
        relaunch();
        for (const double before : {2.0, 0.5, 0.01}) {
            skip(midnight - before - *serverNow());
            EXPECT_FALSE(bonus()->checkDailyBonusAvailable()) << before << " s before midnight";
            // The countdown rounds up: 2.0 s reads as 2, while 0.5 s and 0.01 s both read as 1, so
            // it never shows 0 while the gift is still closed.
            EXPECT_EQ(bonus()->getDailyBonusRemainSeconds(), std::ceil(before));
        }
        skip(midnight + 0.001 - *serverNow());
        EXPECT_TRUE(bonus()->checkDailyBonusAvailable());
        EXPECT_EQ(bonus()->getDailyBonusRemainSeconds(), 0);
        midnight += kDay;
    }
}

TEST_F(DailyBonus, PaysOnceADayOfTheServersClockHoweverFarTheDevicesIsFromIt) {
    fetchServerTime();
    // The tests' device keeps UTC.
    double midnight = (std::floor(*serverNow() / kDay) + 1) * kDay;
    for (const auto& [name, fast] : kClockOffsets) {
        SCOPED_TRACE(name);
        Clock::shiftWall(fast);
        // One minute into the server's day. From the second round on the clock already stands
        // there, as the last round ended a minute past the next midnight.
        skip(midnight + 60 - *serverNow());
        claimAndWait(0);
        relaunch();
        skip(midnight + kDay - 60 - *serverNow());
        EXPECT_FALSE(bonus()->checkDailyBonusAvailable()) << "a minute before the server's midnight";
        skip(120);
        EXPECT_TRUE(bonus()->checkDailyBonusAvailable()) << "a minute after";
        // Undoes the shift, so that each offset is tried alone and not on top of the ones before
        // it.
        Clock::shiftWall(-fast);
        midnight += kDay;
    }
    // The index starts at 1 and each round claims once on consecutive days; a day lost to an
    // offset would have restarted it.
    EXPECT_EQ(bonus()->getDailyBonusIndex(), 1 + static_cast<int>(std::size(kClockOffsets)));
}

TEST_F(DailyBonus, AMissedDayRestartsTheCycleButNotTheMonth) {
    fetchServerTime();
    // From noon UTC this reaches 23:59:55 of the following day, the last seconds in which the next
    // claim still continues the cycle.
    claimAndWait(36 * kHour - 5);
    // A day and ten seconds later it is 00:00:05 two dates after the claim, so a whole day has
    // passed without one.
    claimAndWait(kDay + 10);
    // The index still stands at 3 after two claims; only the check that follows takes it back to
    // 1.
    EXPECT_EQ(bonus()->getDailyBonusIndex(), 3);
    bonus()->checkShouldRestDailyBonus();
    EXPECT_EQ(bonus()->getDailyBonusIndex(), 1);
    EXPECT_EQ(bonus()->getMonthlyBonusDay(), 2);
}

TEST_F(DailyBonus, CyclesAndMonthsComeRound) {
    configure(R"({"MonthlyBonusReward": []})");
    fetchServerTime();
    for (int day = 0; day < 31; ++day) {
        claimAndWait(kDay);
        // After the seventh claim (`day` 6) the index reads 8, one past the cycle, until the next
        // claim's check restarts it; that claim then leaves 2. The month's count runs from 1 to 30
        // and reads 1 again at `day` 30.
        EXPECT_EQ(bonus()->getDailyBonusIndex(), day % 7 + 2);
        EXPECT_EQ(bonus()->getMonthlyBonusDay(), day % 30 + 1);
    }
    // With no monthly gifts, coins come only on claims 1, 8, 15, 22 and 29: five times 10.
    EXPECT_EQ(coins(), 50);
}

TEST_F(DailyBonus, AMonthsGiftIsPaidInTheSaveOfTheClaimThatReachesIt) {
    configure(R"({"MonthlyBonusReward": [{"Day": 8, "Coins": 1000}, {"Day": 15, "Coins": 20000},
                                         {"Day": 22, "Coins": 300000}, {"Day": 30, "Coins": 4000000}]})");
    fetchServerTime();
    // Only the first day of a week pays coins.
    for (int day = 1; day < 8; ++day) claimAndWait(kDay);
    EXPECT_EQ(coins(), 10);
    claimAndWait(0);
    // Killed before the gift's own dialog could show it.
    relaunch();
    // The eighth claim pays the month's 1,000 and the first day of the second week, 10 more on top
    // of the first week's 10.
    EXPECT_EQ(coins(), 1000 + 20);

    for (int day = 9; day <= 31; ++day) {
        // The eighth claim was made without waiting, so the skip comes first here to reach a new
        // day.
        skip(kDay);
        claimAndWait(0);
    }
    // The four monthly gifts sum to 4,321,000, and the five first days of a week add 50. The 31st
    // claim begins a new month and pays no monthly gift.
    EXPECT_EQ(coins(), 4'321'000 + 50) << "each gift once";
}

TEST_F(DailyBonus, PopsUpOnceWhileAGiftWaits) {
    fetchServerTime();
    reachLevel(10);
    EXPECT_TRUE(bonus()->checkAutoPop());
    bonus()->didAutoPop();
    EXPECT_FALSE(bonus()->checkAutoPop());
    claimAndWait(kDay);
    EXPECT_TRUE(bonus()->checkAutoPop());
}

// The last claim is a time on the server's clock, which gives none before 2008: one saved earlier, in both copies, is
// none, and the cycle under way waits for its next claim; one saved at that second is a claim long ago, and a day
// missed since starts the cycle again.
TEST_F(DailyBonus, ALastClaimBeforeAnyServerAnswersIsNoneAndOneAtItIsLongAgo) {
    fetchServerTime();
    claimAndWait(kDay);
    // The user file's backup is written at a launch.
    relaunch();
    const SavedFiles saved({"userdata"});
    const struct {
        std::string claim;
        std::string said;
        int index;
    } rows[] = {
        {"1.5", R"("13"."1" is earlier than any time server answers), and its backup is damaged)", 2},
        {std::to_string(VTDateOnline::kEarliestTime - 1), "earlier than any time server answers", 2},
        {std::to_string(VTDateOnline::kEarliestTime), "", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.claim);
        // Every row starts from the same undamaged files, because the launch in the row before may
        // have rewritten them.
        saved.restore();
        const LogCapture log;
        relaunchWithSavedValue("userdata", {"13", "1"}, row.claim, Backup::DamagedToo);
        fetchServerTime();
        // This is where the rows part: with no last claim there is no missed day and the index
        // stays 2, while a claim at the earliest time counts as missed and gives 1.
        bonus()->checkShouldRestDailyBonus();
        EXPECT_TRUE(bonus()->checkDailyBonusAvailable());
        EXPECT_EQ(bonus()->getDailyBonusIndex(), row.index);
        ASSERT_EQ(log.errors.size(), row.said.empty() ? 0u : 1u) << testing::PrintToString(log.errors);
        if (!row.said.empty()) {
            EXPECT_NE(log.errors[0].find(row.said), std::string::npos) << log.errors[0];
        }
    }
}

// The cycle's gifts were drawn from one table when it began: where the save lost some or all of them in both copies,
// those are drawn again from that table, with its random boosters, and not from a table chosen anew, which could pay
// more. A cycle that reads whole is read as it stands, though it lacks a day that its table gives.
TEST_F(DailyBonus, ACycleThatTheSaveLostIsDrawnAgainFromItsOwnTable) {
    // Table n pays 10n coins, n boosters and 100n coins, so any gift tells which table it came
    // from: 3 boosters and 300 coins can only be the third's.
    configure(R"({"DailyBonusReward": [
        {"ID": 1, "Day": 1, "Coins": 10}, {"ID": 1, "Day": 2, "RandomBooster": 1}, {"ID": 1, "Day": 3, "Coins": 100},
        {"ID": 2, "Day": 1, "Coins": 20}, {"ID": 2, "Day": 2, "RandomBooster": 2}, {"ID": 2, "Day": 3, "Coins": 200},
        {"ID": 3, "Day": 1, "Coins": 30}, {"ID": 3, "Day": 2, "RandomBooster": 3}, {"ID": 3, "Day": 3, "Coins": 300},
        {"ID": 4, "Day": 1, "Coins": 40}, {"ID": 4, "Day": 2, "RandomBooster": 4}, {"ID": 4, "Day": 3, "Coins": 400},
        {"ID": 5, "Day": 1, "Coins": 50}, {"ID": 5, "Day": 2, "RandomBooster": 5}, {"ID": 5, "Day": 3, "Coins": 500}]})");
    reachLevel(30);
    fetchServerTime();
    claimAndWait(kDay);
    const int table = bonus()->getDailyBonusID();
    const RewardCounts secondDay = bonus()->getDailyBonusReward(2);
    ASSERT_EQ(secondDay.size(), 1u);
    // The outer brace is left open on purpose: the last row appends a third day and closes it,
    // which makes a readable cycle without day 2.
    const std::string firstDay = R"({"1": {"1": )" + std::to_string(10 * table) + "}";
    // The user file's backup is written at a launch.
    relaunch();
    const SavedFiles saved({"userdata"});
    const struct {
        std::vector<std::string> keys;
        std::string saved;
        bool isDrawnAgain = true;
    } rows[] = {
        {{"13", "5"}, R"("x")"},
        {{"13", "5"}, "{}"},
        {{"13", "5", "2"}, "[]"},
        {{"13", "5", "2"}, "{}"},
        {{"13", "5", "2", std::to_string(static_cast<int>(secondDay.begin()->first))}, "true"},
        {{"13", "5"}, firstDay + R"(, "3": {"1": )" + std::to_string(100 * table) + "}}", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.keys) + ": " + row.saved);
        saved.restore();
        relaunchWithSavedValue("userdata", row.keys, row.saved, Backup::DamagedToo);
        EXPECT_EQ(bonus()->getDailyBonusID(), table);
        const RewardCounts second = bonus()->getDailyBonusReward(2);
        if (!row.isDrawnAgain) {
            // A readable cycle is not compared with its table, so the absent second day stays
            // empty and is not filled in.
            EXPECT_TRUE(second.empty());
            continue;
        }
        ASSERT_EQ(second.size(), 1u);
        EXPECT_TRUE(isBoosterReward(second.begin()->first));
        // The kind may differ from the first draw, but the count must be the table's own number.
        EXPECT_EQ(second.begin()->second, table);
        EXPECT_EQ(bonus()->getDailyBonusReward(3), (RewardCounts{{RewardType::Coins, 100 * table}}));
    }
}

using Bonuses = LiveOpsTest;

TEST_F(Bonuses, AStarChestPaysWhatItShowedAndKeepsTheSurplus) {
    configure(R"({"StarChest": [{"ID": 1, "Stars": 20}],
        "StarChestReward": [{"ID": 1, "Coins_Min": 55, "Coins_Max": 120, "Life": 2, "RandomPreBooster": 2}]})");
    StarChestData* chest = user()->getStarChestData();
    const RewardList shown = chest->getChestReward();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->getType(), RewardType::Life);
    // The coins are drawn between 55 and 120 and come out as a multiple of ten.
    EXPECT_EQ(shown[1]->getCount() % 10, 0);
    EXPECT_NE(shown[2]->getType(), shown[3]->getType());

    chest->addNewStars(35);
    chest->claimChestReward();
    // The first claim takes 20 of the 35 stars; this one finds 15, too few for the next chest, and
    // must pay nothing.
    chest->claimChestReward();
    relaunch();
    chest = user()->getStarChestData();
    EXPECT_EQ(coins(), shown[1]->getCount());
    EXPECT_EQ(chest->getStars(), 15);
    EXPECT_EQ(chest->getChestNeedStars(), 20);
    EXPECT_EQ(describe(chest->getChestReward()), "1_100 21_30") << "there is no table for the second chest";
}

TEST_F(Bonuses, AChestWithoutACountOfStarsNeedsThirty) {
    configure(R"({"StarChest": [{"ID": 1}, {"ID": 2, "Stars": 0}], "StarChestReward": []})");
    StarChestData* chest = user()->getStarChestData();
    EXPECT_EQ(chest->getChestNeedStars(), 30);
    chest->claimChestReward();
    // A claim without enough stars leaves the chest where it is, so the stars added next open the
    // first chest and lead to the second, whose count of 0 also reads as thirty.
    EXPECT_EQ(chest->getChestID(), 1) << "an empty chest does not open";
    chest->addNewStars(30);
    chest->claimChestReward();
    EXPECT_EQ(chest->getChestNeedStars(), 30);
}

TEST_F(Bonuses, TheWheelSkipsEmptyRewardsAndDrawsItsJackpot) {
    configure(R"({"VideoSpinReward": [{"ID": 3, "Rewards": "31_0|1_20|1_30"}, {"ID": 4, "Rewards": "0_5"},
        {"ID": 0, "Rewards": "300_2|1_200"}, {"Rewards": "1_999"}]})");
    // The first reward has a count of 0 and is passed over, so the next in the list serves and the
    // third is not reached.
    EXPECT_EQ(describe({config()->getVideoSpinReward(3)}), "1_20");
    EXPECT_EQ(config()->getVideoSpinReward(4), nullptr);

    const RewardList jackpot = config()->getJackpotRewards();
    ASSERT_EQ(jackpot.size(), 3u);
    // ID 0 is the jackpot. Its 200 coins come first though listed second, its two random boosters
    // become separate rewards, and the row without an ID does not mix its 999 in.
    EXPECT_EQ(jackpot[0]->getCount(), 200);
    EXPECT_TRUE(isBoosterReward(jackpot[1]->getType()) && isBoosterReward(jackpot[2]->getType()));
}

TEST_F(Bonuses, AWinStreakClimbsToThreePastItsLevelAndAFailureEndsIt) {
    reachLevel(25);
    winLevels(1);
    EXPECT_EQ(savedForm(*user()->getWinStreakData()), "{}");
    // Four more wins leave the count at 3, the streak's most.
    winLevels(4);
    relaunch();
    EXPECT_EQ(user()->getWinStreakData()->getWins(), 3);
    user()->getWinStreakData()->levelFail();
    restart();
    EXPECT_EQ(user()->getWinStreakData()->getWins(), 0);
}

TEST_F(Bonuses, ATestGroupIsDrawnOnceUnlessTheRemoteValueDecides) {
    EXPECT_FALSE(user()->getABTestData()->needEncode());
    std::set<ABTestTag> drawn;
    // Repeated draws collect both groups; if the two are equally likely, twenty draws miss one
    // about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) drawn.insert(user()->getABTestData()->decideTagForPiggyBank());
    EXPECT_EQ(drawn, (std::set{ABTestTag::PiggyBankFourTiers, ABTestTag::PiggyBankFiveTiers}));

    const ABTestTag kept = user()->getABTestData()->getABTest1();
    fetchRemoteConfig(R"({"ab_test_piggy_bank_lv5": "3", "ab_test_endless_sale": "2"})");
    restart();
    EXPECT_EQ(user()->getABTestData()->getABTest1(), kept);
    // The fetched value now decides every call and puts the player in no group, while the group
    // stored earlier is left as it was.
    EXPECT_EQ(user()->getABTestData()->decideTagForPiggyBank(), ABTestTag::None);
    EXPECT_EQ(user()->getABTestData()->getABTest3(), ABTestTag::EndlessSale);
}

TEST(Guide, WalksItsStepsByNumber) {
    // Step "b" has no number and comes first, as step 1, before "a" with its 2; the text under "c"
    // is dropped. Among the touch points, the bare 5 is skipped and the two texts are kept.
    GuideData guide(GuideCfg::createWithCfg(parse(R"({"GuideID": 7, "Steps": {
        "a": {"StepID": 2, "MaskRects": ["{{1,2},{30.5,40}}"], "ArrowPosition": "{-5, 6}"},
        "b": {"TouchPoints": ["3,4", 5, "3,5"], "ArrowTilePoint": "3,4", "MaskGoals": true},
        "c": "no step"}})")));

    const GuideStepCfg* first = guide.getCurrentGuideStep();
    EXPECT_EQ(first->getGuideContentKey(), "Guide_7_1");
    EXPECT_EQ(first->getTouchTilePoints(), (TilePoints{{3, 4}, {3, 5}}));
    EXPECT_EQ(first->getArrowTilePoint(), TilePoint(3, 4));

    const GuideStepCfg* second = guide.nextStep();
    EXPECT_EQ(second->getMaskRects().at(0).size, Size(30.5f, 40));
    EXPECT_EQ(second->getArrowPosition(), Vec2(-5, 6));
    EXPECT_FALSE(second->getArrowTilePoint());
    EXPECT_EQ(guide.nextStep(), nullptr);
    // Once past the last step the guide has no current step either, so callers must expect null
    // from both calls.
    EXPECT_EQ(guide.getCurrentGuideStep(), nullptr);
}

}  // namespace
}  // namespace plumvale
