#include "app/startup/Screens.h"

#include "game/scene/GameLayer.h"
#include "store/results/PurchaseResults.h"

namespace plumvale {

void connectScreens() {
    SceneRouter::add<route::LevelScene>(
        [](const route::LevelScene& to) { return GameLayer::sceneWithLevel(to.level, to.boosters); });
    connectPurchaseResultAlerts();
}

}  // namespace plumvale
