/*
 * Turns touches into exclusive choices: a touch down notes the item under it in `pending_`, and
 * lifting the finger makes that item current and activates it. The scrolling variant turns down
 * clipped touches.
 */
#include "ui/menus/VTRadioMenu.h"

#include "ui-lib/scroll/VTClipLayer.h"

namespace plumvale {
namespace {

/// In points.
constexpr float kDragDistance = 5;

}  // namespace

VTRadioMenu* VTRadioMenu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = make<VTRadioMenu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

void VTRadioMenu::setCurrentMenuItem(MenuItem* item) {
    if (current_) current_->unselected();
    current_ = item;
    if (item) item->selected();
}

bool VTRadioMenu::onTouchBegan(Touch& touch) {
    if (getState() != State::Waiting || !isEnabled() || !isShown()) return false;
    pending_ = itemAt(touch.location());
    if (!pending_) return false;
    setState(State::Tracking);
    return true;
}

void VTRadioMenu::onTouchEnded(Touch&) {
    const bool wasTracking = getState() == State::Tracking;
    stopTracking();
    MenuItem* item = pending_;
    if (!wasTracking || !isEnabled() || !item || item == current_) return;
    // The choice changes before the callback runs, so the callback already sees the new item
    // through `getCurrentMenuItem`.
    setCurrentMenuItem(item);
    item->activate();
}

VTRadioScrollMenu::VTRadioScrollMenu() {
    setPosition({});
    setSwallowTouch(false);
}

bool VTRadioScrollMenu::onTouchBegan(Touch& touch) {
    return !isClippedAway(*this, touch.location()) && VTRadioMenu::onTouchBegan(touch);
}

void VTRadioScrollMenu::onTouchMoved(Touch& touch) {
    // Replaces the base lookup, so a finger that strays 5 points and comes back still chooses
    // nothing.
    if (touch.startLocation().distanceTo(touch.location()) >= kDragDistance) pending_ = nullptr;
}

}  // namespace plumvale
