/*
 * Loads textures through the engine's cache but drops them from it at once, so their lifetime
 * depends on whoever receives them. Asynchronous requests gather in `pending_`, which starts one
 * cache load per path, and `didLoadTexture` answers them all.
 */
#include "core/loading/VTTextureHelper.h"

#include "engine/graphics/TextureCache.h"

namespace vantor2d {
namespace {

Texture* takeFromCache(const std::string& file, Texture* texture) {
    if (texture) {
        // The cache's reference may be the only one.
        ReleasePool::hold(texture);
        TextureCache::drop(file);
    }
    return texture;
}

}  // namespace

VTTextureHelper* VTTextureHelper::sharedInstance() {
    static auto* const helper = new VTTextureHelper;
    return helper;
}

Texture* VTTextureHelper::loadTexture(const std::string& file) {
    return takeFromCache(file, TextureCache::load(file));
}

void VTTextureHelper::loadTextureAsync(std::string_view file, Object* target, Callback callback) {
    pending_.request(file, target, std::move(callback), [this](const std::string& path) {
        TextureCache::loadAsync(path, [this, path](Texture* texture) { didLoadTexture(path, texture); });
    });
}

// The hold taken in `takeFromCache` keeps the texture alive while the callbacks run one after
// another. A null is delivered too.
void VTTextureHelper::didLoadTexture(const std::string& path, Texture* texture) {
    pending_.deliver(path, takeFromCache(path, texture));
}

}  // namespace vantor2d
