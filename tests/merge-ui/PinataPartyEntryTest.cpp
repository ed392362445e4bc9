/*
 * Follows a pinata party from the map: when it begins, how its start is announced, where Play
 * leads and what its end pays out. Entering the map starts or ends the party and puts a state
 * alert into the chain of popups, which the tests wait for and close. The later tests save and
 * then enter or launch again, to show that neither the announcement nor the payment comes twice.
 */
#include "MergeDialogTest.h"
#include "merge-ui/pinata/PinataPartyLooks.h"
#include "merge-ui/pinata/PinataPartyStateAlert.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/items/MergeItemData.h"
#include "merge/pinata/PinataPartyData.h"
#include "merge/storage/MergeTilePageData.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/screen/SceneRouter.h"

namespace plumvale {
namespace {

/// The test clock stands on a Saturday, in the party's days.
class PinataPartyEntryTest : public MergeMapTest {
protected:
    static PinataPartyData* party() { return DataManager::currentMergeData()->getPinataPartyData(); }
    static int energy() { return DataManager::currentMergeData()->getEnergyData()->getNumReal(); }

    // Null if no alert came or if it is of another kind, so the tests check the result before they
    // use it.
    PinataPartyStateAlert* waitForState() const { return dynamic_cast<PinataPartyStateAlert*>(waitForAlert()); }
};

TEST_F(PinataPartyEntryTest, BelowTownLevelNineNoPartyBegins) {
    reachTownLevel(8);
    enterMap();
    EXPECT_FALSE(party()->isActive());
}

TEST_F(PinataPartyEntryTest, TheStartShowsOnceOnTheMapInTheChain) {
    reachTownLevel(9);
    enterMap(false);
    // Held here because the alert is still asked about isDidClickPlay() after it has closed.
    const Retained<PinataPartyStateAlert> start = waitForState();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getStatus(), PinataPartyStateAlert::Status::Start);
    EXPECT_TRUE(party()->isActive());
    EXPECT_EQ(party()->getBatCount(), 15);
    EXPECT_FALSE(start->getClock()->isStopped());

    player::pressBack();
    // The chain must finish and give the map back its input even when the alert is closed without
    // playing.
    EXPECT_TRUE(player::waitUntil([this] { return map_->isAutoPopupDone() && map_->isLayerEnabled(); }, 10));
    EXPECT_FALSE(start->isDidClickPlay()) << "closed, not played";

    DataManager::saveUserData();
    enterMap();
    EXPECT_EQ(player::find<PinataPartyStateAlert>(), nullptr) << "once a party";
}

TEST_F(PinataPartyEntryTest, PlayLeadsToTheMergeBoard) {
    int boards = 0;
    // Replaces the board's scene with an empty one and counts the visits, so only the routing is
    // tested.
    SceneRouter::add<route::MergeBoard>([&](const route::MergeBoard&) {
        ++boards;
        return Scene::create();
    });
    reachTownLevel(9);
    enterMap(false);
    ASSERT_NE(waitForState(), nullptr);
    tap(gameText("Common.Play"));
    player::wait(1);
    EXPECT_EQ(boards, 1);
}

TEST_F(PinataPartyEntryTest, AfterItsTimeTheEndPaysWhatTheBatsLeftStillReach) {
    reachTownLevel(9);
    enterMap();
    ASSERT_TRUE(party()->isActive());
    // 15 bats, 30 more, and a bat of level 2 left on the board, worth 3: 48 smashes break the first pinata (20), not
    // the second (40 more).
    party()->addBatCount(30);
    MergeItemData* bat = MergeItemData::create(3001, 2);
    const MergeTilePos* tile = DataManager::currentMergeData()->getTilePageData()->getEmptyTilePos();
    bat->setPos(tile->getRow(), tile->getCol());
    DataManager::currentMergeData()->getTilePageData()->setItemData(bat);
    // The relaunch reads the saved game, so the added bats and the board's item have to be saved
    // first.
    DataManager::saveUserData();

    // Ten seconds past the end, so the party is over when the map opens.
    relaunch(party()->getRemainSeconds() + 10);
    // Read after the relaunch, so that energy gained in the time away does not count as part of
    // the reward.
    const int before = energy();
    enterMap(false);
    PinataPartyStateAlert* end = waitForState();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getStatus(), PinataPartyStateAlert::Status::Timeout);
    EXPECT_EQ(party()->getBatCount(), 48) << "the board's bat joined the party's";
    EXPECT_TRUE(end->getClock()->isStopped());

    player::pressBack();
    ASSERT_TRUE(player::waitUntil([] { return player::find<ClaimRewardsLayer>() != nullptr; }, 5));
    // The 15 energy is there as soon as the rewards show. Claiming them below must not add it
    // again, which the check after the next relaunch confirms.
    EXPECT_EQ(energy(), before + 15) << "credited before it shows";
    EXPECT_EQ(player::find<ClaimRewardsLayer>()->getSubtitle(),
              gameText("PinataParty.finished") + "\n" + gameText("Common.UnclaimedRewards"));
    EXPECT_FALSE(party()->isActive());
    claimShownRewards();
    EXPECT_TRUE(player::waitUntil([this] { return map_->isAutoPopupDone() && map_->isLayerEnabled(); }, 10));

    relaunch();
    EXPECT_EQ(energy(), before + 15);
    EXPECT_FALSE(party()->isActive());
}

TEST_F(PinataPartyEntryTest, Looks) {
    reachTownLevel(9);
    // Starts the party without a visit to the map, so that the alerts have a running one to show.
    // Which of the two appears depends on the status passed to create().
    party()->checkActive();
    shootAtEveryShape("pinata-start",
                      [this] { open(PinataPartyStateAlert::create(PinataPartyStateAlert::Status::Start)); });
    shootAtEveryShape("pinata-timeout",
                      [this] { open(PinataPartyStateAlert::create(PinataPartyStateAlert::Status::Timeout)); });
}

}  // namespace
}  // namespace plumvale
