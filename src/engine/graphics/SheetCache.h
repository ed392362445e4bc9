#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name. Loads are not counted, and dropping a sheet never harms a sprite
/// that shows one of its frames. Where two sheets hold the same name, the one loaded last answers.
class SheetCache {
public:
    /// Loads a sheet's property list (docs/file-forms.md) and its texture. False when either is malformed or missing;
    /// the latter is reported as missing content.
    static bool load(const std::string& file);
    static bool isLoaded(const std::string& file);
    /// Forgets the sheet's frames. Its texture stays in the `TextureCache` until it is dropped there.
    static void drop(const std::string& file);

    /// Quietly null when no loaded sheet has the frame.
    static SpriteFrame* find(std::string_view name);
    /// For a frame that is to be shown: as `find`, but an absent one is reported as missing content.
    static SpriteFrame* require(std::string_view name);
};

}  // namespace engine
