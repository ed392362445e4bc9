/*
 * Turns a file id into a path, loads the skeleton from it, and drops the skeleton's cached texture
 * when the data is destroyed.
 */
#include "ui/animation/UISpineData.h"

#include "engine/animation/AnimationData.h"
#include "ui/animation/UISpineRes.h"

namespace plumvale {

std::string UISpineData::skeletonFile(UISpineFileID id, bool isJson) {
    const std::string prefix = UISpineRes::getFilePrefix(id);
    return prefix.empty() ? prefix : prefix + (isJson ? ".json" : ".skel");
}

bool UISpineData::init(UISpineFileID id, bool isJson) {
    fileID_ = id;
    const std::string file = skeletonFile(id, isJson);
    if (!file.empty()) skeletonData_ = AnimationData::load(file);
    return !isEmpty();
}

void UISpineData::unloadTexture() {
    // The destructor comes here too, even after a failed load that left no skeleton.
    if (skeletonData_) skeletonData_->dropCachedTexture();
}

}  // namespace plumvale
