#pragma once

#include "app/AppIds.h"
#include "engine/scene/Node.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class SpriteExt;

/// A player's avatar in its frame, as it stands on a map. Ids of 0 follow the player's own profile, and follow it
/// when it changes.
class ProfileNode : public Listening<Node> {
public:
    static ProfileNode* create(AvatarID avatarID, FrameID frameID) { return build<ProfileNode>(avatarID, frameID); }
    bool init(AvatarID avatarID, FrameID frameID);

    AvatarID getAvatarID() const;
    FrameID getFrameID() const;
    /// Bobs up and down for ever.
    void runAwaitAction();

private:
    void updateAvatarSprite();
    void updateFrameSprite();
    void onProfileUpdated();

    SpriteExt* avatarSprite_ = nullptr;
    SpriteExt* frameSprite_ = nullptr;
    AvatarID avatarID_ = 0;
    FrameID frameID_ = 0;
};

}  // namespace plumvale
