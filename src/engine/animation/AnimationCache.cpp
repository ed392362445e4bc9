/*
 * One map from file path to animation data backs every method here: a load that misses fills it,
 * and the finders only search it. Removing an entry first takes its texture out of the texture
 * cache, while the map's reference still keeps the data alive.
 */
#include "engine/animation/AnimationCache.h"

#include <map>

#include "engine/animation/AnimationData.h"

namespace engine {
namespace {

auto& loaded() {
    static std::map<std::string, Retained<AnimationData>, std::less<>> dataByFile;
    return dataByFile;
}

}  // namespace

AnimationData* AnimationCache::load(const std::string& file) {
    if (AnimationData* data = findFile(file)) return data;
    AnimationData* data = AnimationData::load(file);
    // A failed load is not remembered, so the next request tries the file again.
    if (data) loaded().emplace(file, data);
    return data;
}

void AnimationCache::drop(const std::string& file) {
    if (const auto entry = loaded().extract(file)) entry.mapped()->dropCachedTexture();
}

void AnimationCache::clear() {
    for (const auto& [file, data] : loaded()) data->dropCachedTexture();
    loaded().clear();
}

AnimationData* AnimationCache::findFile(std::string_view file) {
    const auto entry = loaded().find(file);
    return entry == loaded().end() ? nullptr : entry->second.get();
}

AnimationData* AnimationCache::findNamed(std::string_view name) {
    for (const auto& [file, data] : loaded()) {
        if (data->rig().name == name) return data;
    }
    return nullptr;
}

}  // namespace engine
