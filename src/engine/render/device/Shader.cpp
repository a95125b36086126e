/*
 * Compiles a GLSL program for one set of features and fills in its uniforms. The constructor puts
 * the features as preprocessor defines in front of the shared shader text, links both stages and
 * looks up the uniforms. For a draw, `Use` has to come before `SetLighting`, because glUniform
 * calls write to whichever program is in use. Colours are premultiplied by alpha throughout, which
 * is why the fog is scaled by alpha too.
 */
#include "engine/render/device/Shader.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace quarry {
namespace {

// Both stages get this same text, so that their interfaces match: VARYING becomes `out` in the
// vertex stage and `in` in the fragment stage. The flat ones are not interpolated; a triangle
// takes them whole from its last vertex.
constexpr const char* kVaryings = R"(
precision highp float;
VARYING vec4 shade;
#if TEXTURED
VARYING vec2 uv;
#endif
#if WORLD
VARYING float fogDepth;
uniform vec4 fog;  // colour and density
#endif
#if LAMPS > 0
VARYING vec3 place;
flat VARYING vec3 facing;
flat VARYING vec3 albedo;
#endif
)";

// `Use` uploads each row of the view as a column, so vector times matrix yields one row's function
// per clip coordinate. `normal.w` says how far light applies: at 0 a vertex keeps its own colour
// and lamps add nothing. Openness is 1.02 for a face that looks up, 0.86 for one that looks down
// and 0.82 for one along x. Fog is complete where distance times density reaches 2, such as 200
// units at a density of 0.01.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 normal;
uniform mat4 clip;
uniform vec4 ahead;
uniform vec3 ambient, sun, towardsSun;

void main() {
    gl_Position = vec4(position, 1.0) * clip;
    shade = color;
#if TEXTURED
    uv = texturePoint;
#endif
#if WORLD
    // Ambient light is a little uneven, so that a box keeps its edges on the side away from the sun.
    float openness = 0.94 + 0.08 * normal.y - 0.12 * abs(normal.x);
    vec3 light = ambient * openness + sun * max(dot(normal.xyz, towardsSun), 0.0);
    shade.rgb *= mix(vec3(1.0), light, normal.w);
    fogDepth = dot(vec4(position, 1.0), ahead) * fog.a * 0.5;
#endif
#if LAMPS > 0
    place = position;
    facing = normal.xyz;
    albedo = color.rgb * normal.w;
#endif
}
)";

// `toLamp` is measured in ranges, so `reach` hits zero exactly at the lamp's range. The cutout
// test comes before the division by alpha, which therefore never divides by zero and gives back
// the colour from before premultiplying.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
#if LAMPS > 0
uniform vec4 lampPlaces[LAMPS];  // position and 1 / range
uniform vec3 lampColors[LAMPS];
#endif
out vec4 pixel;

void main() {
    vec4 color = shade;
#if LAMPS > 0
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = (lampPlaces[i].xyz - place) * lampPlaces[i].w;
        float reach = max(1.0 - dot(toLamp, toLamp), 0.0);
        float slant = clamp(0.4 + 6.0 * dot(toLamp, facing), 0.0, 1.0);
        color.rgb += albedo * lampColors[i] * (reach * reach * slant);
    }
#endif
#if TEXTURED
    vec4 texel = texture(picture, uv);
#if CUTOUT
    if (texel.a < 0.5) discard;
    texel /= texel.a;
#endif
    color *= texel;
#endif
#if WORLD
    color.rgb = mix(color.rgb, fog.rgb * color.a, smoothstep(0.0, 1.0, fogDepth));
#endif
    pixel = color;
}
)";

void AttachStage(GLuint program, GLenum stage, Shader::Features features) {
    const bool vertex = stage == GL_VERTEX_SHADER;
    // The version has to be the first line of the source, ahead of the defines. `{:d}` prints a
    // bool as 0 or 1, which `#if` can evaluate.
    const std::string source = fmt::format(
        "#version 300 es\n#define VARYING {}\n#define WORLD {:d}\n#define TEXTURED {:d}\n#define CUTOUT {:d}\n"
        "#define LAMPS {}\n{}{}",
        vertex ? "out" : "in", features.world, features.textured, features.cutout, features.lamps, kVaryings,
        vertex ? kVertexShader : kFragmentShader);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    // A stage that fails to compile makes the link fail, which `Link` checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint Link(Shader::Features features) {
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, features);
    AttachStage(program, GL_FRAGMENT_SHADER, features);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // The constructor has not finished when this throws, so the destructor would not free the
    // program.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("OpenGL ES 3.0 cannot compile the game's shader: {}", log.data()));
}

}  // namespace

// `program_` is declared first and so is linked before the lookups. A uniform that the features
// leave out gets location -1, which glUniform calls ignore, so the setters need not know the
// features.
Shader::Shader(Features features)
    : program_(Link(features)),
      clip_(glGetUniformLocation(program_, "clip")),
      ahead_(glGetUniformLocation(program_, "ahead")),
      ambient_(glGetUniformLocation(program_, "ambient")),
      sun_(glGetUniformLocation(program_, "sun")),
      towardsSun_(glGetUniformLocation(program_, "towardsSun")),
      fog_(glGetUniformLocation(program_, "fog")),
      lampPlaces_(glGetUniformLocation(program_, "lampPlaces")),
      lampColors_(glGetUniformLocation(program_, "lampColors")) {}

Shader::~Shader() {
    glDeleteProgram(program_);
}

void Shader::Use(const View& view) const {
    // The upload reads the four rows as 16 floats in a row, so there must be no padding between
    // them.
    static_assert(sizeof view.rows == 16 * sizeof(GLfloat));
    glUseProgram(program_);
    glUniformMatrix4fv(clip_, 1, GL_FALSE, reinterpret_cast<const GLfloat*>(view.rows.data()));
    glUniform4f(ahead_, view.ahead.gradient.x, view.ahead.gradient.y, view.ahead.gradient.z, view.ahead.offset);
}

void Shader::SetLighting(const Lighting& lighting, std::span<const Lighting::Lamp> lamps, bool additive) const {
    const Color fog = additive ? kBlack : lighting.fogColor;
    glUniform3f(ambient_, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    glUniform3f(sun_, lighting.sun.r, lighting.sun.g, lighting.sun.b);
    glUniform3f(towardsSun_, lighting.towardsSun.x, lighting.towardsSun.y, lighting.towardsSun.z);
    glUniform4f(fog_, fog.r, fog.g, fog.b, lighting.fogDensity);
    // `lamps` should be as long as the `lamps` feature: GL ignores values past the end of the
    // array, and elements that are not set keep their earlier values.
    if (lamps.empty()) return;

    std::vector<GLfloat> places, colors;
    for (const Lighting::Lamp& lamp : lamps) {
        // The range must not be zero. A range of 8 is stored as 0.125, so a lamp 4 units away is
        // at 0.5 ranges and its reach is 0.75.
        places.insert(places.end(), {lamp.position.x, lamp.position.y, lamp.position.z, 1 / lamp.range});
        colors.insert(colors.end(), {lamp.color.r, lamp.color.g, lamp.color.b});
    }
    glUniform4fv(lampPlaces_, static_cast<GLsizei>(lamps.size()), places.data());
    glUniform3fv(lampColors_, static_cast<GLsizei>(lamps.size()), colors.data());
}

}  // namespace quarry
