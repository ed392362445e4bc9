#include "hub/HubRoute.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "ui/screen/LayerBoard.h"

namespace plumvale {

void goBackToHub(LayerBoard& screen, LayerType from) {
    UserData* user = DataManager::currentUser();
    if (user->getMainLayerType() == LayerType::Town) return screen.goTo(route::Town{.from = from});
    // The level map checks the section itself, and opens where the player has got to without one.
    screen.goTo(route::LevelMap{.from = from, .sectionID = user->getSectionID()});
}

}  // namespace plumvale
