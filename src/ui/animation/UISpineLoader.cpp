/*
 * Hands out skeleton nodes from two stores, one of loaded files and one of finished nodes, both
 * keyed by file id. A request takes a pooled node if there is one; otherwise it loads the file if
 * needed and builds a new node over it. Each node holds its file's data itself, so dropping an
 * entry here does not stop what is on stage.
 */
#include "ui/animation/UISpineLoader.h"

#include <algorithm>

#include "engine/animation/RigReader.h"
#include "ui/animation/UISpineData.h"
#include "ui/animation/UISpineRes.h"

namespace plumvale {
namespace {

constexpr std::size_t kPoolSize = 5;

UISpineAnimation* startSpine(UISpineFileID id, std::string_view clip, bool loop) {
    UISpineAnimation* node = UISpineLoader::sharedInstance()->getAnimation(id);
    if (node) node->setAnimation(clip, loop, !loop);
    return node;
}

}  // namespace

UISpineLoader* UISpineLoader::sharedInstance() {
    // Never destroyed: its textures must not outlive the graphics context and then be freed at exit.
    static auto* loader = new UISpineLoader;
    return loader;
}

bool UISpineLoader::isSpineJsonFile(UISpineFileID id) {
    return UISpineRes::isJsonFile(id);
}

void UISpineLoader::load(UISpineFileID id) {
    if (isSpineJsonFile(id)) {
        loadJson(id);
    } else {
        loadBinary(id);
    }
}

void UISpineLoader::readAhead(UISpineFileID id) const {
    if (isLoaded(id)) return;
    const std::string file = UISpineData::skeletonFile(id, isSpineJsonFile(id));
    if (!file.empty()) RigReader::readAhead(file);
}

void UISpineLoader::loadJson(UISpineFileID id) {
    if (!isLoaded(id)) keep(UISpineData::createJson(id));
}

void UISpineLoader::loadBinary(UISpineFileID id) {
    if (!isLoaded(id)) keep(UISpineData::createBinary(id));
}

void UISpineLoader::keep(UISpineData* data) {
    // A failed read leaves no entry, so the next load tries again.
    if (data) files_[data->getFileID()] = data;
}

void UISpineLoader::unload(UISpineFileID id) {
    files_.erase(id);
    pools_.erase(id);
}

void UISpineLoader::unloadUnused() {
    // Has to come first: pooled nodes hold their data as well and would keep its count above 1.
    pools_.clear();
    // A node keeps its file's data.
    std::erase_if(files_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

UISpineAnimation* UISpineLoader::getAnimation(UISpineFileID id) {
    if (const auto pool = pools_.find(id); pool != pools_.end() && !pool->second.empty()) {
        UISpineAnimation* node = pool->second.front();
        // Keeps the node alive past pop_front, which may drop the last reference to it.
        ReleasePool::hold(node);
        pool->second.pop_front();
        return node;
    }
    load(id);
    return isLoaded(id) ? UISpineAnimation::create(files_[id]) : nullptr;
}

void UISpineLoader::removeAndCacheAnimation(UISpineAnimation* node) {
    if (!node) return;
    auto& pool = pools_[node->getFileID()];
    // Pooled before it leaves its parent, which may hold the last other reference. The search
    // keeps a node that is returned twice from being handed to two callers.
    if (pool.size() < kPoolSize && std::find(pool.begin(), pool.end(), node) == pool.end()) pool.push_back(node);
    node->removeFromParent();
}

UISpineAnimation* loopSpine(UISpineFileID id, std::string_view clip) {
    return startSpine(id, clip, true);
}

UISpineAnimation* playSpineOnce(UISpineFileID id, std::string_view clip) {
    return startSpine(id, clip, false);
}

}  // namespace plumvale
