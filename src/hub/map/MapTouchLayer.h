#pragma once

#include <functional>
#include <vector>

#include "engine/input/MenuItem.h"
#include "ui-lib/scroll/VTScrollLayer.h"

namespace plumvale {

/// A map that is dragged, flung and pinched, and whose own buttons are pressed through the same touches: a touch that
/// begins on a button presses it, and lifting the finger activates it, unless the finger has travelled 5 points first.
/// The buttons are tried from the highest z-order down; a map whose buttons have a shape of their own says so in
/// `isItemHit`.
class MapTouchLayer : public VTScrollLayer {
public:
    /// When the first finger lands and the last one leaves; the host keeps its own buttons still meanwhile.
    std::function<void()> touchDownCallback;
    std::function<void()> touchUpCallback;

    void addMenuItem(MenuItem* item);
    void removeMenuItem(MenuItem* item);
    MenuItem* getItemForTouch(const Touch& touch) const;
    /// Turns dragging and pressing on or off; a press under way is let go without activating.
    void setTouchEnabled(bool enabled);
    /// With the hub that it lies in: dragging and pressing, and whatever else of its own takes touches.
    virtual void setEnabled(bool enabled) { setTouchEnabled(enabled); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override { onTouchEnded(touch); }
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;
    void onExit() override;

protected:
    /// Whether the touch falls on the item; by default anywhere in its rectangle.
    virtual bool isItemHit(const MenuItem& item, const Touch& touch) const;

private:
    enum class TouchState { Waiting, Pressed };

    bool refusesTouch(const Touch& touch) const;
    void releasePressedItem();

    TouchState touchState_ = TouchState::Waiting;
    /// It may be removed while it is pressed.
    Weak<MenuItem> pressedItem_;
    Vec2 touchStartPoint_;
    std::vector<Retained<MenuItem>> touchItems_;
};

}  // namespace plumvale
