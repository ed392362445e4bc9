/*
 * Moves one button at a time into a tutorial's overlay and back, keeping its parent and z-order
 * meanwhile.
 */
#include "merge/ui/guide/GuideLift.h"

#include "merge/ui/guide/GuideBaseLayer.h"
#include "ui/layout/Reparent.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

void GuideLift::lift(MenuItemSpriteExt* button, GuideBaseLayer* overlay) {
    if (!button || !overlay || button_) return;
    button_ = button;
    home_ = button->getParent();
    zOrder_ = button->getZOrder();
    overlay->addMenuItem(button);
}

bool GuideLift::putBack() {
    MenuItemSpriteExt* button = button_;
    if (!button) return false;
    button_ = nullptr;
    button->stopActionByTag(kMenuItemZoomActionTag);
    // A button that has lost its parent, or is already home, is not moved.
    if (button->getParent() && button->getParent() != home_) reparent(button, home_, zOrder_);
    home_ = nullptr;
    return true;
}

}  // namespace plumvale
