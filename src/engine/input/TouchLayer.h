#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer that hears touches through four handlers of its own, once `enableTouch` has been called.
class TouchLayer : public Layer {
public:
    void enableTouch();
    virtual void disableTouch();
    bool isTouchEnabled() const { return listener_ != nullptr; }

    /// Whether a touch that it claims is kept from whatever lies behind. On at first.
    void setSwallowTouch(bool swallow);
    bool getSwallowTouch() const { return swallows_; }

    /// True claims the touch; only then do the other three follow.
    virtual bool onTouchBegan(Touch&) { return true; }
    virtual void onTouchMoved(Touch&) {}
    virtual void onTouchEnded(Touch&) {}
    virtual void onTouchCancelled(Touch&) {}

private:
    Retained<TouchListener> listener_;
    bool swallows_ = true;
};

}  // namespace engine
