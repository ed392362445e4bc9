#pragma once

#include <functional>

#include "engine/graphics/Texture.h"

namespace engine {

class Renderer;

/// A texture that can be drawn into. Show the result with `Sprite::createWithTexture(target->texture())`.
class RenderTarget : public Object {
public:
    /// `size` is in points; the texture has that times the content scale in pixels.
    static RenderTarget* create(Size size);

    RenderTarget(Size size, PixelSize pixelSize);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() override;

    Size size() const { return size_; }
    Texture* texture() const { return texture_; }

    /// Replaces the picture by what `draw` draws between the world's origin and `size()`. Call it while drawing.
    void capture(Renderer& renderer, const std::function<void()>& draw);

    /// Needs a graphics context, as does `framebuffer`.
    Image readPixels();
    unsigned framebuffer();

private:
    Size size_;
    Retained<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned stencilBuffer_ = 0;
};

}  // namespace engine
