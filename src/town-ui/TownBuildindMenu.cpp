/*
 * Keeps a list of touchable items apart from the children and picks the first visible, enabled one
 * that the touch hits.
 */
#include "town-ui/TownBuildindMenu.h"

#include <algorithm>

#include "town-ui/TownBuildingNode.h"

namespace plumvale {

void TownBuildindMenu::addMenuItem(MenuItem* item, int zOrder) {
    if (!item) return;
    addChild(item, zOrder);
    touchItems_.emplace_back(item);
}

void TownBuildindMenu::removeMenuItem(MenuItem* item) {
    // Lets go of a pressed item first, as `itemAt` will no longer find it.
    if (item && item == getSelectedItem()) select(nullptr);
    std::erase_if(touchItems_, [item](const Retained<MenuItem>& each) { return each.get() == item; });
}

MenuItem* TownBuildindMenu::itemAt(Vec2 worldPoint) const {
    for (const Retained<MenuItem>& item : touchItems_) {
        if (item->isVisible() && item->isEnabled() && isTownItemHit(*item, worldPoint)) return item;
    }
    return nullptr;
}

}  // namespace plumvale
