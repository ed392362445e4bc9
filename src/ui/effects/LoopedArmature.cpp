/*
 * Creates an armature that stays after playing, scales it and starts its movement looping, or
 * returns null where none could be created.
 */
#include "ui/effects/LoopedArmature.h"

namespace plumvale {

Armature* loopArmature(GameAnimationType type, std::string_view movement, float scale) {
    Armature* armature = GameAnimationManager::getInstance()->createArmatureWithType(type, false);
    if (!armature) return nullptr;
    armature->setScale(scale);
    armature->play(movement, true);
    return armature;
}

}  // namespace plumvale
