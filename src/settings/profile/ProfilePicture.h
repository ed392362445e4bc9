#pragma once

#include "app/AppIds.h"
#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

namespace plumvale {

/// An avatar inside its frame, around this node's position. Two of the frames sparkle.
class ProfilePicture : public Node {
public:
    static ProfilePicture* create() { return make<ProfilePicture>(); }
    ProfilePicture() { setCascadeOpacity(true); }

    void updateAvatarSprite(AvatarID id);
    void updateFrameSprite(FrameID id);

    static std::string avatarFile(AvatarID id, bool locked = false);
    /// The sparkle of the two frames that have one, already playing; null for the others.
    static Skeleton* createFrameSparkle(FrameID id);
    static std::string frameFile(FrameID id, bool locked = false);
};

}  // namespace plumvale
