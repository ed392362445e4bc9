/*
 * Creates, swaps and removes the sprites and armatures that views hold as parts.
 */
#include "board/views/ViewParts.h"

#include "ui/effects/GameAnimationManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {

// Parent, spot and placement count only when the sprite is made; an existing sprite keeps its
// place and just changes its picture.
void showFrame(Retained<Sprite>& sprite, const std::string& frame, Node* parent, Spot spot, Placement placement) {
    if (frame.empty()) {
        discard(sprite);
    } else if (sprite) {
        sprite->setFrameName(frame);
    } else {
        sprite = place(frame, parent, spot, placement);
    }
}

Sprite* placeTurned(const std::string& frame, Node* parent, Vec2 position, float degrees, int zOrder) {
    Sprite* sprite = place(frame, parent, position, zOrder);
    sprite->setRotation(degrees);
    return sprite;
}

Armature* placeArmature(GameAnimationType type, Node* parent, Spot spot, std::string_view movement, bool loop,
                        std::function<void(const std::string&)> onComplete) {
    Armature* armature = place(GameAnimationManager::getInstance()->createArmatureWithType(type, false), parent, spot);
    if (!armature) return nullptr;
    // The handler keeps its own copy of onComplete, which is called without a check and so must
    // not be empty. It is set before play, so that no event of the first movement is missed.
    armature->setMovementHandler([onComplete](Armature*, MovementEvent event, const std::string& name) {
        if (event == MovementEvent::Complete) onComplete(name);
    });
    armature->play(movement, loop);
    return armature;
}

}  // namespace plumvale
