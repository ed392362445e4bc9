/*
 * Checks the screen around the level map: what it plays after a win, which section it opens, how
 * portals lead on and when the merge button works. A test first puts the user into the state that
 * a played level would leave, then creates the layer and makes it the running scene. The layer
 * works through its popup chain from there, and tests wait for isAutoPopupDone() before they tap.
 * Walking through a portal replaces the whole scene, so the map pointer has to be taken anew after
 * each walk.
 */
#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "host/player/Player.h"
#include "hub/buttons/NavigationButtons.h"
#include "hub/map/LevelMenuItem.h"
#include "hub/map/MainMenuLayer.h"
#include "hub/map/MatchMapLayer.h"
#include "hub/map/PortalMenuItem.h"
#include "level/Level.h"
#include "level/config/SectionCfg.h"
#include "merge/MergeConstants.h"
#include "support/UiTest.h"
#include "ui/screen/AlertBoard.h"
#include "ui/screen/SceneRouter.h"

namespace plumvale {
namespace {

class MainMenuLayerTest : public UiTest {
protected:
    // Returns a reference, so calls in this fixture are written with a dot, unlike the pointer
    // used in the neighbouring tests.
    static UserData& user() { return *DataManager::currentUser(); }

    /// As a level scene leaves it: the level won with so many new stars, and the next one opened.
    static void winLevel(int id, int stars) {
        // The order matters: the levels are opened up to this one, its stars are noted as won and
        // as not yet shown, and only then is the next level opened. winLevel(13, 3) leaves 14 as
        // the pending unlock.
        user().unlockAllLevels(id);
        Level* level = user().getLevelWithID(id);
        level->getLevelStar()->setStar(stars);
        level->getLevelStar()->setNewStar(stars);
        user().setNewStarLevelID(id);
        user().unlockNextLevel();
    }

    MainMenuLayer* enter(MainMenuLayer* layer) {
        // screen_ is pointed at the layer too, so what the base fixture does with its screen
        // happens on this map. A null layer is handed back before any scene is built.
        screen_ = map_ = layer;
        if (!layer) return nullptr;
        Stage::replaceScene(LayerBoard::builtSceneWith(layer));
        return layer;
    }

    // Looks at direct children only. The first test expects exactly 1 whenever the map has an
    // alert, so two can never be stacked.
    int alertsShown() const {
        int count = 0;
        for (const Node* child : map_->getChildren()) count += dynamic_cast<const AlertBoard*>(child) != nullptr;
        return count;
    }

    // Holds on to the layer after a portal has replaced its scene, so the first map stays
    // readable.
    Retained<MainMenuLayer> map_;
};

TEST_F(MainMenuLayerTest, AfterAWinTheStarsTheOpenedStoneAndTheBoosterComeOneAtATimeAndTheMapEndsEnabled) {
    winLevel(13, 3);
    ASSERT_NE(user().getUnlockBoosterType(), BoosterType{}) << "level 14 opens a booster";
    enter(MainMenuLayer::createWithLevelID(LayerType::LevelScene, 13));

    // What shows, in the order in which it first shows.
    std::vector<std::string> seen;
    // Only the first sighting is added. The loop sees the same thing in many steps, yet the list
    // ends up as a plain order of appearance.
    const auto note = [&](const std::string& what) {
        if (std::ranges::find(seen, what) == seen.end()) seen.push_back(what);
    };
    bool enabledEarly = false;
    // At most 200 steps of 0.05 seconds, about 10 seconds, and fewer once the chain is done and
    // the last alert has gone.
    for (int step = 0; step < 200 && !(map_->isAutoPopupDone() && !map_->hasAlert()); ++step) {
        if (player::find("MainMenuLayer/star.png")) note("stars");
        // The opening of the stone is read from the user: the pending id falls below 1 when the
        // map takes it up. It is noted only after something else has been seen.
        if (user().getUnlockLevelID() < 1 && !seen.empty()) note("stone");
        if (map_->hasAlert()) {
            note("booster");
            EXPECT_EQ(alertsShown(), 1);
            // The alert may be there before it is enabled, and Back is pressed only from then on.
            if (map_->getAlert()->isEnabled()) player::pressBack();
        }
        // Once true it stays true, so a single step with the map enabled too early is enough to
        // fail the test.
        enabledEarly = enabledEarly || (!map_->isAutoPopupDone() && map_->isLayerEnabled());
        player::wait(0.05);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"stars", "stone", "booster"}));
    EXPECT_FALSE(enabledEarly) << "the map waits for its chain";
    EXPECT_TRUE(map_->isLayerEnabled());

    LevelMenuItem* won = map_->getMapLayer()->getLevelMenuItem(13);
    EXPECT_EQ(won->getLevel()->getNewStar(), 0);
    // A zero position means that there is no such star, so all three must be standing on the
    // stone.
    for (int star = 1; star <= 3; ++star) EXPECT_NE(won->getStarSpritePosition(star), Vec2());
}

TEST_F(MainMenuLayerTest, TheFirstLevelOfANewSectionOpensWithoutItsStoneOpening) {
    const SectionCfg* second = DataConfig::shareInstance()->getSectionCfg(2);
    // The last level of section 1 is won, which makes the first level of section 2 the pending
    // unlock.
    winLevel(second->getStartLevelID() - 1, 2);
    ASSERT_EQ(user().getUnlockLevelID(), second->getStartLevelID());

    enter(MainMenuLayer::createWithLevelID(LayerType::LevelScene, second->getStartLevelID()));
    // Checked straight after entering, with no wait for an animation: the pending id is already
    // used up.
    EXPECT_LT(user().getUnlockLevelID(), 1);
    EXPECT_EQ(user().getSectionID(), 2);
    EXPECT_EQ(user().getMainLayerType(), LayerType::LevelMap);
}

TEST_F(MainMenuLayerTest, NewStarsOfALevelOffTheShownSectionAreForgotten) {
    winLevel(5, 3);
    // With the unlock cleared, the new stars of level 5 are the only thing left over from the win,
    // and section 3 does not contain that level.
    user().clearUnlockLevelID();
    enter(MainMenuLayer::createWithSectionID(LayerType::LevelMap, 3));
    player::wait(1);
    EXPECT_FALSE(player::find("MainMenuLayer/star.png"));
    EXPECT_EQ(user().getLevelWithID(5)->getNewStar(), 0);
    EXPECT_TRUE(map_->isAutoPopupDone());
}

TEST_F(MainMenuLayerTest, ASectionAwayFromTheCurrentLevelOpensAtItsStart) {
    // Level 20 lies in section 1, so the map of section 3 has no current level to open at.
    user().unlockAllLevels(20);
    const SectionCfg* third = DataConfig::shareInstance()->getSectionCfg(3);
    enter(MainMenuLayer::createWithSectionID(LayerType::Town, 3));
    player::wait(0.5);
    const MatchMapLayer* shown = map_->getMapLayer();
    const LevelMenuItem* start = shown->getLevelMenuItem(third->getStartLevelID());
    const Vec2 onScreen = start->toWorld(start->getContentSize().center());
    EXPECT_TRUE(Rect({}, View::size()).contains(onScreen)) << "the section's first stone is in view";

    EXPECT_FALSE(MainMenuLayer::createWithSectionID(LayerType::Town, 99)) << "there is no such section";
}

/// Taps the portal at one end of the shown section and waits for the map of the section behind it.
bool walkThroughPortal(MainMenuLayer*& map, bool forward) {
    // The section is read from the old map before the tap, because the tap replaces the scene.
    MatchMapLayer* shown = map->getMapLayer();
    const SectionCfg* section = shown->getSection();
    PortalMenuItem* portal = forward ? shown->getNextPortal() : shown->getPreviousPortal();
    if (!portal) return false;
    // The portal stands beyond the first or last stone, so that end is scrolled into view before
    // the tap.
    shown->scrollLayerToCenter(forward ? section->getEndLevelID() : section->getStartLevelID());
    player::wait(0.2);
    player::tap(*portal);
    const int expected = section->getSectionID() + (forward ? 1 : -1);
    return player::waitUntil(
        [&] {
            // During the change of scenes the tagged child may be missing or of another type; the
            // cast then gives null and the wait goes on.
            auto* next = dynamic_cast<MainMenuLayer*>(Stage::runningScene()->getChildByTag(kSceneLayerTag));
            // The new map counts only when its chain is done, so the caller can walk on at once.
            // The caller's pointer is changed on success only.
            if (!next || next->getSectionCfg()->getSectionID() != expected || !next->isAutoPopupDone()) return false;
            map = next;
            return true;
        },
        10);
}

TEST_F(MainMenuLayerTest, PortalsLeadThroughEverySectionAndBack) {
    // Twenty open levels are enough to walk through all sections: portals do not ask whether the
    // levels behind them have been reached.
    user().unlockAllLevels(20);
    enter(MainMenuLayer::createWithSectionID(LayerType::LevelMap, 1));
    ASSERT_TRUE(player::waitUntil([this] { return map_->isAutoPopupDone(); }, 5));
    // A separate pointer follows the walk, as map_ stays with the first map.
    MainMenuLayer* map = map_;
    for (int section = 2; section <= kMaxScctionID; ++section) {
        SCOPED_TRACE(section);
        ASSERT_TRUE(walkThroughPortal(map, true));
        EXPECT_EQ(user().getSectionID(), section);
    }
    EXPECT_EQ(map->getMapLayer()->getNextPortal(), nullptr) << "the last section leads nowhere";
    ASSERT_TRUE(walkThroughPortal(map, false));
    EXPECT_EQ(user().getSectionID(), kMaxScctionID - 1);
}

TEST_F(MainMenuLayerTest, TheMergeButtonSaysWhenItOpensAndThenLeadsToTheBoard) {
    int opened = 0;
    // The route gives an empty scene in place of the merge board and counts how often it is asked
    // for.
    SceneRouter::add<route::MergeBoard>([&](const route::MergeBoard&) {
        ++opened;
        return Scene::create();
    });
    // At the unlock level itself the button is still locked, and its hint names the next level.
    reachLevel(kMergeUnlockLevel);
    enter(MainMenuLayer::createWithLevelID(LayerType::None, kMergeUnlockLevel));
    ASSERT_TRUE(player::waitUntil([this] { return map_->isAutoPopupDone(); }, 10));
    ASSERT_NE(player::find("MergeCommon/button_merge_locked.png"), nullptr);
    player::tap(*map_->getMergeMenuItem());
    player::wait(0.3);
    EXPECT_NE(player::find(gameText("Locked.Info", kMergeUnlockLevel + 1)), nullptr);
    EXPECT_EQ(opened, 0);

    reachLevel(kMergeUnlockLevel + 1);
    // A new map is entered for the higher level. This time the wait also asks for an enabled
    // layer, since the tap has to lead on to the board.
    enter(MainMenuLayer::createWithLevelID(LayerType::None, kMergeUnlockLevel + 1));
    ASSERT_TRUE(player::waitUntil([this] { return map_->isAutoPopupDone() && map_->isLayerEnabled(); }, 10));
    ASSERT_NE(player::find("MergeCommon/button_merge.png"), nullptr);
    player::tap(*map_->getMergeMenuItem());
    player::wait(1);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace plumvale
