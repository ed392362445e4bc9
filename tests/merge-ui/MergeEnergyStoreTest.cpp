/*
 * Checks the energy store opened from the map's energy counter: one deal paid by a video and two
 * paid in coins. The tests compare the stored energy with its value before the purchase, then
 * relaunch to see that it was kept. The paying paths also go through the reward pop-up, which has
 * to be claimed before the next deal can be tapped.
 */
#include "merge-ui/store/MergeEnergyStoreAlert.h"

#include "MergeDialogTest.h"
#include "core/events/VTEventCenter.h"
#include "merge-ui/store/MergeEnergyStoreCells.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergyData.h"
#include "store/coins/CoinStoreAlert.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/text/AnimateLabel.h"
#include "ui/video/CommonVideoItem.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

class MergeEnergyStoreTest : public MergeMapTest {
protected:
    /// By the map's energy counter.
    MergeEnergyStoreAlert* openStore() {
        player::tap(*map_->getTopCommonPanel()->getMainPanel(MainPanelType::Energy));
        // Null both when no dialog comes and when a different one does, so the tests assert on it
        // before using it.
        return dynamic_cast<MergeEnergyStoreAlert*>(waitForAlert());
    }

    int shownEnergy() const {
        MainBasePanel* panel = map_->getTopCommonPanel()->getMainPanel(MainPanelType::Energy);
        for (AnimateLabel* label : player::findAll<AnimateLabel>()) {
            // Other animated labels may be on stage, so the counter's own is picked by its parent.
            // Without one the result is -1, which no expected amount matches.
            if (label->getParent() == panel) return label->getShownNumber();
        }
        return -1;
    }
    static int energy() { return DataManager::currentMergeData()->getEnergyData()->getNumReal(); }
};

TEST_F(MergeEnergyStoreTest, TheMapsEnergyCounterOpensTheThreeDealsWithTheSidesOutOfTheWay) {
    enterMap();
    MergeEnergyStoreAlert* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getVideoCell()->getAmount(), 10);
    EXPECT_EQ(store->getCoinCell(0)->getAmount(), 100);
    EXPECT_EQ(store->getCoinCell(0)->getCoins(), 2000);
    EXPECT_EQ(store->getCoinCell(1)->getAmount(), 220);
    EXPECT_EQ(store->getCoinCell(1)->getCoins(), 4000);
    // The left panel makes room for the store, and comes back once the store has closed.
    EXPECT_EQ(map_->getLeftUIPanel()->getUIStatus(), UIPanel::Status::Hidden);
    EXPECT_EQ(map_->getTopUIPanel()->getUIStatus(), UIPanel::Status::Shown) << "where the energy flies";

    player::pressBack();
    ASSERT_TRUE(player::waitUntil([this] { return !map_->hasAlert(); }, 3));
    player::wait(1);
    EXPECT_EQ(map_->getLeftUIPanel()->getUIStatus(), UIPanel::Status::Shown);
    EXPECT_TRUE(map_->isLayerEnabled());
}

TEST_F(MergeEnergyStoreTest, AVideoPaysOnceAndTheRefillSurvivesAKill) {
    // The answers are used in order: the first video is closed early, the second runs to its end.
    java_->configure(R"({"adverts": {"videos": ["skipped", "completed"]}})");
    enterMap();
    const int before = energy();
    MergeEnergyStoreAlert* store = openStore();
    ASSERT_NE(store, nullptr);
    auto* watch = player::find<CommonVideoItem>();
    ASSERT_NE(watch, nullptr);

    player::tap(*watch);
    player::wait(2);
    EXPECT_EQ(energy(), before) << "a video closed early";
    EXPECT_EQ(player::find<ClaimRewardsLayer>(), nullptr);

    player::tap(*watch);
    player::wait(1);
    // The energy is already in the data before the reward is claimed; the claim brings the shown
    // counter up to it.
    EXPECT_EQ(energy(), before + 10);
    claimShownRewards();
    // Posts the completion a second time by hand. The amount must stay at 10 above the start, not
    // 20.
    VTEventCenter::post(kAdVideoCallbackEventCompleted);
    player::wait(1);
    EXPECT_EQ(energy(), before + 10) << "a completion reported twice";
    EXPECT_EQ(shownEnergy(), before + 10) << "flown to the counter";

    // Nothing is saved here by the test, so the energy survives only if the purchase stored it.
    relaunch();
    EXPECT_EQ(energy(), before + 10);
}

TEST_F(MergeEnergyStoreTest, TooFewCoinsOpenTheCoinStoreAndSpendNothing) {
    enterMap();
    // One coin short of the first deal's 2000.
    setCoins(1999);
    const int before = energy();
    MergeEnergyStoreAlert* store = openStore();
    ASSERT_NE(store, nullptr);

    player::tap(*store->getCoinCell(0)->getButton());
    player::wait(1);
    EXPECT_NE(player::find<CoinStoreAlert>(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), 1999);
    EXPECT_EQ(energy(), before);
    player::pressBack();
    player::wait(1);
    // The coin store must be gone before the taps below, which are meant for the energy store
    // under it.
    ASSERT_EQ(player::find<CoinStoreAlert>(), nullptr);

    // Exactly enough for both deals: 4000 for 220 energy and 2000 for 100 leave no coins and 320
    // energy more.
    setCoins(6000);
    player::tap(*store->getCoinCell(1)->getButton());
    player::wait(1);
    claimShownRewards();
    player::tap(*store->getCoinCell(0)->getButton());
    player::wait(1);
    claimShownRewards();
    EXPECT_EQ(user()->getCoinCount(), 0);
    EXPECT_EQ(energy(), before + 320);

    relaunch();
    EXPECT_EQ(energy(), before + 320);
    EXPECT_EQ(user()->getCoinCount(), 0);
}

TEST_F(MergeEnergyStoreTest, Looks) {
    shootAtEveryShape("merge-energy-store", [this] { open(MergeEnergyStoreAlert::create()); });
}

}  // namespace
}  // namespace plumvale
