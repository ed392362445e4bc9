#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/VaridAridMenuItem.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/crownrush/VaridAridAlert.h"
#include "liveops-ui/crownrush/VaridAridInfoAlert.h"
#include "liveops/events/VaridAridData.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

/// A new player's crown rush, a week from the save's making. Step 2 of the package pays 150 coins and a booster.
class CrownRushTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeVaridAridEntry);
        java_->configure(R"({"adverts": {"available": false}})");
        ASSERT_NE(rush(), nullptr);
        ASSERT_TRUE(rush()->isEnable());
    }

    static VaridAridData* rush() { return user()->getVaridAridData(); }
    VaridAridMenuItem* button() const {
        return dynamic_cast<VaridAridMenuItem*>(hub_->getMenuItem(HubButtonSlot::VaridArid));
    }
    VaridAridAlert* dialog() const { return dynamic_cast<VaridAridAlert*>(hub_->getAlert()); }
    void showLevelMap(std::vector<PopupCheck> order) {
        showHub(LayerType::LevelScene, [order](TestHub& hub) { hub.order = order; });
    }
    int badge() const {
        const ReminderNode* reminder = button()->getReminderNode();
        return reminder && reminder->isVisible() ? reminder->getNum() : 0;
    }
};

TEST_F(CrownRushTest, EachReachedStepPaysOnce) {
    rush()->setCrownCount(35);
    showHub();
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(badge(), 4) << "steps 0 to 3";
    player::tap(*button());
    ASSERT_NE(waitForAlert(), nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FLOAT_EQ(dialog()->getProgressPercentage(), 50);
    for (int step = 0; step <= kVaridArid_Rewards; ++step) {
        ASSERT_NE(dialog()->getClaimMenuItem(step), nullptr);
        EXPECT_EQ(dialog()->getClaimMenuItem(step)->isEnabled(), step <= 3) << step;
    }
    shoot("crown-rush");

    const int coins = user()->getCoinCount();
    player::tap(*dialog()->getClaimMenuItem(2));
    EXPECT_EQ(user()->getCoinCount(), coins + 150);
    EXPECT_EQ(dialog()->getClaimMenuItem(2), nullptr) << "its stamp takes its place";
    EXPECT_TRUE(rush()->isClaimedReward(2));
    closeAlert();
    EXPECT_EQ(badge(), 3);

    relaunch();
    showHub();
    player::tap(*button());
    ASSERT_NE(waitForAlert(), nullptr);
    EXPECT_EQ(dialog()->getClaimMenuItem(2), nullptr);
    EXPECT_EQ(user()->getCoinCount(), coins + 150);
}

TEST_F(CrownRushTest, NewCrownsLandOnTheButtonAndAllSeventyOpenTheDialog) {
    rush()->setCrownCount(60);
    rush()->addNewCrown(1);
    showLevelMap({PopupCheck::NewCrown});
    EXPECT_EQ(rush()->getNewCrownCount(), 0);
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert()) << "61 are not all";
    EXPECT_TRUE(chainFinished());

    rush()->addNewCrown(9);
    showLevelMap({PopupCheck::NewCrown});
    player::wait(0.5);
    EXPECT_FALSE(hub_->hasAlert());
    ASSERT_NE(waitForAlert(), nullptr);
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(CrownRushTest, TheWeeksEndPaysWhatIsLeftOnce) {
    rush()->setCrownCount(15);
    rush()->claimedReward(0);
    skip(8 * kSecondsPerDay);
    const int coins = user()->getCoinCount();
    showLevelMap({PopupCheck::VaridAridFinished});
    ASSERT_TRUE(player::waitUntil([this] { return dynamic_cast<ClaimRewardsLayer*>(hub_->getAlert()); }, 3));
    EXPECT_EQ(user()->getCoinCount(), coins + 100) << "step 1, paid before it shows";
    EXPECT_TRUE(rush()->isFinished());
    player::wait(2);
    shoot("crown-rush-leftovers");
    tap(gameText("Common.Claim"));
    player::wait(1.5);

    relaunch();
    showLevelMap({PopupCheck::VaridAridFinished});
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
    EXPECT_EQ(user()->getCoinCount(), coins + 100);
    EXPECT_EQ(button(), nullptr);
}

TEST_F(CrownRushTest, ItsTipsOpenFromTheInfoButtonAndGoAtATap) {
    showHub();
    player::tap(*button());
    ASSERT_NE(waitForAlert(), nullptr);
    tap("VaridAridAlert/button_info.png");
    ASSERT_TRUE(player::waitUntil([] { return player::find<VaridAridInfoAlert>(); }, 2));
    player::wait(1.2);
    shoot("crown-rush-tips");
    player::tap(View::center());
    player::wait(0.6);
    EXPECT_FALSE(player::find<VaridAridInfoAlert>());
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(CrownRushTest, Looks) {
    rush()->setCrownCount(42);
    rush()->claimedReward(1);
    shootAtEveryShape("crown-rush", [this] {
        open(VaridAridAlert::create());
        player::wait(0.3);
    });
}

}  // namespace
}  // namespace plumvale
