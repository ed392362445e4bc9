/*
 * Keeps the fragment shader sources, makes each shader on first request and sets the uniforms that
 * they read. getShader picks both source and slot by the number of the ShaderType, so the enum and
 * kSources must keep the same order. The update methods write to a material, by names that must
 * match those in the sources.
 */
#include "ui/shaders/VTShaders.h"

namespace plumvale {
namespace {

// Sweeps a coloured band across the texture. At time 0 it is shifted one width to the left, at 1 a
// width plus the shine width to the right: 200 wide with a shine of 50 goes from -200 to 250. The
// corners must differ, because their squared distance is the divisor of along. Multiplying by
// color.a keeps the shine off transparent pixels.
constexpr const char* kShine = R"(
uniform float u_shineWidth;
uniform float u_shineTime;
uniform vec2 u_shineXY1;
uniform vec2 u_shineXY2;
uniform vec4 u_shineColor1;
uniform vec4 u_shineColor2;
uniform vec4 u_shineColor3;
uniform vec3 u_shinePositions;

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    vec2 diagonal = u_shineXY2 - u_shineXY1;
    float width = abs(diagonal.x);
    vec2 position = v_position - vec2(u_shineTime * (2.0 * width + u_shineWidth) - width, 0.0);
    vec2 low = min(u_shineXY1, u_shineXY2) - vec2(width, 0.0);
    vec2 high = max(u_shineXY1, u_shineXY2) + vec2(width, 0.0);
    float along = dot(diagonal, position - u_shineXY1) / dot(diagonal, diagonal);

    if (position == clamp(position, low, high) && along >= u_shinePositions.x && along <= u_shinePositions.z) {
        vec4 band = along <= u_shinePositions.y
            ? mix(u_shineColor1, u_shineColor2, smoothstep(u_shinePositions.x, u_shinePositions.y, along))
            : mix(u_shineColor2, u_shineColor3, smoothstep(u_shinePositions.y, u_shinePositions.z, along));
        color.rgb += color.a * band.a * band.rgb;
    }
    gl_FragColor = color;
})";

// With several lines fract restarts the gradient on each: at two lines and a height of 100, a y of
// 75 gives 1.5 and then 0.5, half way. A single line skips it, since its top edge at 1 would jump
// to the bottom colour.
constexpr const char* kTextGradient = R"(
uniform vec4 u_topColor;
uniform vec4 u_bottomColor;
uniform float u_textHeight;
uniform float u_line;
uniform mat3 u_toLocal;

void main() {
    float y = (u_toLocal * vec3(v_position, 1.0)).y * u_line / u_textHeight;
    if (u_line > 1.5) y = fract(y);
    vec3 color = mix(u_bottomColor.rgb, u_topColor.rgb, smoothstep(0.04, 0.96, y));
    gl_FragColor = v_color * vec4(color, 1.0) * texture2D(u_texture, v_texCoord).a;
})";

// A radius of 2 averages 25 samples, the limit of 10 takes 441. Dividing by the summed weights
// keeps the brightness, and alpha comes from the centre sample alone, so outlines stay sharp.
// Sigma must not be 0.
constexpr const char* kBlur = R"(
uniform vec2 u_Blur_unit;
uniform float u_Blur_radius;
uniform float u_Blur_sigma;

void main() {
    float radius = clamp(u_Blur_radius, 1.0, 10.0);
    vec3 sum = vec3(0.0);
    float weights = 0.0;
    // Loops must have constant bounds.
    for (float x = -10.0; x <= 10.0; x += 1.0) {
        if (abs(x) > radius) continue;
        for (float y = -10.0; y <= 10.0; y += 1.0) {
            if (abs(y) > radius) continue;
            float weight = exp(-(x * x + y * y) / (2.0 * u_Blur_sigma * u_Blur_sigma));
            sum += weight * texture2D(u_texture, v_texCoord + vec2(x, y) * u_Blur_unit).rgb;
            weights += weight;
        }
    }
    gl_FragColor = v_color * vec4(sum / weights, texture2D(u_texture, v_texCoord).a);
})";

// A rate of 0 changes nothing; 0.5 turns 0.4 into 0.6.
constexpr const char* kHighlight = R"(
uniform float u_highlight_rate;

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(color.rgb * (1.0 + u_highlight_rate), color.a);
})";

// Scaling the coordinate by 0.98 enlarges the picture slightly. The effect is full up to the size,
// fades to nothing 0.1 beyond it and is full again from 0.2.
constexpr const char* kMagnifier = R"(
uniform float u_magnifier_size;

void main() {
    float beyond = length(v_texCoord) - u_magnifier_size;
    float zoom = beyond < 0.1 ? 1.0 - smoothstep(0.0, 0.1, beyond) : smoothstep(0.1, 0.2, beyond);
    gl_FragColor = texture2D(u_texture, v_texCoord * (1.0 - 0.02 * zoom));
})";

// The weights add up to 1, so white stays white, while pure red becomes 0.299.
constexpr const char* kGrey = R"(
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

/// In the order of `ShaderType`.
constexpr std::array kSources{kShine, kTextGradient, kBlur, kHighlight, kMagnifier, kGrey};

auto& shaders() {
    static std::array<Retained<Shader>, kSources.size()> byType;
    return byType;
}

}  // namespace

Shader* VTShaders::getShader(ShaderType type) {
    const auto index = static_cast<std::size_t>(type);
    // A type past the last source throws here, before the unchecked index below is reached.
    Retained<Shader>& shader = shaders().at(index);
    if (!shader) shader = Shader::create(kSources[index]);
    return shader;
}

// Rebuilding in place keeps the pointers that getShader handed out; a type not yet asked for has
// nothing to rebuild.
void VTShaders::reloadShader() {
    for (Shader* shader : shaders()) {
        if (shader) shader->rebuild();
    }
}

// The three positions must rise from first to last, as smoothstep is undefined for equal or
// falling edges.
void VTShaders::updateShine(float shineWidth, Vec2 corner1, Vec2 corner2, const ShineBand& band, float time,
                            Material* material) {
    if (!material) return;
    material->set("u_shineWidth", shineWidth);
    material->set("u_shineTime", time);
    material->set("u_shineXY1", corner1);
    material->set("u_shineXY2", corner2);
    material->set("u_shineColor1", band.colors[0]);
    material->set("u_shineColor2", band.colors[1]);
    material->set("u_shineColor3", band.colors[2]);
    material->set("u_shinePositions", band.positions[0], band.positions[1], band.positions[2]);
}

void VTShaders::updateBlur(Vec2 unit, float radius, float sigma, Material* material) {
    if (!material) return;
    material->set("u_Blur_unit", unit);
    material->set("u_Blur_radius", radius);
    material->set("u_Blur_sigma", sigma);
}

void VTShaders::updateHighlight(float rate, Material* material) {
    if (material) material->set("u_highlight_rate", rate);
}

void VTShaders::updateMagnifier(float size, Material* material) {
    if (material) material->set("u_magnifier_size", size);
}

}  // namespace plumvale
