#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/graphics/Sprite.h"

namespace plumvale {

/// The game's sprite. Creation never answers null: a missing picture is reported and leaves a gap.
class SpriteExt : public Sprite {
public:
    static SpriteExt* create() { return make<SpriteExt>(); }
    /// The frame of that name in a loaded sheet, or else the picture file.
    static SpriteExt* create(const std::string& name);
    /// Rectangles are in points from the picture's top left corner.
    static SpriteExt* create(const std::string& file, const Rect& area);
    static SpriteExt* createWithSpriteFrameName(const std::string& name);
    static SpriteExt* createWithSpriteFrame(SpriteFrame* frame);
    static SpriteExt* createWithTexture(Texture* texture);
    static SpriteExt* createWithTexture(Texture* texture, const Rect& area);

    /// A frame that no loaded sheet holds changes nothing.
    void setSpriteFrame(std::string_view name) { setFrameName(name); }
    void setSpriteFrame(SpriteFrame* frame) { setFrame(frame); }
};

}  // namespace plumvale
