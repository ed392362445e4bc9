#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// The renderer's half that speaks OpenGL: it sets state and draws what has been batched. Needs a graphics context.
class Device {
public:
    enum Attribute { kPositionAttribute, kTexCoordAttribute, kColorAttribute };

    static constexpr const char* kPlainShader =
        "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }";

    Device();

    /// Sets all the state that the other operations rely on, whatever it was before.
    void setCanvas(const Canvas& canvas);
    void setScissor(const std::optional<Rect>& area);
    void setMasks(const MaskStack& masks);

    /// These two clear the whole buffer, and switch the scissor off to do so.
    void clearColor(Color color);
    void clearInnermostMask(const MaskStack& masks);

    void useShaderFor(const Paint& paint, const MaskStack& masks);
    /// With the shader last chosen. `verticesAreOpaque` lets it skip blending, which software rasterisers pay dearly
    /// for.
    void draw(const Paint& paint, std::span<const Vertex> vertices, bool verticesAreOpaque);

private:
    Canvas canvas_;
    Transform worldToClip_;
    Shader plain_;
    Shader untextured_;
    Shader alphaTestShader_;
    Material alphaTest_{&alphaTestShader_};
    Texture white_{{1, 1}};
};

}  // namespace engine
