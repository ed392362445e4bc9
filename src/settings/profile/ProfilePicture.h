#pragma once

#include "app/AppIds.h"
#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// An avatar inside its frame, around this node's position. Two of the frames sparkle.
class ProfilePicture : public Node {
public:
    static ProfilePicture* create() { return make<ProfilePicture>(); }
    ProfilePicture() { setCascadeOpacity(true); }

    void updateAvatarSprite(AvatarID id);
    void updateFrameSprite(FrameID id);

    static std::string avatarFile(AvatarID id, bool locked = false);
    static std::string frameFile(FrameID id, bool locked = false);
};

}  // namespace plumvale
