/*
 * Runs the whole town screen, from the popup chain that starts on entry to the buttons that lead
 * to the map and the merge board. A test usually sets up cash, XP or stars, calls enter() to put a
 * new layer on the stage, and then waits either for a dialog or for settle(), which reports that
 * the chain has ended. Much of it is about order: which popup comes first, what holds the level-up
 * dialog back, and that two of them are never up together. The tests for locked players use the
 * plain UI fixture instead, without the merge game opened.
 */
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "hub/map/MainMenuLayer.h"
#include "level/Level.h"
#include "liveops/Reward.h"
#include "merge-ui/info/MergeItemCollectionAlert.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge/MergeConstants.h"
#include "town-ui/TownBuildingAlert.h"
#include "town-ui/TownBuildingBuildItem.h"
#include "town-ui/TownBuildingNode.h"
#include "town-ui/TownLayer.h"
#include "town-ui/TownLevelUpAlert.h"
#include "town-ui/TownUiTest.h"
#include "town/TownConfig.h"
#include "ui/screen/SceneRouter.h"

namespace plumvale {
namespace {

class TownLayerTest : public TownUiTest {
protected:
    void SetUp() override {
        TownUiTest::SetUp();
        // The three routes cover the places that the buttons tapped below lead to: the town, the
        // level map and the merge board.
        SceneRouter::add<route::Town>(
            [](const route::Town& to) { return TownLayer::scene(to.from, to.showBuildingAlert); });
        SceneRouter::add<route::LevelMap>([](const route::LevelMap& to) { return MainMenuLayer::scene(to.from); });
        SceneRouter::add<route::MergeBoard>([](const route::MergeBoard&) { return MergeGameLayer::scene(); });
    }

    // Replaces the running scene with a new town and points the inherited map_ at that town's own
    // map, so showMap() is not needed here. Progress that the entry popups should react to has to
    // be set before this call.
    TownLayer* enter(LayerType from = LayerType::None, bool showBuildingAlert = false) {
        town_ = TownLayer::create(from, showBuildingAlert);
        screen_ = town_;
        Stage::replaceScene(LayerBoard::builtSceneWith(town_));
        player::wait(0.1);
        map_ = town_->getBuildingLayer();
        return town_;
    }

    /// Runs the chain to its end, closing nothing.
    bool settle() {
        // A dialog left open makes this return false after ten seconds, so a test with a level-up
        // due has to claim it before settling.
        return player::waitUntil([this] { return town_->isAutoPopupDone() && !town_->hasAlert(); }, 10);
    }

    static TownLevel* townLevel() { return town()->getTownLevel(); }
    /// Enough XP for this many levels more.
    static void earnLevels(int levels) {
        // Starting from minus the XP already held makes the final total exactly what the levels
        // ask. At level 1 with 20 XP and levels = 2, the loop visits levels 1 and 2, and the town
        // is given their two amounts less 20. The level itself does not move until a dialog is
        // claimed, so the loop's bound stays put.
        int xp = -static_cast<int>(townLevel()->getXP());
        for (int level = townLevel()->getLevel(); level < townLevel()->getLevel() + levels; ++level) {
            xp += DataConfig::shareInstance()->getTownLevelCfg(level)->getXP();
        }
        townLevel()->addXP(xp);
    }

    /// Where the last building to open has opened.
    static constexpr int kEveryBuildingOpen = 38;

    // Counts dialogs instead of finding one, so that two open at the same time are noticed.
    static int levelUpDialogs() { return static_cast<int>(player::findAll<TownLevelUpAlert>().size()); }

    // The layer entered last. settle() and the tests read it, so enter() has to run first.
    Retained<TownLayer> town_;
};

TEST_F(TownLayerTest, TwoLevelsOfXPGiveTwoLevelUpDialogsInARowAndThenTheOpenedBuildingsLoseTheirClouds) {
    earnLevels(2);
    ASSERT_EQ(building(kHenhouse)->getUnlockLevel(), 3);
    enter();
    // Taken before the first claim, as the base to which the rewards of both levels are added.
    const int coins = user()->getCoinCount();
    const RewardList& first = DataConfig::shareInstance()->getTownLevelCfg(1)->getRewards();
    const RewardList& second = DataConfig::shareInstance()->getTownLevelCfg(2)->getRewards();
    const auto coinsOf = [](const RewardList& rewards) {
        int sum = 0;
        for (const Reward* reward : rewards) sum += reward->getType() == RewardType::Coins ? reward->getCount() : 0;
        return sum;
    };

    // Each pair is the level after a claim and the coins paid by then. The second sum includes the
    // first, because the balance is compared with the one from before both claims.
    for (const auto& [level, paid] : {std::pair{2, coinsOf(first)}, std::pair{3, coinsOf(first) + coinsOf(second)}}) {
        // Being open is not enough: the dialog must also be enabled, or the back key pressed next
        // would prove nothing about it.
        ASSERT_TRUE(
            player::waitUntil([] { return levelUpDialogs() == 1 && player::find<TownLevelUpAlert>()->isEnabled(); }));
        player::pressBack();
        player::wait(0.5);
        EXPECT_EQ(levelUpDialogs(), 1) << "the back key leaves it";
        player::tap(*player::find(gameText("Common.Claim")));
        EXPECT_EQ(townLevel()->getLevel(), level);
        EXPECT_EQ(user()->getCoinCount(), coins + paid) << "each pays its own level once";
        EXPECT_EQ(TownData::create()->getTownLevel()->getLevel(), level) << "and saves";
        EXPECT_LE(levelUpDialogs(), 1);
    }
    TownBuildingBuildItem* button = map_->getBuildingBuildItem(kHenhouse);
    ASSERT_TRUE(player::waitUntil([this] { return map_->getLockedNode(kHenhouse) == nullptr; }, 3));
    // The two waits bracket the moment when the build button wakes: still disabled 1.8 seconds
    // after the locked node is gone, enabled a tenth of a second later. Changing the length of the
    // cloud animation means changing both.
    player::wait(1.8);
    EXPECT_FALSE(button->isEnabled());
    player::wait(0.1);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(settle());
    EXPECT_TRUE(town_->isLayerEnabled());
}

TEST_F(TownLayerTest, FromTheMergeBoardTheSuggestedBuildingOpensFirstWhenItCanBeUpgraded) {
    // This cash is what makes the current building upgradable. The next test leaves it out, and
    // there the level-up dialog comes without a building dialog.
    earn(10);
    earnLevels(1);
    enter(LayerType::MergeBoard, true);
    ASSERT_TRUE(player::waitUntil([] { return player::find<TownBuildingAlert>() != nullptr; }, 2));
    EXPECT_EQ(player::find<TownBuildingAlert>()->getBuildingData(), town()->getCurrentBuildingData());
    EXPECT_EQ(levelUpDialogs(), 0) << "before the level-up";
}

TEST_F(TownLayerTest, FromTheMergeBoardABuildingThatCannotBeUpgradedOpensNothing) {
    earnLevels(1);
    enter(LayerType::MergeBoard, true);
    ASSERT_TRUE(player::waitUntil([] { return levelUpDialogs() == 1; }, 2));
    EXPECT_EQ(player::find<TownBuildingAlert>(), nullptr);
}

TEST_F(TownLayerTest, XPArrivingWhileALevelUpDialogIsOpenOpensNoSecond) {
    enter();
    ASSERT_TRUE(settle());
    earnLevels(1);
    // The same reward object serves both calls, so it is retained across the wait between them.
    Retained<Reward> xp = Reward::create(RewardType::TownXP, 5);
    // The icons of two steps in a row, the second landing while the dialog that the first opened is up.
    town_->collectXPAction(View::center(), xp);
    player::wait(0.6);
    town_->collectXPAction(View::center(), xp);
    // Long enough for a second dialog to appear, if the second arrival were to open one.
    player::wait(2);
    EXPECT_EQ(levelUpDialogs(), 1);
}

TEST_F(TownLayerTest, BackFromAWonLevelTheStarsFlyToTheChestBeforeAnyOtherPopup) {
    // The won level is number 10, one below the level that the fixture reaches. Both the new star
    // count and the ID of the level are set before entering, and a level-up is made due as well,
    // so that the stars have a popup to come before.
    Level* won = user()->getLevelWithID(kOpenLevel - 1);
    won->getLevelStar()->setNewStar(2);
    user()->setNewStarLevelID(won->getLevelID());
    earnLevels(1);
    enter(LayerType::LevelScene);
    ASSERT_TRUE(player::waitUntil([] { return player::find("MainMenuLayer/star.png") != nullptr; }, 2));
    EXPECT_EQ(levelUpDialogs(), 0);
    ASSERT_TRUE(player::waitUntil([] { return levelUpDialogs() == 1; }, 5));
    EXPECT_EQ(player::find("MainMenuLayer/star.png"), nullptr) << "the stars have landed first";
}

TEST_F(TownLayerTest, ALevelChangeHoldsTheLevelUpBackUntilItsAnimationHasEnded) {
    enter();
    ASSERT_TRUE(settle());
    // The first step leaves the town short of its next level, and the second, which ends the bakery's level, not.
    earn(100);
    ASSERT_TRUE(building(kBakery)->upgradeBuilding());
    ASSERT_FALSE(townLevel()->canLevelUp());
    // The first step was taken on the data alone. This second one goes through the dialog, because
    // it is the screen's own upgrade animation that has to hold the level-up back.
    map_->showTownBuildingAlert(building(kBakery));
    player::wait(0.5);
    ASSERT_TRUE(building(kBakery)->isMajorUpgrade());
    player::tap(*player::find(mergeText("TownBuildingAlert.Upgrade")));
    ASSERT_TRUE(townLevel()->canLevelUp());
    EXPECT_TRUE(town_->isUpgrading());
    // Looks every tenth of a second for 4.4 seconds, so a dialog that opens early fails with the
    // tenth at which it came. The wait after the loop then allows one second more, which places
    // the dialog between about 4.4 and 5.4 seconds after the tap.
    for (int tenth = 0; tenth < 44; ++tenth) {
        player::wait(0.1);
        ASSERT_EQ(levelUpDialogs(), 0) << tenth;
    }
    EXPECT_TRUE(player::waitUntil([] { return levelUpDialogs() == 1; }, 1));
    EXPECT_FALSE(town_->isUpgrading());
}

TEST_F(TownLayerTest, FromLevelElevenTheTownButtonOpensTheTownWhoseMapButtonLeadsBack) {
    auto* map = MainMenuLayer::createWithLevelID(LayerType::None, kOpenLevel);
    screen_ = map;
    Stage::replaceScene(LayerBoard::builtSceneWith(map));
    ASSERT_TRUE(player::waitUntil([map] { return map->isAutoPopupDone() && !map->hasAlert(); }, 10));
    player::tap(*player::find("MergeCommon/button_town.png"));
    ASSERT_TRUE(player::waitUntil([] { return player::find<TownLayer>() != nullptr; }, 5));
    EXPECT_EQ(user()->getMainLayerType(), LayerType::Town);
    // The map button is tapped only after the town's own popup chain is done, since a popup could
    // still cover it.
    ASSERT_TRUE(player::waitUntil([] { return player::find<TownLayer>()->isAutoPopupDone(); }, 10));
    player::tap(*player::find("MergeCommon/button_map.png"));
    ASSERT_TRUE(player::waitUntil([] { return player::find<MainMenuLayer>() != nullptr; }, 5));
    EXPECT_EQ(user()->getMainLayerType(), LayerType::LevelMap);
}

/// A player who has not reached the merge game.
using LockedTownTest = UiTest;

TEST_F(LockedTownTest, BeforeLevelElevenTheTownButtonOnlyNamesTheLevelThatOpensIt) {
    auto* map = MainMenuLayer::createWithLevelID(LayerType::None, 1);
    screen_ = map;
    Stage::replaceScene(LayerBoard::builtSceneWith(map));
    ASSERT_TRUE(player::waitUntil([map] { return map->isAutoPopupDone() && !map->hasAlert(); }, 10));
    player::tap(*player::find("MergeCommon/button_town_locked.png"));
    player::wait(0.3);
    EXPECT_NE(player::find(gameText("Locked.Info", kMergeUnlockLevel + 1)), nullptr);
    player::wait(1);
    // Compares the layer of the running scene with the one created above: the same pointer means
    // that the tap changed no scene.
    EXPECT_EQ(dynamic_cast<MainMenuLayer*>(Stage::runningScene()->getChildByTag(kSceneLayerTag)), map);
}

TEST_F(TownLayerTest, XPFlightLooks) {
    enter();
    ASSERT_TRUE(settle());
    earn(15);
    map_->showTownBuildingAlert(building(kBakery));
    player::wait(0.5);
    player::tap(*player::find(mergeText("TownBuildingAlert.Upgrade")));
    // Short enough to catch the XP icon still on its way.
    player::wait(0.45);
    shoot("town-xp-flight");
}

TEST_F(LockedTownTest, LockedTipLooks) {
    shootAtEveryShape("town-locked-tip", [this] {
        auto* map = MainMenuLayer::createWithLevelID(LayerType::None, 1);
        screen_ = map;
        Stage::replaceScene(LayerBoard::builtSceneWith(map));
        ASSERT_TRUE(player::waitUntil([map] { return map->isAutoPopupDone() && !map->hasAlert(); }, 10));
        player::tap(*player::find("MergeCommon/button_town_locked.png"));
        player::wait(0.6);
    });
}

TEST_F(TownLayerTest, TheMergeButtonLeadsToTheMergeBoard) {
    enter();
    ASSERT_TRUE(settle());
    player::tap(*player::find("MergeCommon/button_merge.png"));
    EXPECT_TRUE(player::waitUntil([] { return player::find<MergeGameLayer>() != nullptr; }, 5));
}

TEST_F(TownLayerTest, TheAlbumsButtonShowsFromItsTownLevelAndOpensTheAlbum) {
    enter();
    ASSERT_TRUE(settle());
    EXPECT_EQ(player::find("MergeCommon/button_collection.png"), nullptr);
    // The town is entered again after its level rises, so this checks what a newly built layer
    // shows, not whether an open one updates itself.
    reachTownLevel(MergeConstant::kItemCollectionUnlockLevel);
    enter();
    ASSERT_TRUE(settle());
    player::tap(*player::find("MergeCommon/button_collection.png"));
    EXPECT_TRUE(player::waitUntil([] { return player::find<MergeItemCollectionAlert>() != nullptr; }, 3));
}

/// The dialog's building, then the dialog once it has popped in.
TownBuildingAlert* openDialogOf(TownBuildingLayer* map, TownBuildingData* building) {
    map->showTownBuildingAlert(building);
    player::wait(1);
    return player::find<TownBuildingAlert>();
}

TEST_F(TownLayerTest, EveryBuildingsDialogOpensWholeUnderTheTopBarOverItsBuildingOrBelowIt) {
    reachTownLevel(kEveryBuildingOpen);
    // A 9:16 screen, a taller one of the same width, and a wide 3:4 one, which leaves the dialog
    // the least height for its width.
    for (const Size window : {Size(720, 1280), Size(720, 1560), Size(960, 1280)}) {
        SCOPED_TRACE(util::Format("{0}x{1}", static_cast<int>(window.width), static_cast<int>(window.height)));
        setWindow(window);
        enter();
        ASSERT_TRUE(settle());
        // The lower edge of the top panel, which no dialog may cross. The half units in the checks
        // below only absorb rounding.
        const float ceiling = town_->getTopCommonPanel()->getWorldBox().bottom();
        // Both counters have to end above zero for each window, so neither placement can go unused
        // without failing the test.
        int over = 0, under = 0;
        for (const int id : TownData::getBuildingIDs()) {
            SCOPED_TRACE(util::Format("building {0}", id));
            TownBuildingAlert* alert = openDialogOf(map_, building(id));
            ASSERT_NE(alert, nullptr);
            const Rect box = alert->getWorldBox();
            const Rect standing = map_->getBuildingNode(id)->getWorldBox();
            // A 3:4 screen has room for all but a twentieth of it.
            EXPECT_GE(alert->getScale(), 0.95f);
            EXPECT_LE(box.top(), ceiling + 0.5f);
            EXPECT_GE(box.bottom(), -0.5f);
            EXPECT_GE(box.left(), -0.5f);
            EXPECT_LE(box.right(), View::size().width + 0.5f);
            // Below means that the dialog's top does not pass the building's bottom edge by more
            // than one unit. With that edge at 600, a top at 601 still counts as below and one at
            // 602 as over.
            const bool below = box.top() <= standing.bottom() + 1;
            ++(below ? under : over);
            if (below) {
                EXPECT_LT(standing.bottom(), ceiling) << "its building stands in view over it";
            }
            // The old dialog needs time to go, or the next openDialogOf() could find it in place
            // of the new one.
            alert->dismiss(false);
            player::wait(0.5);
        }
        EXPECT_GT(over, 0);
        EXPECT_GT(under, 0);
    }
}

TEST_F(TownLayerTest, Looks) {
    shootAtEveryShape("town", [this] {
        enter();
        player::wait(1.5);
    });
}

}  // namespace
}  // namespace plumvale
