#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

/// A fragment shader in GLSL ES 1.00, compiled when it is first drawn with. Its source can use, without declaring them:
///
///     uniform sampler2D u_texture;  // premultiplied
///     varying vec2 v_texCoord;
///     varying vec4 v_color;         // premultiplied
///     varying vec2 v_position;      // world space, in points
///
/// It must write a premultiplied colour. One that does not compile logs why and draws as the plain shader does.
class Shader : public Object {
public:
    static Shader* create(std::string source);

    explicit Shader(std::string source) : source_(std::move(source)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader() override;

    /// Compiles again at the next use.
    void rebuild();

    /// Makes this the current program. Needs a graphics context.
    void use(const Transform& worldToClip);
    /// Of a shader that is in use; -1 when it has no such uniform.
    int uniformLocation(const char* name) const;

private:
    std::string source_;
    unsigned program_ = 0;
    int worldToClipLocation_ = -1;
};

/// One node's uniform values over a shared shader. They may change between two draws of one frame.
class Material : public Object {
public:
    /// Null for a null shader.
    static Material* create(Shader* shader);

    explicit Material(Shader* shader) : shader_(shader) {}

    Shader* shader() const { return shader_; }

    void set(std::string_view uniform, float value);
    void set(std::string_view uniform, Vec2 value);
    void set(std::string_view uniform, float x, float y, float z);
    /// A vec4 of 0..1, straight as given.
    void set(std::string_view uniform, Color value);
    /// A mat3: `(u_toLocal * vec3(v_position, 1.0)).xy`.
    void set(std::string_view uniform, const Transform& value);

    /// Grows with every change, which is how the renderer knows to end a batch.
    unsigned revision() const { return revision_; }

    /// Makes the shader current with these values. Needs a graphics context.
    void use(const Transform& worldToClip);

private:
    enum class Type { Float, Vec2, Vec3, Vec4, Mat3 };

    struct Uniform {
        std::string name;
        Type type;
        std::vector<float> values;
    };

    void store(std::string_view name, Type type, std::span<const float> values);

    Retained<Shader> shader_;
    std::vector<Uniform> uniforms_;
    unsigned revision_ = 0;
};

}  // namespace engine
