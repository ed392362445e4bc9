/*
 * Plays the screen of the unlimited levels, the mode for a player past the last main level, and
 * the map button that leads to it. The tests set up progress in the saved data, enter through
 * enterHavingWon or enterMap, and let the opening chain run: it opens the next stone, walks the
 * avatar there and presents any gift due. While the chain runs, the layer takes no input, so a
 * test waits for it to finish or for a certain dialog before it taps.
 */
#include "app/DataManager.h"
#include "app/GameConstants.h"
#include "app/user/UserData.h"
#include "engine/scene/Stage.h"
#include "hub/HubEntry.h"
#include "hub/buttons/UnlimitedMenuItem.h"
#include "hub/entries/HubEntries.h"
#include "hub/map/MainMenuLayer.h"
#include "hub/map/ProfileNode.h"
#include "hub/unlimited/UnlimitedLevelsLayer.h"
#include "level/Level.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "liveops/sales/PiggyBankData.h"
#include "store/lives/LifeStoreAlert.h"
#include "support/HubTest.h"
#include "support/UiTest.h"
#include "ui/time/TimerLabel.h"
#include "ui/tips/TipNode.h"

namespace plumvale {
namespace {

/// A player past the last main level, who has won the first `won` of the unlimited levels and claimed the first
/// `claimed` gifts, and comes back to the screen as from the last of those levels.
class UnlimitedLevelsLayerTest : public UiTest {
protected:
    // Leaving one screen for the other goes through the router, so both routes need a builder
    // before a test follows one.
    UnlimitedLevelsLayerTest() {
        SceneRouter::add<route::LevelMap>([](const route::LevelMap& to) { return MainMenuLayer::scene(to.from); });
        SceneRouter::add<route::UnlimitedLevels>(
            [](const route::UnlimitedLevels&) { return UnlimitedLevelsLayer::scene(); });
    }

    // The order matters: passing the main levels lets checkNewLevels open an edition, wins are
    // then recorded from level 1 up, and gifts are claimed only after the wins that earn them. The
    // wait is short on purpose, so that a test can still see the state before the chain has done
    // its work.
    UnlimitedLevelsLayer* enterHavingWon(int won, int claimed = 0) {
        DataManager::currentUser()->unlockAllLevels(kMaxLevelID + 1);
        mode().checkNewLevels();
        for (int index = 1; index <= won; ++index) mode().levelDidFinished(index);
        for (int gift = 1; gift <= claimed; ++gift) mode().claimReward(gift);
        // With no win there is no newly opened level to present.
        if (won == 0) mode().clearUnlockLevelID();
        screen_ = layer_ = UnlimitedLevelsLayer::create();
        Stage::replaceScene(LayerBoard::builtSceneWith(layer_));
        player::wait(0.1);
        return layer_;
    }

    /// Once the presentation takes input.
    void claim() {
        ASSERT_TRUE(player::waitUntil([this] { return layer_->hasAlert() && layer_->getAlert()->isEnabled(); }, 10));
        tap("Claim");
    }

    static UnlimitedLevelsData& mode() { return *DataManager::sharedUnlimitedLevelsData(); }
    static int coins() { return DataManager::currentUser()->getCoinCount(); }

    /// Until the chain has run out, claiming each gift that it shows.
    bool settle() {
        // The condition itself taps Claim whenever a gift is ready, so one call gets through
        // several gifts. Gives false if the chain is still running after 20 seconds.
        return player::waitUntil(
            [this] {
                if (layer_->hasAlert() && layer_->getAlert()->isEnabled() && player::find("Claim")) tap("Claim");
                return layer_->isAutoPopupDone() && !player::find("ClaimRewardsLayer");
            },
            20);
    }

    /// The level map past the last main level, once its chain has run.
    MainMenuLayer* enterMap() {
        map_ = MainMenuLayer::createWithLevelID(LayerType::None, kMaxLevelID);
        screen_ = map_.get();
        Stage::replaceScene(LayerBoard::builtSceneWith(map_));
        // The new edition is announced first.
        const auto closeAnnouncement = [this] {
            // Presses back only once the alert takes input, and tries again at each check until
            // the chain is done.
            if (player::find("UnlimitedLevelOpenAlert") && map_->getAlert()->isEnabled()) player::pressBack();
            return map_->isAutoPopupDone() && map_->isLayerEnabled();
        };
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // give the map.
        EXPECT_TRUE(player::waitUntil(closeAnnouncement, 10));
        return map_.get();
    }

    // Hold the layers, so a test can still read them after the stage has moved on to another
    // scene.
    Retained<UnlimitedLevelsLayer> layer_;
    Retained<MainMenuLayer> map_;
};

TEST_F(UnlimitedLevelsLayerTest, AWonLevelOpensTheNextStoneAndTheAvatarWalksThereWithoutAStartDialog) {
    enterHavingWon(3);
    // The win is already in the data, but the stone stays locked until the chain opens it before
    // the player's eyes.
    EXPECT_EQ(layer_->getLevelMenuItem(4)->getStatus(), UnlimitedLevelMenuItem::Status::Locked);
    EXPECT_FALSE(layer_->isLayerEnabled());

    ASSERT_TRUE(settle());
    EXPECT_EQ(layer_->getLevelMenuItem(4)->getStatus(), UnlimitedLevelMenuItem::Status::Open);
    EXPECT_EQ(layer_->getLevelMenuItem(5)->getStatus(), UnlimitedLevelMenuItem::Status::Locked);
    EXPECT_NEAR(layer_->getProfileNode()->getPosition().x, layer_->getLevelMenuItem(4)->getPosition().x, 1);
    EXPECT_TRUE(layer_->isLayerEnabled());
    EXPECT_FALSE(layer_->hasAlert());
}

TEST_F(UnlimitedLevelsLayerTest, TheFifthWinOpensTheFirstGiftThenTheSixthLevelAndItsStartDialog) {
    enterHavingWon(5);
    // Taken before the gift is claimed, to measure the 100 coins that it pays.
    const int before = coins();
    ASSERT_TRUE(player::waitUntil([] { return player::find("ClaimRewardsLayer"); }, 10)) << "the gift opens first";
    // The gift holds the chain: the sixth stone opens only after the claim.
    EXPECT_EQ(layer_->getLevelMenuItem(6)->getStatus(), UnlimitedLevelMenuItem::Status::Locked);
    claim();
    EXPECT_TRUE(mode().isGiftClaimed(1));
    EXPECT_EQ(coins(), before + 100);

    ASSERT_TRUE(player::waitUntil([] { return player::find("GameUnlimitedStartAlert"); }, 10));
    EXPECT_EQ(layer_->getLevelMenuItem(6)->getStatus(), UnlimitedLevelMenuItem::Status::Open);
    EXPECT_TRUE(player::find("UnlimitedLevelLayer/giftBoxOpened.png"));
}

TEST_F(UnlimitedLevelsLayerTest, TheLastGiftLeavesForTheLevelMap) {
    // With two gifts claimed, the third is the only one left to present.
    enterHavingWon(kUnlimitedLevelCount, 2);
    claim();
    EXPECT_TRUE(mode().isGiftClaimed(3));
    player::wait(0.3);
    // The map must not cut in right after the claim. It is still absent at 0.3 seconds and has to
    // come within ten more.
    EXPECT_FALSE(player::find("MainMenuLayer"));
    EXPECT_TRUE(player::waitUntil([] { return player::find("MainMenuLayer"); }, 10));
}

TEST_F(UnlimitedLevelsLayerTest, AGiftBoxShowsAndHidesItsRewardsAndATouchElsewhereHidesThem) {
    // The first gift is claimed beforehand, so its box stands open and the chain has none to
    // present.
    enterHavingWon(5, 1);
    ASSERT_TRUE(settle());
    // The first box, opened and in view below the sixth level.
    MenuItemSpriteExt* box = layer_->getGiftMenuItem(1);
    const auto tipShown = [] { return player::find("TipNode") != nullptr; };

    player::tap(*box);
    player::wait(0.5);
    EXPECT_TRUE(tipShown());
    player::tap(*box);
    player::wait(0.5);
    EXPECT_FALSE(tipShown()) << "the same box hides it";

    player::tap(*box);
    player::wait(0.5);
    // A point away from the box, so this touch closes the tip without being a second tap on it.
    player::tap({100, 640});
    player::wait(0.5);
    EXPECT_FALSE(tipShown());
}

TEST_F(UnlimitedLevelsLayerTest, WithoutALifeALevelOpensTheLifeStore) {
    enterHavingWon(0);
    ASSERT_TRUE(settle());
    // Takes as many lives as the player has, which leaves none.
    DataManager::currentUser()->costLife(DataManager::currentUser()->getLifeCount(), true);
    player::tap(*layer_->getLevelMenuItem(1));
    EXPECT_TRUE(player::waitUntil([] { return player::find("LifeStoreAlert"); }, 5));
}

TEST_F(UnlimitedLevelsLayerTest, PastTheLastMainLevelTheMapsButtonLeadsThere) {
    // Registered before enterMap, since the map makes its buttons from the entries known when it
    // is built.
    HubEntry::add(makeUnlimitedLevelsEntry);
    DataManager::currentUser()->unlockAllLevels(kMaxLevelID + 1);
    ASSERT_TRUE(DataManager::currentUser()->isPassedAllLevels());
    MainMenuLayer* map = enterMap();

    auto* button = dynamic_cast<UnlimitedMenuItem*>(map->getMenuItem(HubButtonSlot::UnlimitedLevels));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getPosition(), map->getMenuItemPosition(0, DirectionType::Left));
    EXPECT_EQ(button->getTimeLabel(), nullptr) << "an open edition has no end";
    shoot("hub-unlimited-button");
    player::tap(*button);
    EXPECT_TRUE(player::waitUntil([] { return player::find("UnlimitedLevelsLayer"); }, 10));
}

TEST_F(UnlimitedLevelsLayerTest, TheDailyBonusStandsOnTheLeftAndTheMissionsLastOnTheRight) {
    for (const HubButtonSlot slot : {HubButtonSlot::Mission, HubButtonSlot::StarChallenge, HubButtonSlot::DailyBonus,
                                     HubButtonSlot::LuckyCoupon, HubButtonSlot::StarChest}) {
        // The slot is captured by value because the factory runs later, when the loop's variable
        // is gone.
        HubEntry::add(
            [slot](MainLayerBoard& hub) { return std::make_unique<TestEntry>(hub, TestEntry::Setup{.slot = slot}); });
    }
    enterHavingWon(0);
    const auto& left = layer_->getMenuItems(DirectionType::Left);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().get(), layer_->getMenuItem(HubButtonSlot::DailyBonus));
    // Of the five entries, one stands on the left and three on the right. The chest gets no button
    // here, and the missions come last although they were registered first.
    EXPECT_EQ(layer_->getMenuItems(DirectionType::Right).size(), 3u) << "the chest stays on the map";
    EXPECT_EQ(layer_->getMenuItems(DirectionType::Right).back().get(), layer_->getMenuItem(HubButtonSlot::Mission));
    EXPECT_EQ(layer_->getMenuItems(DirectionType::Right).front().get(),
              layer_->getMenuItem(HubButtonSlot::LuckyCoupon));
}

TEST_F(UnlimitedLevelsLayerTest, ThePiggyBankStandsHereOnlyOnceItIsFull) {
    HubEntry::add(makePiggyBankEntry);
    PiggyBankData* bank = DataManager::currentUser()->getPiggyBankData();
    for (const bool full : {false, true}) {
        if (full) bank->addCoins(bank->getMaxCoins());
        enterHavingWon(0);
        // The bank is active in both rounds, so a missing button can only come from its not being
        // full.
        ASSERT_TRUE(bank->isActive());
        EXPECT_EQ(layer_->getMenuItem(HubButtonSlot::PiggyBank) != nullptr, full) << (full ? "full" : "filling");
    }
    shoot("unlimited-levels-full-piggy-bank");
}

TEST_F(UnlimitedLevelsLayerTest, WhileNewMainLevelsCloseAnEditionItsButtonCountsDownAndGoes) {
    HubEntry::add(makeUnlimitedLevelsEntry);
    DataManager::currentUser()->unlockAllLevels(kMaxLevelID + 1);
    // The edition has to open while the last main level still counts as won; only then can taking
    // its stars away close it.
    mode().checkNewLevels();
    // As an update that brings new main levels leaves the last one unwon.
    DataManager::currentUser()->getLevelWithID(kMaxLevelID)->getLevelStar()->setStar(0);
    MainMenuLayer* map = enterMap();
    // Closing is the state with an end, which is why this button has a countdown where an open
    // edition's has none.
    ASSERT_EQ(mode().getStatus(), UnlimitedStatus::Closing);

    MainMenuItem* button = map->getMenuItem(HubButtonSlot::UnlimitedLevels);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(player::find("MainMenuLayer/Button/button_unlimited2.png"), nullptr);
    ASSERT_NE(button->getTimeLabel(), nullptr);
    EXPECT_TRUE(button->getTimeLabel()->isVisible());
    shoot("hub-unlimited-button-closing");

    // One second past the end, then time for the button to notice and hide.
    skip(mode().getRemainSeconds() + 1);
    player::wait(1.5);
    EXPECT_FALSE(button->isVisible()) << "the edition is over";
}

}  // namespace
}  // namespace plumvale
