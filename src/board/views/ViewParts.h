#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "ui/effects/EffectIds.h"
#include "ui/layout/Place.h"

// Small things that all the board's views do to their parts.

namespace engine {
class Armature;
}

namespace plumvale {

/// Takes a part out of its parent and forgets it. Nothing for null.
template <class T>
void discard(Retained<T>& part) {
    if (part) part->removeFromParent();
    part = nullptr;
}

/// Makes `sprite` show a frame: it is made at that spot on first use, and discarded for the empty name. A missing frame
/// keeps the old picture.
void showFrame(Retained<Sprite>& sprite, const std::string& frame, Node* parent, Spot spot = kCentered,
               Placement placement = {});

/// A new sprite of that frame, turned clockwise about its centre.
Sprite* placeTurned(const std::string& frame, Node* parent, Vec2 position, float degrees, int zOrder = 0);

/// A new armature that plays `movement`, and tells `onComplete` the name of every movement that it has played to its
/// end. Null when its file is missing.
Armature* placeArmature(GameAnimationType type, Node* parent, Spot spot, std::string_view movement, bool loop,
                        std::function<void(const std::string&)> onComplete);

}  // namespace plumvale
