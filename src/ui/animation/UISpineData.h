#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Object.h"
#include "ui/animation/UISpineFileID.h"

namespace engine {
class AnimationData;
}

namespace plumvale {

/// A loaded skeleton, shared by all the nodes that play it. Its picture leaves the texture cache with it.
class UISpineData : public Object {
public:
    /// Null when the id has no files or they cannot be read.
    static UISpineData* createJson(UISpineFileID id) { return build<UISpineData>(id, true); }
    static UISpineData* createBinary(UISpineFileID id) { return build<UISpineData>(id, false); }
    /// The skeleton's file in the package, in its text or its compact form; empty for an id without files.
    static std::string skeletonFile(UISpineFileID id, bool isJson);

    ~UISpineData() override { unloadTexture(); }
    bool init(UISpineFileID id, bool isJson);

    bool isEmpty() const { return skeletonData_ == nullptr; }
    UISpineFileID getFileID() const { return fileID_; }
    AnimationData* getSkeletonData() const { return skeletonData_; }
    void unloadTexture();

private:
    UISpineFileID fileID_ = UISpineFileID::None;
    Retained<AnimationData> skeletonData_;
};

}  // namespace plumvale
