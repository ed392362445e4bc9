/*
 * Checks how rewards are written, laid out and claimed. The first tests build single nodes or rows
 * and read their text, widths and positions. The later ones open the claim screen and watch what
 * leaves it: callbacks, update events and the moment at which it closes. The screen only announces
 * rewards, so the user's balance has to stay as it was.
 */
#include "support/Reading.h"
#include "support/UiTest.h"
#include "ui/Widgets.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

using enum RewardType;
using RewardsTest = UiTest;

TEST_F(RewardsTest, AnAmountReadsAsItsKindIsCounted) {
    // Unlimited kinds are counted in minutes and read as hours, then minutes, without a part that
    // is zero: 90 gives "1 30", 60 gives "1" and 45 gives "45".
    const std::tuple<RewardType, int, const char*> cases[] = {{Coins, 500, "500"},
                                                              {Booster4, 5, "x5"},
                                                              {UnlimitedLives, 90, "1 30"},
                                                              {UnlimitedBooster2, 60, "1"},
                                                              {UnlimitedLives, 45, "45"}};
    for (const auto& [type, count, text] : cases) EXPECT_EQ(textOf(RewardNode::createWithType(type, count)), text);
    EXPECT_EQ(RewardNode::create(nullptr), nullptr);
}

TEST_F(RewardsTest, AnAmountKeepsToTheWidthItIsGivenAsItChanges) {
    RewardNode* reward = show(RewardNode::createWithType(RewardType::Coins, 1234567));
    // The widest child that has a text, so the picture of the reward doesn't count.
    const auto amountWidth = [reward] {
        float widest = 0;
        for (const Node* child : reward->ownChildren()) {
            if (!textOf(child).empty()) widest = std::max(widest, child->getBoundingBox().size.width);
        }
        return widest;
    };
    const float own = amountWidth();
    reward->setCountPerfectWidth(own / 2);
    EXPECT_LE(amountWidth(), own / 2 + 0.5f);
    // The new amount has as many digits as the old, so it would overrun the limit too if the fit
    // were made only once.
    reward->updateRewardCount(7654321);
    EXPECT_LE(amountWidth(), own / 2 + 0.5f);
    reward->hiddenCount();
    // Zero lifts the limit. It is set while the amount is hidden, to show that a new fit doesn't
    // bring the text back, and the width after showCount() proves that the limit is gone.
    reward->setCountPerfectWidth(0);
    EXPECT_EQ(textOf(reward), "") << "a hidden amount stays hidden";
    reward->showCount();
    EXPECT_GT(amountWidth(), own / 2 + 0.5f);
}

TEST_F(RewardsTest, EveryLanguageHasItsHoursAndMinutes) {
    // Hindi is the last number tried, so a language numbered after it needs a new bound here.
    for (int number = 0; number <= static_cast<int>(VTLanguageType::Hindi); ++number) {
        const auto language = static_cast<VTLanguageType>(number);
        if (!VTLanguageManager::sharedInstance()->isSupportLanguage(language)) continue;
        setLanguage(language);
        // Ninety minutes need both the hour and the minute text. Nothing is compared, since
        // missing content makes the test fail by itself.
        RewardNode::createWithType(UnlimitedLives, 90);
    }
}

TEST_F(RewardsTest, RowsFillFromTheTopAndEachIsCentred) {
    const RewardList rewards(6, Reward::create(Coins, 1));
    const RewardRow* row = makeRewardRow(rewards, {.step = 380, .perRow = 4, .rowStep = 420});
    // Four in a row, 380 apart, stand at 190 and 570 on either side of the middle. The two left
    // over are centred at 190, and the rows lie 210 above and below, half of 420.
    const Vec2 expected[] = {{-570, 210}, {-190, 210}, {190, 210}, {570, 210}, {-190, -210}, {190, -210}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT((row->getRewardNodes()[i]->getPosition() - row->center()).distanceTo(units(expected[i])), 0.01f) << i;
    }
}

TEST_F(RewardsTest, OnlyClaimClosesTheScreenAndItTellsTheCountersWithoutCreditingAnything) {
    const int coins = user()->getCoinCount();
    EventCounter coinEvents(kCustomEvent_UpdatedCoinsCount), lifeEvents(kCustomEvent_UpdatedLifeCount);
    int claims = 0;
    // The list has two coin rewards and an empty entry: the screen has to skip the empty one and
    // announce coins once, not once for each reward.
    open(ClaimRewardsLayer::create({Reward::create(Coins, 100), nullptr, Reward::create(Coins, 5)}))->claimCallback =
        [&] { ++claims; };
    player::pressBack();
    player::tap(Vec2(10, 10));
    player::wait(1);
    ASSERT_TRUE(screen_->hasAlert());

    // Claim is tapped twice in a row, yet the callback may run only once.
    player::tap(*player::find("Claim"));
    tap("Claim");
    EXPECT_FALSE(screen_->hasAlert());
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(coinEvents.count, 1);
    EXPECT_EQ(lifeEvents.count, 0);
    EXPECT_EQ(user()->getCoinCount(), coins);
}

TEST_F(RewardsTest, ACollectorGetsEachRewardWhereItStandsAndOnlyBoostersAreAnnounced) {
    EventCounter coinEvents(kCustomEvent_UpdatedCoinsCount), boosterEvents(kCustomEvent_UpdatedBooster);
    std::vector<float> offsets;
    auto* layer = open(ClaimRewardsLayer::create({Reward::create(Coins, 100), Reward::create(Booster1, 1)}));
    // With a collector set, the coins are left to it and no coin event is sent, while the booster
    // is still announced.
    layer->collectRewardCallback = [&](Vec2 point, Reward*) { offsets.push_back(inUnits(point.x - View::center().x)); };
    tap("Claim");
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_NEAR(offsets[0], -190, 1);
    EXPECT_NEAR(offsets[1], 190, 1);
    EXPECT_EQ(coinEvents.count, 0);
    EXPECT_EQ(boosterEvents.count, 1);
}

TEST_F(RewardsTest, ABoxFliesToTheMiddleBeforeTheRewardsAppear) {
    // The clock stands in for a box, and lacks a box's clips.
    Log::setMissingContentWatcher(nullptr);
    UISpineAnimation* box = loopSpine(UISpineFileID::Clock);
    box->setPosition(40, 60);
    ClaimRewardsLayer::create(Reward::create(Life, 1), box)->showInNode(screen_);
    // The box has to be in the middle at 1.4 seconds with no reward yet made; the rewards then
    // have to appear within the next 0.2 seconds.
    player::wait(1.4);
    EXPECT_LT(box->toWorld({}).distanceTo(View::center()), 0.5f);
    EXPECT_EQ(player::find<RewardNode>(), nullptr);
    player::wait(0.2);
    EXPECT_NE(player::find<RewardNode>(), nullptr);
}

}  // namespace

}  // namespace plumvale
