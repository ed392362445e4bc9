/*
 * Follows a lucky coupon through the hub: its notice from the popup chain, its button in the right
 * column, the coin store that both lead to, and its end by time or by a purchase. The real entry
 * is registered in SetUp and reads the coupon's state when a hub is shown, so a coupon has to be
 * started before showLevelMap. Calling didAutoShow first marks the notice as seen, which lets the
 * chain finish and leaves the button free to look at or tap.
 */
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "liveops/sales/LuckyCouponData.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/offers/LuckyCoupon.h"
#include "store/offers/LuckyCouponAlert.h"
#include "support/HubTest.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/time/TimerLabel.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

/// A coupon lasts two days.
constexpr double kCouponSeconds = 2 * kSecondsPerDay;

class LuckyCouponEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // Registered after the base SetUp and before any hub is shown, so that each hub of these
        // tests gets the entry.
        HubEntry::add(makeLuckyCouponEntry);
    }

    LuckyCouponMenuItem* button() const {
        // Null when the hub made no button for the slot, which the tests use to tell a missing
        // button from a hidden one.
        return dynamic_cast<LuckyCouponMenuItem*>(hub_->getMenuItem(HubButtonSlot::LuckyCoupon));
    }
    void showLevelMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::LuckyCoupon}; });
    }
};

TEST_F(LuckyCouponEntryTest, TheButtonShowsTheCouponUntilItRunsOut) {
    reachLevel(kCouponUnlockLevel);
    showHub();
    // Reaching the level is not enough: without a running coupon no button is made.
    EXPECT_EQ(button(), nullptr);

    startCoupon();
    luckyCoupon()->didAutoShow();
    showLevelMap();
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(button()->getRateLabel()->getString(), "+50%");
    EXPECT_TRUE(button()->getTimeLabel()->isVisible());
    shoot("hub-lucky-coupon-button");

    // Leaves ten seconds. One goes by before the text is compared, and the ten after that run past
    // the end, so the button hides.
    skip(kCouponSeconds - 10);
    player::wait(1);
    EXPECT_TRUE(player::find(CommonUtil::secondsFormatting(button()->getRemainSeconds(), true)));
    EXPECT_TRUE(button()->isVisible());
    player::wait(10);
    EXPECT_FALSE(button()->isVisible());
}

TEST_F(LuckyCouponEntryTest, ItsNoticeLeadsOnceToTheStoreWhereAPurchaseUsesItUp) {
    startCoupon();
    // Starting from zero, the balance after the purchase is exactly what was credited.
    setCoins(0);
    showLevelMap();
    ASSERT_TRUE(dynamic_cast<LuckyCouponAlert*>(waitForAlert()));
    EXPECT_EQ(hub_->getRightUIPanel()->getUIStatus(), UIPanel::Status::Hidden);
    shoot("hub-lucky-coupon");
    tap(gameText("CoinsCoupon.Info2"));
    player::wait(1);
    ASSERT_NE(player::find<CoinStoreAlert>(), nullptr);
    // Still hidden after the notice has given way to the store: the column must not come back in
    // between.
    EXPECT_EQ(hub_->getRightUIPanel()->getUIStatus(), UIPanel::Status::Hidden);

    buy(IAPProductID::Bundle1);
    player::wait(1.5);
    EXPECT_FALSE(luckyCoupon()->isActive());
    EXPECT_FALSE(button()->isVisible());
    const int credited = user()->getCoinCount();
    EXPECT_GT(credited, 0);
    tap(gameText("Common.Claim"));
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    // Claim closes the layer and adds nothing to the balance.
    EXPECT_EQ(user()->getCoinCount(), credited);
    EXPECT_EQ(hub_->getRightUIPanel()->getUIStatus(), UIPanel::Status::Shown);

    // A used coupon gives a new hub neither a notice nor a button.
    showLevelMap();
    EXPECT_TRUE(chainFinished());
    EXPECT_EQ(button(), nullptr);
}

TEST_F(LuckyCouponEntryTest, ItsButtonOpensTheCoinStore) {
    startCoupon();
    luckyCoupon()->didAutoShow();
    showLevelMap();
    ASSERT_TRUE(chainFinished());
    player::tap(*button());
    ASSERT_TRUE(dynamic_cast<CoinStoreAlert*>(waitForAlert()));
    closeAlert();
    EXPECT_TRUE(chainFinished());
    EXPECT_TRUE(button()->isVisible());
}

TEST_F(LuckyCouponEntryTest, TheLargestRateStandsClearOfTheCountdownsPlate) {
    // A player who has never paid gets the largest coupon.
    reachLevel(kCouponUnlockLevel + 1);
    // The coupon starts here and not through startCoupon, so its rate follows from the player's
    // own record.
    luckyCoupon()->checkActive();
    luckyCoupon()->didAutoShow();
    showLevelMap();
    ASSERT_NE(button(), nullptr);
    const Node* rate = button()->getRateLabel();
    ASSERT_EQ(button()->getRateLabel()->getString(), "+200%");
    // The plate is painted in the button's picture, under the countdown and as high as its letters reach.
    EXPECT_GE(rate->getWorldBox().bottom(), button()->getTimeLabel()->getWorldBox().top());
    // The intersection equals the rate's own box only if the rate lies wholly inside the button.
    EXPECT_EQ(rate->getWorldBox().intersection(button()->getWorldBox()), rate->getWorldBox());
}

}  // namespace
}  // namespace plumvale
