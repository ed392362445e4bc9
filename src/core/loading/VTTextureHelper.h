#pragma once

#include "core/loading/PendingLoads.h"

namespace engine {
class Texture;
}

namespace vantor2d {

/// Loads textures that do not stay in the engine's cache: each lives only as long as its receivers keep it.
class VTTextureHelper {
public:
    using Callback = PendingLoads<Texture*>::Callback;

    static VTTextureHelper* sharedInstance();

    /// Null on failure. The texture lives to the end of the step unless somebody keeps it.
    Texture* loadTexture(const std::string& file);
    /// Calls back on a later step, or at once for a missing file; with null on failure. The target, which may be null,
    /// is kept alive until then; its second request for the same file is dropped.
    void loadTextureAsync(std::string_view file, Object* target, Callback callback);
    void unbindLoadTextureAsync(std::string_view file, const Object* target) { pending_.withdraw(file, target); }

private:
    VTTextureHelper() = default;

    void didLoadTexture(const std::string& path, Texture* texture);

    PendingLoads<Texture*> pending_;
};

}  // namespace vantor2d
