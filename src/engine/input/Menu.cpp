#include "engine/input/Menu.h"

#include "engine/scene/View.h"

namespace engine {

Menu::Menu() {
    setPosition(View::center());
    setCascadeColor(true);
    setCascadeOpacity(true);
    enableTouch();
}

bool Menu::onTouchBegan(Touch& touch) {
    if (state_ != State::Waiting || !enabled_ || !isShown()) return false;
    MenuItem* item = itemAt(touch.location());
    if (!item) return false;
    state_ = State::Tracking;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch& touch) {
    if (state_ == State::Tracking) select(itemAt(touch.location()));
}

void Menu::onTouchEnded(Touch&) {
    const Retained<MenuItem> item = selectedItem_;
    stopTracking();
    // A second finger may have closed the dialog or disabled the menu while this one was down.
    if (item && enabled_ && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(Touch&) {
    stopTracking();
}

void Menu::removeChild(Node* child, Cleanup cleanup) {
    if (child == selectedItem_.get()) select(nullptr);
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren(Cleanup cleanup) {
    select(nullptr);
    Layer::removeAllChildren(cleanup);
}

void Menu::disableTouch() {
    stopTracking();
    TouchLayer::disableTouch();
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    for (const auto& child : ownChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem_) return;
    if (const Retained<MenuItem> previous = std::exchange(selectedItem_, item)) previous->unselected();
    if (item) item->selected();
}

void Menu::stopTracking() {
    select(nullptr);
    state_ = State::Waiting;
}

}  // namespace engine
