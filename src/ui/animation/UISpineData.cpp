#include "ui/animation/UISpineData.h"

#include "engine/animation/AnimationData.h"
#include "ui/animation/UISpineRes.h"

namespace plumvale {

bool UISpineData::init(UISpineFileID id, std::string_view extension) {
    fileID_ = id;
    const std::string prefix = UISpineRes::getFilePrefix(id);
    if (!prefix.empty()) skeletonData_ = AnimationData::load(prefix + std::string(extension));
    return !isEmpty();
}

void UISpineData::unloadTexture() {
    if (skeletonData_) skeletonData_->dropCachedTexture();
}

}  // namespace plumvale
