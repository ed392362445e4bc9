#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// Moves a node to another parent, on the same spot of the screen. Its actions run on.
inline void reparent(Node* node, Node* parent, int zOrder = 0) {
    const Vec2 onScreen = node->getParent()->toWorld(node->getPosition());
    parent->addChild(node, zOrder);
    node->setPosition(parent->toLocal(onScreen));
}

}  // namespace plumvale
