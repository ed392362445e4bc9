/*
 * Turns canvases, masks, paints and vertices into OpenGL ES calls. setCanvas comes first, as it
 * stores the area and transform that the scissor and shaders use and prepares the vertex state for
 * draw. For each batch a shader is chosen before draw binds the texture, sets blending and issues
 * triangles. Masks live in bits of the stencil buffer.
 */
#include "engine/graphics/Device.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr const char* kUntexturedShader = "void main() { gl_FragColor = v_color; }";
constexpr const char* kAlphaTestShader = R"(
uniform float u_threshold;

void main() {
    if (v_color.a * texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = v_color;
})";

constexpr GLuint kAllBits = ~0u;

/// Takes the canvas's area to -1..1. A texture has its top row first, so one is drawn into upside down.
Transform worldToClipOf(const Canvas& canvas) {
    const float up = canvas.framebuffer ? -1 : 1;
    Transform map{{2 / canvas.area.size.width, 0}, {0, 2 * up / canvas.area.size.height}, {}};
    // Moves the area's centre to 0. For an area from 0 to 800 the factor is 2/800, the centre 400
    // maps to 1, and the origin becomes -1.
    map.origin = -map.applyToDirection(canvas.area.center());
    return map;
}

/// Rounds the edges rather than the size, so that rectangles that touch in points touch in pixels.
void setPixelRect(decltype(glViewport) set, const Rect& pixels) {
    // Edges 0, 10.5 and 21 round to 0, 11 and 21, so two neighbours become 11 and 10 pixels wide,
    // with neither gap nor overlap.
    const auto round = [](float edge) { return static_cast<GLint>(std::lround(edge)); };
    const GLint left = round(pixels.left()), bottom = round(pixels.bottom());
    set(left, bottom, round(pixels.right()) - left, round(pixels.top()) - bottom);
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

}  // namespace

Device::Device() : plain_(kPlainShader), untextured_(kUntexturedShader), alphaTestShader_(kAlphaTestShader) {
    white_.write(0, 0, Image({1, 1}, color::kWhite));
}

void Device::setCanvas(const Canvas& canvas) {
    canvas_ = canvas;
    worldToClip_ = worldToClipOf(canvas);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    setPixelRect(glViewport, canvas.viewport);
    glActiveTexture(GL_TEXTURE0);
    // With no buffer bound, the pointers that draw passes are read as addresses in ordinary
    // memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (const Attribute attribute : {kPositionAttribute, kTexCoordAttribute, kColorAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Device::setScissor(const std::optional<Rect>& area) {
    setEnabled(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    const Size half = canvas_.viewport.size / 2;
    // The scissor is given in framebuffer pixels, so -1..1 is scaled by half the viewport and
    // moved to its centre: 800 pixels from 0 take -1 to 0 and 1 to 800.
    const Transform clipToPixels{{half.width, 0}, {0, half.height}, canvas_.viewport.center()};
    setPixelRect(glScissor, (clipToPixels * worldToClip_).applyToRect(area->intersection(canvas_.area)));
}

void Device::setMasks(const MaskStack& masks) {
    const bool showsColor = !masks.beingDrawn;
    glColorMask(showsColor, showsColor, showsColor, showsColor);
    setEnabled(GL_STENCIL_TEST, masks.depth > 0);
    // A mask being drawn leaves colour alone and writes only its own bit, wherever its shapes
    // produce a pixel.
    if (masks.beingDrawn) {
        glStencilMask(masks.innermostBit());
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(masks.innermostBit()), kAllBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        // Only the used bits are compared. With used bits 3 and visible bits 1, a stencil value of
        // 1 or 5 passes and 3 does not.
        glStencilFunc(GL_EQUAL, static_cast<GLint>(masks.visibleBits), masks.usedBits());
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void Device::clearColor(Color color) {
    const Color premultiplied = color.premultiplied();
    // glClear obeys the scissor test, which stays off afterwards until setScissor is called.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(premultiplied.r / 255.f, premultiplied.g / 255.f, premultiplied.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// glClear touches only the bits in the stencil mask, so clearing a nested mask keeps those around
// it. The write mask stays changed until setMasks sets it again or another clear does.
void Device::clearInnermostMask(const MaskStack& masks) {
    glDisable(GL_SCISSOR_TEST);
    // Clearing every bit is much the faster, and the outermost mask has none to spare.
    glStencilMask(masks.depth == 1 ? kAllBits : masks.innermostBit());
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

// A mask being drawn takes precedence over the paint's material, since only the stencil is
// written: it uses the alpha test if it has a threshold, and otherwise counts whole shapes.
void Device::useShaderFor(const Paint& paint, const MaskStack& masks) {
    if (masks.beingDrawn && masks.beingDrawn->alphaThreshold) {
        alphaTest_.set("u_threshold", *masks.beingDrawn->alphaThreshold);
        alphaTest_.use(worldToClip_);
    } else if (masks.beingDrawn || (!paint.texture && !paint.material)) {
        untextured_.use(worldToClip_);
    } else if (paint.material) {
        paint.material->use(worldToClip_);
    } else {
        plain_.use(worldToClip_);
    }
}

void Device::draw(const Paint& paint, std::span<const Vertex> vertices, bool verticesAreOpaque) {
    // A paint without a texture binds the white pixel, so a material that samples the texture
    // reads white.
    Texture& texture = paint.texture ? *paint.texture : white_;
    texture.bind();

    // Blending may be skipped only if each pixel simply replaces what lies below. Additive paint
    // must blend even when opaque, and a material may output any alpha.
    const bool coversAll = verticesAreOpaque && texture.isOpaque() && !paint.material && paint.blend == Blend::Normal;
    setEnabled(GL_BLEND, !coversAll);
    // The source factor is one because colours are premultiplied by their alpha.
    glBlendFunc(GL_ONE, paint.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    // There must be at least one vertex. The attribute pointers lead into the caller's memory,
    // which has to stay valid until glDrawArrays returns.
    const Vertex& first = vertices.front();
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace engine
