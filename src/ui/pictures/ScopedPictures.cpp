/*
 * Notes each file that is preloaded or shown, and drops them from the texture cache on
 * destruction, once each however often they were added.
 */
#include "ui/pictures/ScopedPictures.h"

#include "engine/graphics/TextureCache.h"
#include "ui/layout/NodeUtil.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {

ScopedPictures::~ScopedPictures() {
    for (const std::string& file : files_) ResourceManager::removeTextureForKey(file);
}

void ScopedPictures::preload(const std::string& file) {
    add(file);
    TextureCache::load(file);
}

Node* ScopedPictures::show(const std::string& file) {
    add(file);
    return NodeUtil::createBackgroundNode(file);
}

}  // namespace plumvale
