#pragma once

#include "core/Prelude.h"
#include "engine/input/Menu.h"

namespace vantor2d {

/// A menu for buttons inside scrolling content. It leaves its touches to the layer behind, gives up once the finger
/// drags, and takes no touch where a clip layer hides it.
class VTScrollMenu : public Menu {
public:
    static VTScrollMenu* create() { return make<VTScrollMenu>(); }
    VTScrollMenu();

    /// How many points the finger may move before a tap becomes a drag.
    void setMoveToCancenl(float distance) { cancelDistance_ = distance; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    bool follows(const Touch& touch) const { return getState() == State::Tracking && touch.id() == touchId_; }

    float cancelDistance_ = 5;
    int touchId_ = 0;
};

}  // namespace vantor2d
