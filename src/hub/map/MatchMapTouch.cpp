/*
 * Turns touches on the map into presses of its menu items, while the scroll layer beneath does the
 * dragging. A touch that begins on an item moves touchState_ from Waiting to Pressed and keeps the
 * item in pressedItem_. Moving too far, removing the item or leaving the scene releases the press
 * without activating it; a touch that ends while still Pressed activates it.
 */
#include <algorithm>

#include "hub/map/MatchMapLayer.h"
#include "ui-lib/scroll/VTClipLayer.h"

// The map's own buttons, pressed through the touches that also drag it. The level menu handles the stones itself.

namespace plumvale {
namespace {

/// Points that a finger may move before a press becomes a drag.
constexpr float kPressSlop = 5;

bool allAncestorsShown(const Node& node) {
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (!parent->isVisible()) return false;
    }
    return true;
}

}  // namespace

void MatchMapLayer::addMenuItem(MenuItem* item) {
    if (!item) return;
    touchItems_.emplace_back(item);
    // Highest z first, so that getItemForTouch can stop at its first hit. Items of equal z come in
    // no particular order, as this sort is not stable.
    std::ranges::sort(touchItems_, std::greater{}, [](const Retained<MenuItem>& each) { return each->getZOrder(); });
}

void MatchMapLayer::removeMenuItem(MenuItem* item) {
    const auto found = std::ranges::find(touchItems_, item, &Retained<MenuItem>::get);
    if (found == touchItems_.end()) return;
    if (pressedItem_.get() == item) releasePressedItem();
    touchItems_.erase(found);
}

MenuItem* MatchMapLayer::getItemForTouch(const Touch& touch) const {
    for (const Retained<MenuItem>& item : touchItems_) {
        if (!item->isVisible() || !item->isEnabled()) continue;
        if (Rect{{}, item->getContentSize()}.contains(item->toLocal(touch.location()))) return item;
    }
    return nullptr;
}

bool MatchMapLayer::refusesTouch(const Touch& touch) const {
    return isClippedAway(*this, touch.location()) || !isVisible() || !isTouchEnabled() || !allAncestorsShown(*this);
}

bool MatchMapLayer::onTouchBegan(Touch& touch) {
    touchStartPoint_ = touch.location();
    if (refusesTouch(touch)) return false;
    // Read before the base class handles the touch, so that zero means no other finger was down.
    const bool isFirst = getTouchCount() == 0;
    if (!VTScrollLayer::onTouchBegan(touch)) return false;
    // Only once the touch is claimed: a touch that is refused never ends, and the host would stay disabled.
    if (isFirst && touchBeganCallback) touchBeganCallback();
    if (touchState_ == TouchState::Waiting) {
        if (MenuItem* item = getItemForTouch(touch)) {
            pressedItem_ = item;
            touchState_ = TouchState::Pressed;
            item->selected();
        }
    }
    return true;
}

void MatchMapLayer::onTouchMoved(Touch& touch) {
    // A move of (3, 4) has length 5 and already cancels the press.
    if (touch.location().distanceTo(touchStartPoint_) >= kPressSlop) releasePressedItem();
    VTScrollLayer::onTouchMoved(touch);
}

void MatchMapLayer::onTouchEnded(Touch& touch) {
    // The end callback or the item's action may drop the last reference to this map, and the base
    // class still has to finish the touch.
    const Retained<MatchMapLayer> keepAlive(this);
    if (getTouchCount() == 1 && isTracked(touch) && touchEndedCallback) touchEndedCallback();
    if (touchState_ == TouchState::Pressed) {
        // The press is cleared before activate() runs, so code called from there finds no press
        // pending; the local reference keeps the item alive even if its action removes it.
        const Retained<MenuItem> item = pressedItem_.get();
        pressedItem_ = nullptr;
        touchState_ = TouchState::Waiting;
        if (item) {
            item->unselected();
            item->activate();
        }
    }
    touchStartPoint_ = {};
    VTScrollLayer::onTouchEnded(touch);
}

void MatchMapLayer::releasePressedItem() {
    if (MenuItem* item = pressedItem_.get()) item->unselected();
    pressedItem_ = nullptr;
    touchState_ = TouchState::Waiting;
}

void MatchMapLayer::removeChild(Node* child, Cleanup cleanup) {
    // Done first, so that the item is unselected while it is still in the map.
    if (child && child == pressedItem_.get()) releasePressedItem();
    VTScrollLayer::removeChild(child, cleanup);
}

void MatchMapLayer::onExit() {
    releasePressedItem();
    VTScrollLayer::onExit();
}

}  // namespace plumvale
