#pragma once

#include "ui/effects/GameAnimationManager.h"

namespace plumvale {

// Ready for `place`, which passes on the null of a missing file.

/// An effect that plays a movement and then removes itself.
inline Armature* playArmatureOnce(GameAnimationType type, std::string_view movement) {
    Armature* armature = GameAnimationManager::getInstance()->createArmatureWithType(type, true);
    if (armature) armature->play(movement);
    return armature;
}

/// An effect that stays until its owner removes it.
inline Armature* playArmature(GameAnimationType type, std::string_view movement, bool loop) {
    Armature* armature = GameAnimationManager::getInstance()->createArmatureWithType(type, false);
    if (armature) armature->play(movement, loop);
    return armature;
}

}  // namespace plumvale
