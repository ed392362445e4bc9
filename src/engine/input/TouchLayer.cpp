#include "engine/input/TouchLayer.h"

namespace engine {

void TouchLayer::enableTouch() {
    if (listener_) return;
    listener_ = addTouchListener();
    listener_->swallows = swallows_;
    listener_->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    listener_->onMoved = [this](Touch& touch) { onTouchMoved(touch); };
    listener_->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    listener_->onCancelled = [this](Touch& touch) { onTouchCancelled(touch); };
}

void TouchLayer::disableTouch() {
    removeListener(std::exchange(listener_, nullptr));
}

void TouchLayer::setSwallowTouch(bool swallow) {
    swallows_ = swallow;
    if (listener_) listener_->swallows = swallow;
}

}  // namespace engine
