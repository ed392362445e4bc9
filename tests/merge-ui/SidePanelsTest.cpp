/*
 * Builds the order bar on prepared data and checks the panels for waiting items and for the pinata
 * party by the frames and texts on the stage. Data is laid out before showBar; what a test later
 * changes directly in the data is followed by the matching update call.
 */
#include "core/time/VTDate.h"
#include "merge-ui/OrderBarTest.h"
#include "merge-ui/orders/MergeLiveOpsPanel.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

class SidePanelsTest : public OrderBarTest {
protected:
    static PinataPartyData* party() { return merge()->getPinataPartyData(); }
    // Sets the party's times directly instead of going through checkActive. It lasts one hour, on
    // which the clock checks rely.
    static void startParty() {
        const double now = VTDate::now()->getSecondsSince1970();
        party()->active(now, now + 3600);
    }
    static bool shows(std::string_view frame) { return player::find(frame) != nullptr; }
};

TEST_F(SidePanelsTest, TheWaitingItemsPanelCountsThemAndShowsTheNextOut) {
    merge()->getTempInventoryData()->addItem(1046, 1, 2);
    merge()->getTempInventoryData()->addItem(1047, 3, 1);
    showBar();
    // Two of 1046 and one of 1047 make 3. The item added last is the next out, so 1047 is shown
    // first and the tap uncovers 1046.
    EXPECT_NE(player::find("3"), nullptr) << "the badge";
    EXPECT_TRUE(shows("MergeItem/1047/3.png"));
    player::tap(*bar_->getTempInventoryPanel());
    EXPECT_NE(player::find("2"), nullptr);
    EXPECT_TRUE(shows("MergeItem/1046/1.png"));
    EXPECT_FALSE(shows("MergeItem/1047/3.png"));
}

TEST_F(SidePanelsTest, WithOnlyAFlyingRewardTheWaitingItemsPanelHasNothingToGive) {
    ASSERT_TRUE(merge()->getTempInventoryData()->isEmpty());
    showBar();
    EXPECT_EQ(bar_->getTempInventoryPanel(), nullptr);
    // An order's item reward, on its way to the panel.
    merge()->getTempInventoryData()->addTempReward(Reward::create(RewardType::MergeItem, 1, 1047, 1));
    // Adding the reward to the data builds no panel; this call does. The panel must be there for
    // the reward to land on, but has neither arrow nor item yet.
    bar_->updateTempInventoryPanel(false);
    MergeTempInventoryPanel* panel = bar_->getTempInventoryPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(shows("MergeGameLayer/arrow.png"));
    EXPECT_FALSE(shows("MergeItem/1047/1.png"));
    player::tap(*panel);
    EXPECT_TRUE(popped_.empty());
}

TEST_F(SidePanelsTest, APartyWhosePinatasAreAllBrokenKeepsItsLastPicture) {
    reachTownLevel(9);
    startParty();
    ASSERT_EQ(party()->getPinataMaxCount(), 8);
    // Enough bats that the loop cannot run dry, since it ends only when the last pinata is
    // claimed.
    party()->addBatCount(1000000);
    while (!party()->isClaimAllRewards()) {
        party()->smashPinata();
        if (party()->canClaimReward()) party()->didClaimReward();
    }
    // As after a restart, before the scene has marked the party finished.
    ASSERT_TRUE(party()->isActive());
    showBar();
    MergePinataPartyPanel* panel = bar_->getPinataPartyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(shows("MergeGameLayer/PinataParty/pinata_3.png"));
    // Updating again must not look for a picture beyond the last pinata.
    panel->updatePinataSprite();
    EXPECT_TRUE(shows("MergeGameLayer/PinataParty/pinata_3.png"));
}

TEST_F(SidePanelsTest, ThePartyPanelCountsBatsAndTime) {
    startParty();
    showBar();
    MergePinataPartyPanel* panel = bar_->getPinataPartyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(shows("MergeGameLayer/PinataParty/pinata_1.png"));
    party()->addBatCount(25);
    panel->updateBatCount(true);
    player::wait(2);
    // The label counts up to its number, hence the wait. It is compared with the party's total, as
    // bats may have been there before the 25.
    EXPECT_EQ(player::find<AnimateLabel>()->getShownNumber(), party()->getBatCount());
    // 3600 - 2 = 3598 seconds, which is 59:58.
    EXPECT_NE(player::find("59:58"), nullptr) << "the clock of the last hour";
    // By now 3602 seconds have passed, and the rest must read 0, not -2.
    player::wait(3600);
    EXPECT_EQ(panel->getRemainSeconds(), 0);
}

TEST_F(SidePanelsTest, Looks) {
    clearBoard();
    shootAtEveryShape("order-bar", [this] {
        orders()->checkNewOrders();
        openOrder({{1047, 2}, {1047, 2}, {1001, 3}});
        openOrder({{1046, 1}});
        merge()->getTempInventoryData()->addItem(1001, 3, 2);
        startParty();
        allowUpgrade();
        showBar(0.9f);
        // One of the two 1047 that the first order wants, and all that the second wants, so the
        // picture has an order in progress beside a complete one.
        putOnBoard(1047, 2);
        putOnBoard(1046, 1);
        player::wait(1);
    });
}

}  // namespace
}  // namespace plumvale
