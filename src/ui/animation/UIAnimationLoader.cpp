/*
 * Starts an armature's movement and, if asked, has the armature taken off the stage when a
 * movement reports completion.
 */
#include "ui/animation/UIAnimationLoader.h"

namespace plumvale {

UIAnimationLoader* UIAnimationLoader::sharedInstance() {
    static UIAnimationLoader loader;
    return &loader;
}

void UIAnimationLoader::playArmature(Armature* armature, const std::string& movement, bool removeWhenDone, bool loop) {
    if (!armature || movement.empty()) return;
    // Attached before `play`, so that no completion can come ahead of it.
    if (removeWhenDone) armature->setMovementHandler(didPlayArmature);
    armature->play(movement, loop);
}

void UIAnimationLoader::didPlayArmature(Armature* armature, MovementEvent event, const std::string&) {
    if (armature && event == MovementEvent::Complete) armature->removeFromParent();
}

}  // namespace plumvale
