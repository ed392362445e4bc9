/*
 * Checks how rewards are read from text, saved, merged and drawn at random, comparing whole lists
 * as text where it can.
 */
#include "liveops/LiveOpsTest.h"
#include "liveops/common/RewardLists.h"

namespace plumvale {
namespace {

TEST(Reward, ReadsItsTextForms) {
    // The empty entry is dropped, an incomplete 403_1_12 keeps its first two numbers, and a lone 5
    // becomes 0_0. parseRewards() below drops faulty entries and reads two numbers only.
    EXPECT_EQ(describe(splitRewards("31_2|403_1_12_3||403_1_12|5", "|")), "31_2 403_1_12_3 403_1 0_0");
    EXPECT_EQ(describe(Reward::parseRewards("1_100;20_0;31_;_5;34_2;403_1_12_3")), "1_100 34_2 403_1");
    EXPECT_EQ(Reward::create(std::string()), nullptr);

    EXPECT_EQ(Reward::parseRewardType("RandomGameBooster"), RewardType::RandomGameBooster);
    EXPECT_EQ(Reward::parseRewardType("coins"), RewardType::None);
    EXPECT_EQ(Reward::parseRewardType(""), RewardType::None);
    EXPECT_EQ(Reward::getRewardInfo(RewardType::UnlimitedLives, 59), "无限生命x59分钟");
    // Whole hours are rounded down: 150 minutes show as 2.
    EXPECT_EQ(Reward::getRewardInfo(RewardType::UnlimitedLives, 150), "无限生命x2小时");
}

TEST(Reward, SavesOnlyWhatDiffersFromNothing) {
    EXPECT_EQ(savedForm(*Reward::create(RewardType::MergeItem, 2, 12, 3)), R"({"1":403,"2":2,"3":12,"4":3})");
    EXPECT_EQ(savedForm(*Reward::create(RewardType::Coins, -3)), R"({"1":1})");
}

TEST(Reward, MergingAddsUpEqualThingsAndLeavesTheOriginalsAlone) {
    const RewardList rewards = splitRewards("403_1_5_2;1_100;403_1_5_3;1_50;403_2_5_2", ";");
    EXPECT_EQ(describe(sortedByType(mergeRewards(rewards))), "1_150 403_3_5_2 403_1_5_3");
    // The sum of 150 has to go into a new reward, not into this one.
    EXPECT_EQ(rewards[1]->getCount(), 100);
}

TEST(Reward, RandomBoostersAreMostlyThoseChosenBeforeALevel) {
    Random::shared().seed(1);
    RewardCounts drawn;
    for (int i = 0; i < 30000; ++i) ++drawn[Reward::randomBoosterType()];
    EXPECT_EQ(drawn.size(), 6u);
    // Three types at 7900 and three at 2100 make up the 30000 draws.
    for (const auto& [type, count] : drawn) EXPECT_NEAR(count, type <= RewardType::Booster3 ? 7900 : 2100, 250);
}

}  // namespace
}  // namespace plumvale
