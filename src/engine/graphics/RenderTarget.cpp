/*
 * Makes a texture that can be drawn into and read back. The framebuffer and its stencil buffer are
 * created together on first need by `framebuffer`, which both `capture` and `readPixels` go
 * through. Binding for setup and for reading is scoped, so the framebuffer that was bound before
 * is bound again afterwards.
 */
#include "engine/graphics/RenderTarget.h"

#include <GLES2/gl2.h>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Surface.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

/// Binds a framebuffer without disturbing a renderer that is in the middle of a batch.
class ScopedFramebuffer {
public:
    explicit ScopedFramebuffer(GLuint framebuffer) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    // A copy would rebind the outer framebuffer a second time, at the end of its own life.
    ScopedFramebuffer(const ScopedFramebuffer&) = delete;
    ScopedFramebuffer& operator=(const ScopedFramebuffer&) = delete;
    ~ScopedFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, outer_); }

private:
    GLint outer_ = 0;
};

}  // namespace

RenderTarget* RenderTarget::create(Size size) {
    const auto toPixels = [](float points) {
        // Rounds to the nearest pixel but never to an empty texture: 0.2 points at scale 2 is 0.4,
        // which rounds to 0 and becomes 1.
        return std::max(1, static_cast<int>(std::lround(points * View::contentScale())));
    };
    return make<RenderTarget>(size, PixelSize{toPixels(size.width), toPixels(size.height)});
}

RenderTarget::RenderTarget(Size size, PixelSize pixelSize) : size_(size), texture_(Texture::createBlank(pixelSize)) {}

RenderTarget::~RenderTarget() {
    // GL calls need a current context, so without a surface nothing is deleted here. The stencil
    // buffer is made along with the framebuffer, so one test covers both.
    if (!framebuffer_ || !Surface::current()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencilBuffer_);
}

void RenderTarget::capture(Renderer& renderer, const std::function<void()>& draw) {
    const auto [width, height] = texture_->pixelSize();
    // A renderer that draws no pixels gets 0, and no GL objects are created for it.
    renderer.begin({{{}, size_}, {0, 0, width, height}, renderer.drawsPixels() ? framebuffer() : 0}, color::kClear);
    draw();
    renderer.end();
}

Image RenderTarget::readPixels() {
    Image image(texture_->pixelSize());
    const ScopedFramebuffer bound(framebuffer());
    // Four bytes a pixel keep each row a multiple of four, so GL's default pack alignment adds no
    // padding between rows.
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

unsigned RenderTarget::framebuffer() {
    if (framebuffer_) return framebuffer_;
    texture_->bind();
    glGenRenderbuffers(1, &stencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
    // OpenGL ES 2 requires all attachments of a framebuffer to have the same size, so this follows
    // the texture's pixels.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->pixelSize().width,
                          texture_->pixelSize().height);

    glGenFramebuffers(1, &framebuffer_);
    // The outer framebuffer returns when this function does, so a first call in the middle of
    // other drawing leaves its target bound.
    const ScopedFramebuffer bound(framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->handle_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
    return framebuffer_;
}

}  // namespace engine
