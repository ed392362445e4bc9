#pragma once

#include "engine/animation/Skeleton.h"
#include "ui/animation/UISpineData.h"

namespace plumvale {

/// A skeleton of the registry on stage. It keeps its data alive, so its file may be unloaded while it plays.
class UISpineAnimation : public Skeleton {
public:
    /// Null for null data.
    static UISpineAnimation* create(UISpineData* data) { return build<UISpineAnimation>(data); }
    bool init(UISpineData* data);

    UISpineData* getSpineData() const { return spineData_; }
    UISpineFileID getFileID() const { return spineData_ ? spineData_->getFileID() : UISpineFileID::None; }

    /// `removeWhenDone` removes the node after the clip's length, whatever is played meanwhile.
    void setAnimation(std::string_view name, bool loop, bool removeWhenDone = false);
    void setAnimation(UISpineAnimationID id, bool loop);
    using Skeleton::addAnimation;
    void addAnimation(UISpineAnimationID id, bool loop);

    /// From 0 to just under 1, wrapping with each repeat. Zero with no clip, or one without length.
    float getCurrentTrackProgress() const;
    void setCurrentTrackProgress(float progress);

private:
    Retained<UISpineData> spineData_;
};

}  // namespace plumvale
