/*
 * Saves a player, relaunches a little over a week later, and follows the welcome-back gift from
 * the hub's chain to the player's coins. The fixture registers the daily bonus entry beside the
 * welcome-back one, as one test checks their order. Each test picks the checks that its hub runs,
 * and relaunches stand for kills, after which only saved state counts.
 */
#include "app/config/DataConfig.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/MainMenuItem.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/dailybonus/DailyBonusLayer.h"
#include "liveops-ui/welcomeback/WelcomeBackAlert.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "support/HubTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr double kWeek = 7.0 * kSecondsPerDay;

/// A player at level 35 who last played a week and an hour ago. The package's gift is 500 coins, two hours of lives
/// and three boosters.
class WelcomeBackTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeDailyBonusEntry);
        HubEntry::add(makeWelcomeBackEntry);
        java_->configure(R"({"adverts": {"available": false}})");
        reachLevel(35);
        fetchServerTime();
        // The launch is noted and saved before the clock moves, so that the next launch has a last
        // visit to measure the absence from.
        user()->didLaunched();
        DataManager::saveUserData();
        relaunch(kWeek + kSecondsPerHour);
        ASSERT_TRUE(user()->checkWelcomeBackReward());
        gift_ = 0;
        for (const Reward* reward : DataConfig::shareInstance()->getWelcomeBackReward()) {
            // Only the coins are kept for the later sums; lives and boosters in the gift leave
            // `gift_` as it is.
            if (reward->getType() == RewardType::Coins) gift_ = reward->getCount();
        }
        ASSERT_GT(gift_, 0);
    }

    void showLevelMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::WelcomeBackReward}; });
    }
    WelcomeBackAlert* dialog() const { return dynamic_cast<WelcomeBackAlert*>(hub_->getAlert()); }

    int gift_ = 0;
};

TEST_F(WelcomeBackTest, AWeekAwayPaysOnceAtTheFirstTapAfterTheEntrance) {
    const int coins = user()->getCoinCount();
    showLevelMap();
    ASSERT_TRUE(player::waitUntil([this] { return dialog(); }, 3));
    EXPECT_EQ(dialog()->getRewardNodes().size(), DataConfig::shareInstance()->getWelcomeBackReward().size());
    player::wait(0.5);
    player::tap(View::center());
    // Half a second after the dialog appeared it must still ignore taps; the next tap comes 0.6 s
    // later, about 1.1 s in, and pays.
    EXPECT_EQ(user()->getCoinCount(), coins) << "a tap during the entrance does nothing";
    player::wait(0.6);
    shoot("welcome-back");
    player::tap(View::center());
    EXPECT_EQ(user()->getCoinCount(), coins + gift_);
    // A second tap while the dialog is leaving must not pay the gift twice.
    player::tap(View::center());
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
    EXPECT_EQ(user()->getCoinCount(), coins + gift_);
    EXPECT_TRUE(chainFinished());
    EXPECT_FALSE(user()->checkWelcomeBackReward());
}

TEST_F(WelcomeBackTest, AKillRightAfterTheTapPaysNothingAgain) {
    const int coins = user()->getCoinCount();
    showLevelMap();
    // Waits for the dialog to accept a tap, so that the kill follows a claim and not an ignored
    // tap.
    ASSERT_TRUE(player::waitUntil([this] { return dialog() && dialog()->isReadyToClose(); }, 3));
    player::tap(View::center());
    // Nothing is saved by the test between the tap and this launch, so the coins survive only if
    // the claim saved them itself.
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), coins + gift_);
    EXPECT_FALSE(user()->checkWelcomeBackReward()) << "the return was saved with the gift";
    showLevelMap();
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
}

TEST_F(WelcomeBackTest, AShorterAbsenceIsOnlyNoted) {
    relaunch();
    // Turns the clock back: the absence of seven days and an hour becomes five days and an hour,
    // short of the week that the gift asks.
    skip(-2 * kSecondsPerDay);
    ASSERT_FALSE(user()->checkWelcomeBackReward());
    showLevelMap();
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
}

TEST_F(WelcomeBackTest, ComesAfterTheDailyBonusInTheChainAndOnAnIdleHub) {
    showHub(LayerType::LevelScene, [](TestHub& hub) {
        hub.order = {PopupCheck::DailyBonus, PopupCheck::WelcomeBackReward};
    });
    ASSERT_TRUE(player::waitUntil([this] { return dynamic_cast<DailyBonusLayer*>(hub_->getAlert()); }, 3));
    closeAlert();
    ASSERT_TRUE(player::waitUntil([this] { return dialog(); }, 2));

    // The chain is over, and the player opens the daily bonus: the gift follows it, half a second after it has gone.
    relaunch(kWeek + kSecondsPerHour);
    // A chain without the welcome-back check ends with the gift still waiting, which leaves it to
    // the idle hub to bring the dialog.
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::Rate}; });
    ASSERT_TRUE(chainFinished());
    player::tap(*hub_->getMenuItem(HubButtonSlot::DailyBonus));
    ASSERT_TRUE(dynamic_cast<DailyBonusLayer*>(waitForAlert()));
    player::pressBack();
    // 0.4 s falls inside the half second that the hub waits after the daily bonus closes.
    player::wait(0.4);
    EXPECT_FALSE(dialog()) << "not before the daily bonus has gone";
    ASSERT_TRUE(player::waitUntil([this] { return dialog(); }, 1));
}

TEST_F(WelcomeBackTest, Looks) {
    shootAtEveryShape("welcome-back", [this] {
        open(WelcomeBackAlert::create());
        player::wait(0.5);
    });
}

}  // namespace
}  // namespace plumvale
