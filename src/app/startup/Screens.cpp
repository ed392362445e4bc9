#include "app/startup/Screens.h"

#include "game/scene/GameLayer.h"

namespace plumvale {

void connectScreens() {
    SceneRouter::add<route::LevelScene>(
        [](const route::LevelScene& to) { return GameLayer::sceneWithLevel(to.level, to.boosters); });
}

}  // namespace plumvale
