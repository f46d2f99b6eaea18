#include "engine/render/gles/DrawProgram.h"

#include "engine/core/Errors.h"
#include "engine/render/gles/DepthTexture.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <string>

namespace Engine::Gles {
namespace {

// Clip depth runs 0..1 in the engine's projection (glm's left-handed, depth zero to one) and -1..1
// in GL's: z' = 2z - w maps one onto the other, so the near plane cuts where the engine's does.
constexpr const char* VertexSource = R"(#version 300 es
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
// The same corners make the same pixels in every program: a quad's cells drawn by two meet exactly.
invariant gl_Position;
void main() {
    vUv = uv;
    vColor = color;
    vec4 clip = viewProjection * vec4(position, 1.0);
    gl_Position = vec4(clip.xy, 2.0 * clip.z - clip.w, clip.w);
}
)";

constexpr const char* FragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform sampler2D atlas;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
)";

// How much of a fragment shows in front of the room, as DepthOcclusion works it out: each of the
// four depth texels around its centre hides it by how far it lies behind them past the margin,
// weighted by their confidence, and their shares blend by where the centre lies between them
// (DepthTexture lays out the four for one fetch each of what the sum needs). 1 / gl_FragCoord.w
// is the fragment's clip w, its depth along the view.
const std::string& OcclusionFunctions() {
    static const std::string source = fmt::format(R"(uniform highp sampler2D roomDepth;
uniform mat3x2 texelFromFragment;
float RoomShows() {{
    float viewDepth = 1.0 / gl_FragCoord.w;
    vec2 texel = texelFromFragment * vec3(gl_FragCoord.xy, 1.0);
    vec2 corner = floor(texel);
    vec2 along = texel - corner;
    ivec2 square = clamp(ivec2(corner) + 1, ivec2(0), textureSize(roomDepth, 0) / ivec2({0}, 1) - 1) * ivec2({0}, 1);
    vec4 perMetre = texelFetch(roomDepth, square, 0);
    vec4 offset = texelFetch(roomDepth, square + ivec2(1, 0), 0);
    vec4 sure = texelFetch(roomDepth, square + ivec2(2, 0), 0);
    vec4 hidden = clamp(viewDepth * perMetre - offset, vec4(0.0), sure);
    vec2 before = 1.0 - along;
    vec4 weights = vec4(before.x * before.y, along.x * before.y, before.x * along.y, along.x * along.y);
    return 1.0 - dot(weights, hidden);
}}
)",
                                                  DepthTexture::TexelsPerSquare);
    return source;
}

// What the room hides is not drawn, nor its depth written.
constexpr const char* OcclusionApplied = "    float shows = RoomShows();\n"
                                         "    if (shows <= 0.0) discard;\n"
                                         "    result *= shows;\n";

// Textures hold premultiplied colour, so a tint or a light is a plain product.
const char* FragmentBody(DrawShader shader) {
    switch (shader) {
        case DrawShader::Plain: return "    result = vColor;\n";
        case DrawShader::Textured:
            return "    result = texture(image, vUv) * vColor;\n"
                   "    result.rgb = min(result.rgb, vec3(result.a));\n";
        case DrawShader::TexturedMasked:
            return "    result = texture(image, vUv) * vColor;\n"
                   "    result.rgb = min(result.rgb, vec3(result.a));\n"
                   "    if (result.a < 0.5 / 255.0) discard;\n";
        case DrawShader::OpaqueCopy: return "    result = vec4(texture(image, vUv).rgb, 1.0);\n";
        case DrawShader::Glyphs: return "    result = vColor * texelFetch(atlas, ivec2(vUv), 0).r;\n";
    }
    return "";
}

const char* NameOf(DrawShader shader) {
    switch (shader) {
        case DrawShader::Plain: return "plain";
        case DrawShader::Textured: return "textured";
        case DrawShader::TexturedMasked: return "textured, masked";
        case DrawShader::OpaqueCopy: return "opaque copy";
        case DrawShader::Glyphs: return "glyphs";
    }
    return "?";
}

}  // namespace

DrawProgram::Stage DrawProgram::Compile(DrawShader shader, bool occluding) {
    const std::string fragment = std::string(FragmentHead) + (occluding ? OcclusionFunctions() : "") +
                                 "void main() {\n" + FragmentBody(shader) + (occluding ? OcclusionApplied : "") +
                                 "}\n";
    Stage stage{ShaderProgram(occluding ? fmt::format("{}, occluded", NameOf(shader)) : NameOf(shader), VertexSource,
                              fragment),
                0, -1};
    stage.viewProjection = stage.program.Uniform("viewProjection");
    stage.program.Use();
    // A sampler the body does not use is optimised away.
    if (const GLint image = glGetUniformLocation(stage.program.Name(), "image"); image >= 0) glUniform1i(image, 0);
    if (const GLint atlas = glGetUniformLocation(stage.program.Name(), "atlas"); atlas >= 0) glUniform1i(atlas, 1);
    if (occluding) {
        stage.texelFromFragment = stage.program.Uniform("texelFromFragment");
        glUniform1i(stage.program.Uniform("roomDepth"), 2);
    }
    return stage;
}

DrawProgram::DrawProgram()
    : stages_{Compile(DrawShader::Plain, false), Compile(DrawShader::Textured, false),
              Compile(DrawShader::TexturedMasked, false), Compile(DrawShader::OpaqueCopy, false),
              Compile(DrawShader::Glyphs, false)},
      occluding_{Compile(DrawShader::Plain, true), Compile(DrawShader::Textured, true),
                 Compile(DrawShader::TexturedMasked, true)},
      vertexArray_(GlVertexArray::Create()),
      buffer_(GlBuffer::Create()) {
    glBindVertexArray(vertexArray_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    constexpr auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(DrawVertex, x));
    attribute(1, 2, offsetof(DrawVertex, u));
    attribute(2, 4, offsetof(DrawVertex, r));
}

void DrawProgram::Draw(DrawShader shader, const DrawVertex* vertices, int count, const glm::mat4& viewProjection,
                       const RoomOcclusion* occlusion) {
    const auto index = static_cast<std::size_t>(shader);
    if (occlusion && index >= occluding_.size()) {
        throw InvalidOperationError(fmt::format("DrawProgram: the {} program is never occluded", NameOf(shader)));
    }
    const Stage& stage = occlusion ? occluding_[index] : stages_[index];
    stage.program.Use();
    glUniformMatrix4fv(stage.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (occlusion) {
        glUniformMatrix3x2fv(stage.texelFromFragment, 1, GL_FALSE, glm::value_ptr(occlusion->texelFromFragment));
    }
    glBindVertexArray(vertexArray_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    // A new store each time: GL need not wait for the last draw from the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(DrawVertex)), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
}

}  // namespace Engine::Gles
