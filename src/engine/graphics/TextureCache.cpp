/*
 * Keeps one texture for each resolved path and hands it to whoever asks. load answers at once with
 * a texture that may not be decoded yet; loadAsync decodes on a thread of its own when a window is
 * showing, then posts the result to the engine thread, where finishBackgroundLoad stores it and
 * calls the receivers. The decoding thread touches neither map.
 */
#include "engine/graphics/TextureCache.h"

#include <map>
#include <thread>
#include <unordered_map>

#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/graphics/Surface.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

using Completion = std::function<void(Texture*)>;

bool decodesAhead = false;

struct BackgroundLoad {
    std::vector<Completion> completions;
    std::jthread decoder;
};

std::unordered_map<std::string, Retained<Texture>>& textures() {
    static std::unordered_map<std::string, Retained<Texture>> byPath;
    return byPath;
}

std::map<std::string, BackgroundLoad>& backgroundLoads() {
    static std::map<std::string, BackgroundLoad> byPath;
    return byPath;
}

Texture* cached(const std::string& path) {
    const auto found = textures().find(path);
    return found == textures().end() ? nullptr : found->second.get();
}

void complete(const Completion& done, Texture* texture) {
    // The receiver may drop the texture from the cache.
    if (texture) ReleasePool::hold(texture);
    if (done) done(texture);
}

void finishBackgroundLoad(const std::string& path, std::optional<Image> image) {
    Texture* texture = cached(path);
    // An ordinary load may have cached the same path in the meantime; that texture wins and the
    // decoded image is discarded. If decoding failed and nothing is cached, the receivers get
    // null.
    if (!texture && image) {
        texture = textures()[path] = make<Texture>(image->size(), path);
        texture->write(0, 0, std::move(*image));
        if (Surface::current()) texture->bind();
    }
    // Taken out of the map before the receivers run, so that one of them may start a new load of
    // the same path. The decoder thread is joined when this goes out of scope.
    const auto load = backgroundLoads().extract(path);
    for (const Completion& done : load.mapped().completions) complete(done, texture);
}

void startBackgroundLoad(const std::string& path, Completion done) {
    const BackgroundWork work;
    BackgroundLoad& load = backgroundLoads()[path];
    load.completions.push_back(std::move(done));
    // A joinable thread means the path is already being loaded: two requests share one decoding,
    // and both receivers are called when it ends.
    if (load.decoder.joinable()) return;
    load.decoder = std::jthread([path, work] {
        // The image is loaded while the capture is built, so on this thread; only the finished
        // picture travels to the engine thread.
        EngineThread::post(
            [path, image = Image::load(path)]() mutable { finishBackgroundLoad(path, std::move(image)); });
    });
}

}  // namespace

Texture* TextureCache::load(const std::string& file) {
    const std::string path = Files::resolve(file);
    if (path.empty()) {
        Log::missingContent(ContentKind::Picture, file);
        return nullptr;
    }
    if (Texture* texture = cached(path)) return texture;
    Texture* texture = Texture::createFromFile(path);
    // A failure is not remembered, so the next load tries the file again.
    if (!texture) return nullptr;
    textures()[path] = texture;
    if (decodesAhead) texture->prepareAhead();
    return texture;
}

void TextureCache::loadAsync(const std::string& file, Completion done) {
    const std::string path = Files::resolve(file);
    // Decoding ahead pays only when the texture is about to be drawn.
    const bool hasWindow = Surface::current() && Surface::current()->isOnScreen();
    if (hasWindow && !path.empty() && !cached(path)) {
        startBackgroundLoad(path, std::move(done));
    } else {
        // load runs now, in the caller, but the receiver is called later and never from inside
        // loadAsync. The captured reference keeps the texture alive until then.
        EngineThread::post([texture = Retained(load(file)), done = std::move(done)] { complete(done, texture); });
    }
}

void TextureCache::setDecodingAhead(bool on) {
    decodesAhead = on;
}

bool TextureCache::isDecodingAhead() {
    return decodesAhead;
}

Texture* TextureCache::find(const std::string& file) {
    return cached(Files::resolve(file));
}

void TextureCache::drop(const std::string& file) {
    // Gives up only the cache's own reference; frames that hold the texture keep it, and a later
    // load makes a second one.
    textures().erase(Files::resolve(file));
}

void TextureCache::dropUnused() {
    // A count of 1 is the cache's own reference, so nobody else retains the texture.
    std::erase_if(textures(), [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
