/*
 * Starts tracking a touch only where no clip layer hides the menu, and passes later events to Menu
 * only for that same touch.
 */
#include "ui-lib/scroll/VTScrollMenu.h"

#include "ui-lib/scroll/VTClipLayer.h"

namespace vantor2d {

VTScrollMenu::VTScrollMenu() {
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(anchor::kBottomLeft);
    setPosition({});
    setSwallowTouch(false);
}

bool VTScrollMenu::onTouchBegan(Touch& touch) {
    if (isClippedAway(*this, touch.location()) || !Menu::onTouchBegan(touch)) return false;
    touchId_ = touch.id();
    return true;
}

void VTScrollMenu::onTouchMoved(Touch& touch) {
    if (!follows(touch)) return;
    // Measured from where the finger landed, not from its last step, so a slow drag adds up and
    // also gives up the tap.
    if (touch.startLocation().distanceTo(touch.location()) >= cancelDistance_) return stopTracking();
    Menu::onTouchMoved(touch);
}

void VTScrollMenu::onTouchEnded(Touch& touch) {
    if (follows(touch)) Menu::onTouchEnded(touch);
}

void VTScrollMenu::onTouchCancelled(Touch& touch) {
    if (follows(touch)) Menu::onTouchCancelled(touch);
}

}  // namespace vantor2d
