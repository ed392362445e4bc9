/*
 * Declares the view of a lock, which keeps its own copy of the lock's type and value and changes
 * only when updateLockedNode is called.
 */
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

namespace engine {
class Sprite;
}

namespace plumvale {

class UISpineAnimation;

/// The chain, grass, ice, thread or UFO over an element.
class ElementLockedNode : public Node {
public:
    static ElementLockedNode* create(LockedType type, LockedValue value) {
        return build<ElementLockedNode>(type, value);
    }
    bool init(LockedType type, LockedValue value);

    void updateLockedNode(LockedType type, LockedValue value);
    /// Empty for no lock.
    std::string getLockedSpriteFrameName() const;
    LockedType getLockedType() const { return type_; }
    LockedValue getLockedValue() const { return value_; }

private:
    void showUfo();

    LockedType type_ = LockedType::None;
    LockedValue value_ = 0;
    // At most one of the two parts is held at a time, since updateLockedNode discards one before
    // it shows the other.
    Retained<UISpineAnimation> ufo_;
    Retained<Sprite> sprite_;
};

}  // namespace plumvale
