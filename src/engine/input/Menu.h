#pragma once

#include "engine/input/MenuItem.h"
#include "engine/input/TouchLayer.h"

namespace engine {

/// Follows one touch over the `MenuItem`s among its children and activates the one that it ends on.
/// It swallows the touches that it takes. A new menu sits at the window's centre.
class Menu : public TouchLayer {
public:
    enum class State { Waiting, Tracking };

    static Menu* create() { return make<Menu>(); }
    Menu();

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes) override;
    void disableTouch() override;
    void onExit() override;

protected:
    /// The first visible and enabled item under the point, in drawing order.
    virtual MenuItem* itemAt(Vec2 worldPoint) const;
    /// Releases the selected item and presses this one, which may be null.
    void select(MenuItem* item);
    void setState(State state) { state_ = state; }
    /// Lets go of the touch without activating anything.
    void stopTracking();

private:
    Retained<MenuItem> selectedItem_;
    State state_ = State::Waiting;
    bool enabled_ = true;
};

}  // namespace engine
