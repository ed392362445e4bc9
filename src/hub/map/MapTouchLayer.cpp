/*
 * Lets the same touches drag a map and press the buttons lying on it. A new touch goes to the
 * scroll layer first and then to the registered items; moving too far drops the press, and lifting
 * the finger activates what is still pressed. The pressed item and the touch state change
 * together. The order of the base calls matters, because the number of touches tells the first
 * finger from the others and the last one from those before it.
 */
#include "hub/map/MapTouchLayer.h"

#include <algorithm>

#include "ui-lib/scroll/VTClipLayer.h"

namespace plumvale {
namespace {

/// Points that a finger may move before a press becomes a drag.
constexpr float kPressSlop = 5;

// A node's own flag does not tell whether a parent is hidden, so the whole chain up to the root is
// walked.
bool allAncestorsShown(const Node& node) {
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (!parent->isVisible()) return false;
    }
    return true;
}

}  // namespace

void MapTouchLayer::addMenuItem(MenuItem* item) {
    if (!item) return;
    touchItems_.emplace_back(item);
    // The list is sorted when an item is added, so a z-order changed later has no effect until the
    // next addition. Items of equal z-order have no guaranteed order among themselves.
    std::ranges::sort(touchItems_, std::greater{}, [](const Retained<MenuItem>& each) { return each->getZOrder(); });
}

void MapTouchLayer::removeMenuItem(MenuItem* item) {
    const auto found = std::ranges::find(touchItems_, item, &Retained<MenuItem>::get);
    if (found == touchItems_.end()) return;
    // Let go before the erase, so that the item does not stay drawn as pressed once it is off the
    // list.
    if (pressedItem_.get() == item) releasePressedItem();
    touchItems_.erase(found);
}

MenuItem* MapTouchLayer::getItemForTouch(const Touch& touch) const {
    for (const Retained<MenuItem>& item : touchItems_) {
        if (item->isVisible() && item->isEnabled() && isItemHit(*item, touch)) return item;
    }
    return nullptr;
}

bool MapTouchLayer::isItemHit(const MenuItem& item, const Touch& touch) const {
    return Rect{{}, item.getContentSize()}.contains(item.toLocal(touch.location()));
}

void MapTouchLayer::setTouchEnabled(bool enabled) {
    if (enabled) {
        enableTouch();
        return;
    }
    // The touches are dropped without ending, so nothing that they pressed may stay pressed.
    releasePressedItem();
    disableTouch();
}

bool MapTouchLayer::refusesTouch(const Touch& touch) const {
    return isClippedAway(*this, touch.location()) || !isVisible() || !isTouchEnabled() || !allAncestorsShown(*this);
}

bool MapTouchLayer::onTouchBegan(Touch& touch) {
    touchStartPoint_ = touch.location();
    if (refusesTouch(touch)) return false;
    // Read before the base class takes the touch, while the count still leaves this finger out.
    const bool isFirst = getTouchCount() == 0;
    if (!VTScrollLayer::onTouchBegan(touch)) return false;
    // Only once the touch is claimed: a touch that is refused never ends, and the host would stay disabled.
    if (isFirst && touchDownCallback) touchDownCallback();
    // With an item already held, a second finger presses nothing.
    if (touchState_ == TouchState::Waiting) {
        if (MenuItem* item = getItemForTouch(touch)) {
            pressedItem_ = item;
            touchState_ = TouchState::Pressed;
            item->selected();
        }
    }
    return true;
}

void MapTouchLayer::onTouchMoved(Touch& touch) {
    // The distance is a straight line: a move of 3 points across and 4 up makes 5 and ends the
    // press.
    if (touch.location().distanceTo(touchStartPoint_) >= kPressSlop) releasePressedItem();
    VTScrollLayer::onTouchMoved(touch);
}

void MapTouchLayer::onTouchEnded(Touch& touch) {
    // The callback or the activated item may remove this layer, and the base class is still called
    // at the end.
    const Retained<MapTouchLayer> keepAlive(this);
    // The count still includes the finger being lifted, so 1 means that it is the last.
    if (getTouchCount() == 1 && isTracked(touch) && touchUpCallback) touchUpCallback();
    if (touchState_ == TouchState::Pressed) {
        // The item is held and the state is reset before activation, because the item's action may
        // remove the item or disable the map. Either would otherwise meet a press that is still
        // under way.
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

void MapTouchLayer::releasePressedItem() {
    if (MenuItem* item = pressedItem_.get()) item->unselected();
    pressedItem_ = nullptr;
    touchState_ = TouchState::Waiting;
}

void MapTouchLayer::removeChild(Node* child, Cleanup cleanup) {
    if (child && child == pressedItem_.get()) releasePressedItem();
    VTScrollLayer::removeChild(child, cleanup);
}

void MapTouchLayer::onExit() {
    releasePressedItem();
    VTScrollLayer::onExit();
}

}  // namespace plumvale
