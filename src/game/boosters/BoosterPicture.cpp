/*
 * Makes the picture of a booster from its type number, alone or grouped with a looping shine.
 */
#include "game/boosters/BoosterPicture.h"

#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {

Node* makeBoosterPicture(BoosterType type) {
    return SpriteExt::create(util::Format("Common/Booster/Booster_{0}.pvr.ccz", toInt(type)));
}

Node* makeShiningBooster(BoosterType type, float pictureScale) {
    Node* group = makeGroup();
    // Placed before the picture so that it is drawn behind it. Without the armature the group
    // holds the picture alone.
    if (auto* shine =
            GameAnimationManager::getInstance()->createArmatureWithType(GameAnimationType::IconShine, false)) {
        place(shine, group)->setScale(0.8f);
        shine->play("Effect_IconShine", true);
    }
    place(makeBoosterPicture(type), group)->setScale(pictureScale);
    return group;
}

}  // namespace plumvale
