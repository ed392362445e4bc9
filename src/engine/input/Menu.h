#pragma once

#include "engine/input/Listener.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Follows one touch over the `MenuItem`s among its children and activates the one that it ends on.
/// It swallows the touches that it takes. A new menu sits at the window's centre.
class Menu : public Layer {
public:
    enum class State { Waiting, Tracking };

    static Menu* create() { return make<Menu>(); }
    Menu();

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }
    TouchListener& touchListener() const { return *listener_; }

    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes) override;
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
    Retained<TouchListener> listener_;
    Retained<MenuItem> selectedItem_;
    State state_ = State::Waiting;
    bool enabled_ = true;
};

}  // namespace engine
