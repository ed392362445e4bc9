#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/graphics/Shader.h"

namespace plumvale {

enum class ShaderType { Shine, TextGradient, Blur, Highlight, Magnifier, Grey };

/// A band of light: three colours, and where each lies between the band's two corners (ascending, 0 to 1).
struct ShineBand {
    std::array<Color, 3> colors{color::kClear, color::kWhite.withAlpha(200), color::kClear};
    std::array<float, 3> positions{0.2f, 0.5f, 0.8f};
};

/// The game's shaders. Each node gets a material of its own over a shared program:
/// `sprite->setMaterial(VTShaders::createShader(ShaderType::Grey))`.
class VTShaders {
public:
    static Material* createShader(ShaderType type) { return Material::create(getShader(type)); }
    static Shader* getShader(ShaderType type);
    /// After the graphics context has been lost.
    static void reloadShader();

    // These ignore a null material.

    /// The corners are in world space, and `time` runs from 0 to 1.
    static void updateShine(float shineWidth, Vec2 corner1, Vec2 corner2, const ShineBand& band, float time,
                            Material* material);
    /// `unit` is one texel in texture coordinates. The cost grows with the square of the radius, which is 1 to 10.
    static void updateBlur(Vec2 unit, float radius, float sigma, Material* material);
    static void updateHighlight(float rate, Material* material);
    static void updateMagnifier(float size, Material* material);
};

}  // namespace plumvale
