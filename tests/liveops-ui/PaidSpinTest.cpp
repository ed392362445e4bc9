/*
 * Plays the paid wheel dialog against a scripted store, from the tap on the price to the saved
 * balance. The fixture's openWheel puts the newest dialog in alert_ and gathers what a claim hands
 * over in flown_, and the tests then read the wheel through alert_. An order can reach the wheel
 * by a purchase made in the dialog or by one left pending before it opens. The other tests cover
 * which segments are accepted, every screen shape and the localized title and jackpot picture.
 */
#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/wheel/LuckyWheel.h"
#include "liveops-ui/wheel/PaidSpinAlert.h"
#include "store/Purchase.h"
#include "support/StoreTest.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

class PaidSpinTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        reachLevel(60);
        // From zero, the balance after the relaunch can be held against the won coins alone.
        setCoins(0);
    }

    PaidSpinAlert* openWheel() {
        alert_ = open(PaidSpinAlert::create());
        alert_->collectRewardCallback = [this](Vec2, Reward* reward) { flown_.push_back(reward); };
        return alert_;
    }
    static int pendingCount() { return DataManager::sharedAppPurchase()->getPendingTransactions()->count(); }

    PaidSpinAlert* alert_ = nullptr;
    RewardList flown_;
};

TEST_F(PaidSpinTest, APurchaseSpinsOnceAndItsClaimPaysAndSaves) {
    openWheel();
    scriptPurchases(R"("completed")");
    buy(IAPProductID::PiggyBank1);
    EXPECT_EQ(lastPayScene(), TAPayScene::PaidSpin);
    EXPECT_TRUE(alert_->getWheel()->isSpinning());
    player::wait(8);
    ASSERT_NE(player::find<ClaimRewardsLayer>(), nullptr);
    shoot("paid-spin-prize");
    tap(gameText("Common.Claim"));
    player::wait(2);
    ASSERT_FALSE(flown_.empty());
    EXPECT_TRUE(alert_->isOnStage()) << "the wheel stays open for the next purchase";
    EXPECT_FALSE(alert_->isPurchaseSuccess());

    // Index 0 is the jackpot, which pays a whole list. The others pay one reward each, numbered
    // from 0, so a stop at 3 reads testGetSpinReward(2).
    const int segment = alert_->getWheel()->getResultIndex();
    const RewardList won = segment == 0 ? PaidSpinAlert::testGetJackpotRewards()
                                        : RewardList{PaidSpinAlert::testGetSpinReward(segment - 1)};
    int wonCoins = 0;
    // A prize without coins leaves the sum at 0, the balance that the fixture began with.
    for (const Reward* reward : won) wonCoins += reward->getType() == RewardType::Coins ? reward->getCount() : 0;
    relaunch();
    EXPECT_GE(user()->getCoinCount(), wonCoins);
}

TEST_F(PaidSpinTest, OnlyItsOwnProductLeftPendingSpinsTheWheel) {
    leavePending(IAPProductID::Coins1, "coins");
    openWheel();
    player::wait(1);
    // An index of -1 means that the wheel has not stopped for any spin.
    EXPECT_EQ(alert_->getWheel()->getResultIndex(), -1) << "coins bought elsewhere are not a spin";
    EXPECT_EQ(pendingCount(), 1);
    alert_->dismiss(false);
    player::wait(1);

    leavePending(IAPProductID::PiggyBank1, "spin");
    ASSERT_EQ(pendingCount(), 2);
    // The dialog takes input once the wheel has stopped for it.
    openWheel();
    EXPECT_GE(alert_->getWheel()->getResultIndex(), 0);
    EXPECT_NE(player::find<ClaimRewardsLayer>(), nullptr);
    EXPECT_EQ(pendingCount(), 1) << "the coins still wait for their own screen";
}

TEST_F(PaidSpinTest, LeavesOutLivesWhileTheyAreUnlimited) {
    user()->addReward(Reward::create(RewardType::UnlimitedLives, 60), false);
    std::vector<int> accepted;
    for (int segment = 0; segment < kWheelSegmentCount; ++segment) {
        if (PaidSpinAlert::acceptsSegment(segment)) accepted.push_back(segment);
    }
    // Segments 1 and 5 are the ones turned down while lives are unlimited.
    EXPECT_EQ(accepted, (std::vector<int>{0, 2, 3, 4, 6, 7}));
}

TEST_F(PaidSpinTest, ShowsInEveryShape) {
    shootAtEveryShape("paid-spin", [this] {
        openWheel();
        player::wait(1);
        ASSERT_NE(player::find("PaidSpinAlert/icon_jackpot-En.png"), nullptr);
        EXPECT_NE(player::find(priceOf(findProduct(IAPProductID::PiggyBank1))), nullptr);
    });
}

TEST_F(PaidSpinTest, SpeaksThePlayersLanguage) {
    const struct {
        VTLanguageType language;
        const char* title;
        const char* jackpot;
    } kCases[] = {{VTLanguageType::German, "Wunderrad", "PaidSpinAlert/icon_jackpot-De.png"},
                  {VTLanguageType::Japanese, "ミラクルスピン", "PaidSpinAlert/icon_jackpot-Ja.png"}};
    for (const auto& each : kCases) {
        setLanguage(each.language);
        openWheel();
        player::wait(1);
        EXPECT_TRUE(player::find(each.title)) << each.title;
        EXPECT_TRUE(player::find(each.jackpot)) << each.jackpot;
        alert_->dismiss(false);
        // Lets the old dialog leave, so that the next search cannot match its texts.
        player::wait(0.5);
    }
}

}  // namespace
}  // namespace plumvale
