#pragma once

#include "engine/input/Input.h"
#include "engine/input/Listener.h"
#include "hub/map/LevelMenuItem.h"
#include "hub/map/PortalMenuItem.h"

namespace plumvale {

/// A map button that a finger drags about its parent instead of pressing it; it stays where it is dropped. Nothing is
/// saved.
template <class Button>
class EditerDraggable : public Button {
public:
    EditerDraggable() {
        touchListener = this->addTouchListener();
        touchListener->swallows = true;
        // Ahead of the scene's own handlers, the map's menus among them.
        touchListener->priority = kTouchPriority;
        touchListener->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
        touchListener->onMoved = [this](Touch& touch) { onTouchMoved(touch); };
        touchListener->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
        touchListener->onCancelled = [this](Touch& touch) { onTouchCancelled(touch); };
    }

    /// Claims a touch that lands on the button.
    virtual bool onTouchBegan(Touch& touch) {
        const Vec2 point = this->toLocal(touch.location());
        return Rect{{}, this->getContentSize()}.contains(point);
    }
    /// The button's anchor follows the finger.
    virtual void onTouchMoved(Touch& touch) {
        if (Node* parent = this->getParent()) this->setPosition(parent->toLocal(touch.location()));
    }
    virtual void onTouchEnded(Touch&) {}
    virtual void onTouchCancelled(Touch&) {}

private:
    static constexpr int kTouchPriority = -1000;

    TouchListener* touchListener = nullptr;
};

class EditerPortalMenuItem : public EditerDraggable<PortalMenuItem> {
public:
    static EditerPortalMenuItem* create(int sectionID) {
        auto* item = make<EditerPortalMenuItem>();
        return item->init(sectionID) ? item : nullptr;
    }
};

class EditerLevelMenuItem : public EditerDraggable<LevelMenuItem> {
public:
    static EditerLevelMenuItem* createWithLevel(Level* level) {
        auto* item = make<EditerLevelMenuItem>();
        return item->initWithLevel(level) ? item : nullptr;
    }
};

}  // namespace plumvale
