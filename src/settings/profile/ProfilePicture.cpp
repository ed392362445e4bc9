/*
 * Draws a profile picture from two layers, an avatar and a frame, each replaced on its own by id.
 * Some frames also carry a looping animation.
 */
#include "settings/profile/ProfilePicture.h"

#include "engine/animation/Skeleton.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {
namespace {

/// Both the tag and the z-order.
enum Part { kAvatar = 1, kFrame };

struct FrameEffect {
    FrameID frame;
    SpineAnimationType type;
    const char* clip;
};

constexpr FrameEffect kFrameEffects[] = {
    {1001, SpineAnimationType::ValentineFrame, "Effect_ValentineFrame"},
    {1002, SpineAnimationType::UniqueFrame1002, "Effect_UniqueFrame1002"},
};

// The tag finds the old layer, and the same number as z-order keeps the frame above the avatar,
// whichever is updated last.
Node* replacePart(Node& picture, Part part, const std::string& file) {
    picture.removeChildByTag(part);
    Node* sprite = place(file, &picture, kCentered, part);
    sprite->setTag(part);
    return sprite;
}

}  // namespace

std::string ProfilePicture::avatarFile(AvatarID id, bool locked) {
    return formatText(locked ? "Profile/Avatar/LockedAvatar_%d.webp" : "Profile/Avatar/Avatar_%d.webp", id);
}

std::string ProfilePicture::frameFile(FrameID id, bool locked) {
    return formatText(locked ? "Profile/Frame/LockedFrame_%d.webp" : "Profile/Frame/Frame_%d.webp", id);
}

void ProfilePicture::updateAvatarSprite(AvatarID id) {
    replacePart(*this, kAvatar, avatarFile(id));
}

Skeleton* ProfilePicture::createFrameSparkle(FrameID id) {
    const auto* effect = std::ranges::find(kFrameEffects, id, &FrameEffect::frame);
    // Only the frames listed above have an animation; for any other id the result is null.
    if (effect == std::end(kFrameEffects)) return nullptr;
    Skeleton* sparkle = GameAnimationManager::getInstance()->createSpineAnimationWithType(effect->type);
    if (sparkle) sparkle->setAnimation(effect->clip, true);
    return sparkle;
}

void ProfilePicture::updateFrameSprite(FrameID id) {
    // The sparkle is a child of the frame's sprite, so it goes away with it at the next change of
    // frame.
    place(createFrameSparkle(id), replacePart(*this, kFrame, frameFile(id)));
}

}  // namespace plumvale
