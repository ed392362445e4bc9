/*
 * Drives the hub's level map and checks what it shows of Dreamland: a preview button while locked,
 * one announcement per edition, and the payout of a pot left behind when the edition ends. A test
 * sets the player's level, shows the map through showLevelMap(), then reads the button, the alert
 * or the coin count. The ladder's state lives in the user data, so relaunch() stands for a kill
 * and shows what had been saved by then.
 */
#include "app/TextTables.h"
#include "core/text/Format.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/EntryTest.h"
#include "liveops-ui/EventPosterAlert.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/dreamland/DreamlandMenuItem.h"
#include "liveops/modes/DreamlandData.h"

namespace plumvale {
namespace {

class DreamlandEntryTest : public EntryTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeDreamlandEntry);
        java_->configure(R"({"adverts": {"available": false}})");
    }

    DreamlandMenuItem* button() const {
        return dynamic_cast<DreamlandMenuItem*>(hub_->getMenuItem(HubButtonSlot::Dreamland));
    }
    static DreamlandData* ladder() { return user()->getDreamlandData(); }
    static int coins() { return user()->getCoinCount(); }
    void showLevelMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) {
            // With just these two checks in the order, chainFinished() speaks for Dreamland alone
            // and no other popup can hold the chain up.
            hub.order = {PopupCheck::DreamlandOpen, PopupCheck::DreamlandFinished};
        });
    }
};

TEST_F(DreamlandEntryTest, BeforeItUnlocksTheButtonIsAPreviewThatOpensTheLockedPoster) {
    reachLevel(kDreamlandLevelsPreviewLevel - 1);
    showLevelMap();
    EXPECT_EQ(button(), nullptr);

    // Reaching the unlock level itself still gives a preview; the tests below go one level higher
    // to get the real button.
    reachLevel(kDreamlandLevelsUnlockLevel);
    showLevelMap();
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->isPreview());
    EXPECT_TRUE(chainFinished()) << "nothing to announce yet";
    expectLockedPoster(*button(), util::Format(gameText("DreamlandLocked.info"), kDreamlandLevelsUnlockLevel));
}

TEST_F(DreamlandEntryTest, AnEditionIsAnnouncedOnceEvenAcrossAKillAndItsButtonGoesWithItsClock) {
    reachLevel(kDreamlandLevelsUnlockLevel + 1);
    showLevelMap();
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->isPreview());
    ASSERT_TRUE(dynamic_cast<EventPosterAlert*>(waitForAlert()));
    EXPECT_EQ(ladder()->getOpenIndex(), 1);

    relaunch();
    showLevelMap();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    EXPECT_FALSE(hub_->hasAlert()) << "once an edition";

    expectButtonGoesWithClock(*button());
}

TEST_F(DreamlandEntryTest, APotLeftAtTheEditionsEndIsPaidOnceOnTheMapAndNotAgainAfterAKill) {
    reachLevel(kDreamlandLevelsUnlockLevel + 1);
    ASSERT_TRUE(ladder()->checkNewDreamland());
    // With the opening marked as announced, the map has the unpaid pot as its business and not the
    // poster.
    ladder()->didAutoPopReminder();
    ladder()->setCurrentLevelID(3);
    ladder()->addReward(Reward::create(RewardType::Coins, 300));
    DataManager::saveUserData();
    skip(ladder()->getRemainSeconds() + 10);
    // Read after the edition has run out but before the map is shown, so the difference is the
    // payout alone.
    const int before = coins();

    showLevelMap();
    EXPECT_TRUE(player::waitUntil([] { return player::find("ClaimRewardsLayer"); }, 5));
    EXPECT_EQ(coins(), before + 300) << "credited as it shows";
    EXPECT_TRUE(ladder()->isFinished());
    // Killed while the rewards show: nothing is owed any more.
    relaunch();
    EXPECT_EQ(coins(), before + 300);
    showLevelMap();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    EXPECT_FALSE(player::find("ClaimRewardsLayer"));
    EXPECT_EQ(coins(), before + 300);
}

}  // namespace
}  // namespace plumvale
