/*
 * Ties route and screen types to the code that creates them, so that a caller needs only the route
 * value and not the screen's class. connectScreens hands over lambdas that capture nothing and
 * take what they need from the route they are given. It has to run before the first scene is asked
 * for, since firstScene itself goes through SceneRouter. firstScene chooses where a player lands
 * after the splash.
 */
#include "startup/Screens.h"

#include "app/DataManager.h"
#include "app/GameConstants.h"
#include "app/records/AppInfo.h"
#include "app/user/UserData.h"
#include "editor/developer/TestLayer.h"
#include "game/scene/GameLayer.h"
#include "hub/entries/HubEntries.h"
#include "hub/map/MainMenuLayer.h"
#include "hub/unlimited/UnlimitedLevelsLayer.h"
#include "level/Level.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/challenge/ChallengeLevelsLayer.h"
#include "liveops-ui/dreamland/DreamlandLayer.h"
#include "liveops-ui/events/EndlessTreasureLayer.h"
#include "liveops-ui/season/TreasureSeasonMainLayer.h"
#include "merge-ui/MergeDialogs.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/guide/MapMergeGuide.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/info/MergeItemCollectionAlert.h"
#include "merge-ui/info/MergeItemInfoAlert.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "store/results/PurchaseResults.h"
#include "town-ui/TownLayer.h"

namespace plumvale {
namespace {

/// Null when the player's main screen is one that this build does not have.
Scene* firstScene() {
    UserData* user = DataManager::currentUser();
    const bool isFirstLaunch = DataManager::sharedAppInfo()->isFirstLaunch();
    // A player whose main screen is not the level map starts on the merge board at the first
    // launch and in the town from then on. The splash can set this type for a new player, so the
    // choice has to be made after it.
    if (user->getMainLayerType() != LayerType::LevelMap) {
        return isFirstLaunch ? SceneRouter::scene(route::MergeBoard{}) : SceneRouter::scene(route::Town{});
    }

    // Stays null unless this is the first launch and the player is at level 1, the one case that
    // can skip the map.
    Level* level = isFirstLaunch && user->getCurrentLevelID() == 1 ? user->getCurrentLevel() : nullptr;
    // Going straight into play needs a level that is not yet passed. First launch at level 1 opens
    // that level, while a later launch, or a level 1 already passed, opens the map.
    if (!level || level->isPassed()) return SceneRouter::scene(route::LevelMap{});
    // Done before the level's scene is created, so the scene is built from a level that has had
    // this check.
    level->checkBonusReward();
    return SceneRouter::scene(route::LevelScene{level});
}

}  // namespace

void connectScreens() {
    SceneRouter::add<route::LevelScene>(
        [](const route::LevelScene& to) { return GameLayer::sceneWithLevel(to.level, to.boosters); });
    SceneRouter::add<route::LevelMap>([](const route::LevelMap& to) {
        // A level takes precedence over a section: with both set, the section is ignored. A
        // levelID of zero or less means no level was asked for.
        if (to.levelID > 0) return MainMenuLayer::sceneWithLevelID(to.from, to.levelID);
        // Sections count from 1 to kMaxScctionID inclusive. A value outside that range, such as 0,
        // falls through to the plain map and is not an error.
        if (to.sectionID >= 1 && to.sectionID <= kMaxScctionID) {
            return MainMenuLayer::sceneWithSectionID(to.from, to.sectionID);
        }
        return MainMenuLayer::scene(to.from);
    });
    SceneRouter::add<route::Town>(
        [](const route::Town& to) { return TownLayer::scene(to.from, to.showBuildingAlert); });
    SceneRouter::add<route::ChallengeLevels>(
        [](const route::ChallengeLevels& to) { return ChallengeLevelsLayer::scene(to.levelID); });
    SceneRouter::add<route::Dreamland>([](const route::Dreamland&) { return DreamlandLayer::scene(); });
    SceneRouter::add<route::UnlimitedLevels>(
        [](const route::UnlimitedLevels&) { return UnlimitedLevelsLayer::scene(); });
    SceneRouter::add<route::EndlessTreasure>(
        [](const route::EndlessTreasure&) { return EndlessTreasureLayer::scene(); });
    SceneRouter::add<route::MergeBoard>([](const route::MergeBoard&) { return MergeGameLayer::scene(); });
    SceneRouter::add<route::TreasureSeason>(
        [](const route::TreasureSeason&) { return TreasureSeasonMainLayer::scene(); });
    // The choice is made each time the route is asked for, so it follows the player's state at
    // that moment and not the state when the routes were added.
    SceneRouter::add<route::FirstScene>([](const route::FirstScene&) {
        Scene* scene = firstScene();
        // Falls back to the level map, so a player whose main screen cannot be made still gets
        // into the game.
        return scene ? scene : SceneRouter::scene(route::LevelMap{});
    });
    SceneRouter::add<route::DeveloperMenu>([](const route::DeveloperMenu&) { return TestLayer::scene(); });
    MergeScreens::add<merge_screen::Guide>(
        [](const merge_screen::Guide& guide) { return MergeGuideLayer::create(guide.data, guide.scale); });
    MergeScreens::add<merge_screen::OrderBar>(
        [](const merge_screen::OrderBar& bar) { return MergeOrderLayer::create(bar.page, bar.scale); });
    MergeScreens::add<merge_screen::ItemInfo>([](const merge_screen::ItemInfo& item) {
        return MergeItemInfoAlert::create(item.id, item.level, item.buyingEnabled);
    });
    MergeScreens::add<merge_screen::ItemCollection>(
        [](const merge_screen::ItemCollection&) { return MergeItemCollectionAlert::create(); });
    connectPurchaseResultAlerts();
    connectMergeDialogs();
    // The order in which the hubs ask them.
    HubEntry::add(makeMapMergeGuideEntry);
    addLiveOpsEntries();
    addHubEntries();
}

}  // namespace plumvale
