/*
 * Draws an avatar with its frame above it, and redraws them when the profile changes. An id of 0
 * stays 0 in its field and is resolved by the getter at each redraw, so the avatar and the frame
 * can follow the profile independently of each other.
 */
#include "hub/map/ProfileNode.h"

#include "app/DataManager.h"
#include "app/user/ProfileData.h"
#include "app/user/UserData.h"
#include "engine/animation/Skeleton.h"
#include "settings/profile/ProfilePicture.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kSize = 280;
/// Avatars and the profile's own frames are drawn for the profile dialog, larger than a map needs.
constexpr float kProfilePictureScale = 0.6f;
/// The sparkle is drawn for the profile's frame, a little smaller than a map frame.
constexpr float kMapFrameSparkleScale = 0.61f;
constexpr float kBob = 15, kBobSeconds = 0.45f;
enum ZOrder { kAvatarZ = 1, kFrameZ };

ProfileData* profile() {
    return DataManager::currentUser()->getProfileData();
}

}  // namespace

bool ProfileNode::init(AvatarID avatarID, FrameID frameID) {
    avatarID_ = avatarID;
    frameID_ = frameID;
    setContentSize(unitSize(kSize, kSize));
    updateAvatarSprite();
    updateFrameSprite();
    listen(kCustomEvent_UpdatedProfile, [this] { onProfileUpdated(); });
    return true;
}

AvatarID ProfileNode::getAvatarID() const {
    return avatarID_ != 0 ? avatarID_ : profile()->getAvatarID();
}

FrameID ProfileNode::getFrameID() const {
    return frameID_ != 0 ? frameID_ : profile()->getFrameID();
}

void ProfileNode::updateAvatarSprite() {
    if (avatarSprite_) avatarSprite_->removeFromParent();
    avatarSprite_ = place(ProfilePicture::avatarFile(getAvatarID()), this, kCentered, kAvatarZ);
    avatarSprite_->setScale(kProfilePictureScale);
}

void ProfileNode::updateFrameSprite() {
    if (frameSprite_) frameSprite_->removeFromParent();
    // Tests the field, since getFrameID() has already replaced 0 with the profile's id. The answer
    // picks both the picture and its scale.
    const bool followsProfile = frameID_ == 0;
    const FrameID id = getFrameID();
    frameSprite_ =
        place(followsProfile ? formatText("Profile/MapFrame/MapFrame_%d.webp", id) : ProfilePicture::frameFile(id),
              this, kCentered, kFrameZ);
    frameSprite_->setCascadeOpacity(true);
    if (!followsProfile) frameSprite_->setScale(kProfilePictureScale);
    // As a child of the frame, the sparkle goes when the frame is replaced and takes on its scale:
    // a fixed frame at 0.6 shrinks it already, while a map frame at full size needs the sparkle's
    // own 0.61.
    if (Skeleton* sparkle = place(ProfilePicture::createFrameSparkle(id), frameSprite_)) {
        if (followsProfile) sparkle->setScale(kMapFrameSparkleScale);
    }
}

void ProfileNode::onProfileUpdated() {
    if (avatarID_ == 0) updateAvatarSprite();
    if (frameID_ == 0) updateFrameSprite();
}

void ProfileNode::runAwaitAction() {
    // Equal and opposite relative moves bring the node back to where it stood every 0.9 seconds,
    // so it does not drift.
    run(act::forever(act::sequence(act::sineOut(act::moveBy(kBobSeconds, units(0, kBob))),
                                   act::sineIn(act::moveBy(kBobSeconds, units(0, -kBob))))));
}

}  // namespace plumvale
