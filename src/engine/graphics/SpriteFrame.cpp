/*
 * Describes a picture inside a texture in pixels and converts it to points and texture coordinates
 * on request. Since size and quad divide by the content scale when they are called, their answers
 * follow the scale of that moment.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/scene/View.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, std::string name) {
    if (!texture) return nullptr;
    const Size pixels(texture->pixelSize().width, texture->pixelSize().height);
    return make<SpriteFrame>(texture, Layout{{{}, pixels}, {}, pixels}, std::move(name));
}

SpriteFrame* SpriteFrame::createFromArea(Texture* texture, const Rect& area, std::string name) {
    if (!texture) return nullptr;
    // The area comes in points, while Layout holds pixels.
    const Rect pixels(area.origin * View::contentScale(), area.size * View::contentScale());
    return make<SpriteFrame>(texture, Layout{pixels, {}, pixels.size}, std::move(name));
}

SpriteFrame::SpriteFrame(Texture* texture, const Layout& layout, std::string name)
    : texture_(texture), layout_(layout), name_(std::move(name)) {}

Size SpriteFrame::size() const {
    return layout_.untrimmedSize / View::contentScale();
}

Quad SpriteFrame::quad() const {
    const auto& [area, margin, untrimmedSize] = layout_;
    const auto texCoordOf = [texture = texture_->pixelSize()](Vec2 pixel) {
        return Vec2(pixel.x / texture.width, pixel.y / texture.height);
    };
    // Turns y over, from counting down to counting up: in a picture 100 high with 10 trimmed off
    // the top and 60 kept, the quad starts 100 - 10 - 60 = 30 above the bottom.
    const Vec2 corner(margin.x, untrimmedSize.height - margin.y - area.size.height);
    const float scale = View::contentScale();
    return {{corner / scale, area.size / scale},
            texCoordOf(area.origin),
            texCoordOf(area.origin + Vec2(area.size.width, area.size.height))};
}

}  // namespace engine
