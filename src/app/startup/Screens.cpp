#include "app/startup/Screens.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/scene/GameLayer.h"
#include "hub/entries/HubEntries.h"
#include "level/Level.h"
#include "liveops/ui/LiveOpsEntries.h"
#include "store/results/PurchaseResults.h"

namespace plumvale {

void connectScreens() {
    SceneRouter::add<route::LevelScene>(
        [](const route::LevelScene& to) { return GameLayer::sceneWithLevel(to.level, to.boosters); });
    // There is no map screen, so whatever leads to it leads to the level that the player has reached.
    SceneRouter::add<route::LevelMap>([](const route::LevelMap&) {
        Level* level = DataManager::currentUser()->getCurrentLevel();
        level->checkBonusReward();
        return SceneRouter::scene(route::LevelScene{level});
    });
    connectPurchaseResultAlerts();
    // The order in which the hubs ask them.
    addLiveOpsEntries();
    addHubEntries();
}

}  // namespace plumvale
