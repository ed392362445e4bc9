#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/graphics/Paint.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A named picture inside a texture, which it keeps alive. Its transparent margins may have been trimmed away.
class SpriteFrame : public Object {
public:
    /// All in pixels, with y counting down from the top.
    struct Layout {
        /// Where the kept pixels are in the texture.
        Rect area;
        /// How much was trimmed off the left and the top.
        Vec2 margin;
        Size untrimmedSize;
    };

    /// The whole texture. Null for a null texture.
    static SpriteFrame* create(Texture* texture, std::string name = {});
    /// A part of the texture, in points from its top left corner. Null for a null texture.
    static SpriteFrame* createFromArea(Texture* texture, const Rect& area, std::string name = {});

    SpriteFrame(Texture* texture, const Layout& layout, std::string name);

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    /// Untrimmed, in points.
    Size size() const;
    /// What to draw, in points from the lower left corner of the untrimmed picture.
    Quad quad() const;

private:
    Retained<Texture> texture_;
    Layout layout_;
    std::string name_;
};

}  // namespace engine
