/*
 * Builds GL programs on first use and feeds them uniform values. Setting a value on a material
 * stays on the CPU and raises a revision when something changed; using the material makes its
 * shader current, linking it if need be, and then uploads the stored values. A program is kept
 * until the shader is rebuilt or destroyed, so uniform locations mean something only after the
 * shader has been used.
 */
#include "engine/graphics/Shader.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Surface.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
uniform mat3 u_worldToClip;
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_position;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = vec4((u_worldToClip * vec3(a_position, 1.0)).xy, 0.0, 1.0);
    v_position = a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Medium precision cannot tell the texels of a large sheet apart.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_position;
varying vec2 v_texCoord;
varying vec4 v_color;
#line 0
)";

// Column by column, as GLSL stores matrices, because ES 2.0 does not transpose on upload. A pure
// shift by (10, 20) gives 1, 0, 0, 0, 1, 0, 10, 20, 1.
std::array<float, 9> columnsOf(const Transform& map) {
    return {map.xAxis.x, map.xAxis.y, 0, map.yAxis.x, map.yAxis.y, 0, map.origin.x, map.origin.y, 1};
}

std::string diagnosisOf(GLuint object, decltype(glGetShaderInfoLog) read) {
    // Zeroed, so that an empty log reads as an empty string; a long one is cut to 511 characters.
    std::array<char, 512> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns what the compiler had to say.
std::string compileInto(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    const std::string diagnosis = diagnosisOf(shader, glGetShaderInfoLog);
    // Still attached, the shader is only marked here, and GL frees it along with the program.
    glDeleteShader(shader);
    return diagnosis;
}

/// Zero, after a log line, when the source is wrong.
GLuint link(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    compileInto(program, GL_VERTEX_SHADER, kVertexSource);
    const std::string diagnosis = compileInto(program, GL_FRAGMENT_SHADER, kFragmentPrelude + fragmentSource);
    // Bindings take effect at the next link, so they must come before it.
    glBindAttribLocation(program, Device::kPositionAttribute, "a_position");
    glBindAttribLocation(program, Device::kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, Device::kColorAttribute, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    // The fragment compiler's log comes first; when it is empty, the linker's own log tells why.
    Log::error("Cannot build a shader: " + (diagnosis.empty() ? diagnosisOf(program, glGetProgramInfoLog) : diagnosis));
    glDeleteProgram(program);
    return 0;
}

}  // namespace

Shader* Shader::create(std::string source) {
    return make<Shader>(std::move(source));
}

Shader::~Shader() {
    rebuild();
}

void Shader::rebuild() {
    // Without a current surface no GL call is made, but the program is forgotten either way, so
    // the next use links anew.
    if (program_ && Surface::current()) glDeleteProgram(program_);
    program_ = 0;
}

void Shader::use(const Transform& worldToClip) {
    if (!program_) {
        program_ = link(source_);
        // The plain program takes the place of the broken one, so a bad source is compiled and
        // logged once, not at every use.
        if (!program_) program_ = link(Device::kPlainShader);
        worldToClipLocation_ = uniformLocation("u_worldToClip");
    }
    glUseProgram(program_);
    glUniformMatrix3fv(worldToClipLocation_, 1, GL_FALSE, columnsOf(worldToClip).data());
}

int Shader::uniformLocation(const char* name) const {
    return glGetUniformLocation(program_, name);
}

Material* Material::create(Shader* shader) {
    return shader ? make<Material>(shader) : nullptr;
}

void Material::set(std::string_view uniform, float value) {
    store(uniform, Type::Float, std::array{value});
}

void Material::set(std::string_view uniform, Vec2 value) {
    store(uniform, Type::Vec2, std::array{value.x, value.y});
}

void Material::set(std::string_view uniform, float x, float y, float z) {
    store(uniform, Type::Vec3, std::array{x, y, z});
}

void Material::set(std::string_view uniform, Color value) {
    store(uniform, Type::Vec4, std::array{value.r / 255.f, value.g / 255.f, value.b / 255.f, value.a / 255.f});
}

void Material::set(std::string_view uniform, const Transform& value) {
    store(uniform, Type::Mat3, columnsOf(value));
}

void Material::store(std::string_view name, Type type, std::span<const float> values) {
    auto uniform = std::ranges::find(uniforms_, name, &Uniform::name);
    // A new uniform starts without values, so it differs from whatever is being set and counts as
    // a change below.
    if (uniform == uniforms_.end()) uniform = uniforms_.insert(uniform, {std::string(name), type, {}});
    // Setting 0.5 twice raises the revision once, so repeating a value does not make the renderer
    // end a batch.
    if (uniform->type == type && std::ranges::equal(uniform->values, values)) return;
    uniform->type = type;
    uniform->values.assign(values.begin(), values.end());
    ++revision_;
}

void Material::use(const Transform& worldToClip) {
    // This comes first, because the glUniform calls below write to the current program. Materials
    // that share a shader overwrite each other's values there, so all are sent at each use.
    shader_->use(worldToClip);
    for (const auto& [name, type, values] : uniforms_) {
        // GL ignores a location of -1, so a name that the shader lacks does no harm.
        const GLint location = shader_->uniformLocation(name.c_str());
        switch (type) {
            case Type::Float: glUniform1fv(location, 1, values.data()); break;
            case Type::Vec2: glUniform2fv(location, 1, values.data()); break;
            case Type::Vec3: glUniform3fv(location, 1, values.data()); break;
            case Type::Vec4: glUniform4fv(location, 1, values.data()); break;
            case Type::Mat3: glUniformMatrix3fv(location, 1, GL_FALSE, values.data()); break;
        }
    }
}

}  // namespace engine
