#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

/// The textures that have been loaded, by full path. Loads are not counted, and dropping a texture never harms a sprite
/// that shows it.
class TextureCache {
public:
    /// Null when the file is malformed or missing; the latter is reported as missing content.
    static Texture* load(const std::string& file);
    /// Decodes in the background. `done` is called once, on a later step, with null on failure.
    static void loadAsync(const std::string& file, std::function<void(Texture*)> done);
    /// Only what is already loaded.
    static Texture* find(const std::string& file);

    /// While on, as in the window, a texture that is loaded from a file is prepared ahead (`Texture::prepareAhead`), so
    /// that the frame that first draws it does not wait for it.
    static void setDecodingAhead(bool on);
    static bool isDecodingAhead();

    static void drop(const std::string& file);
    /// Drops the textures that nothing else holds.
    static void dropUnused();
};

}  // namespace engine
