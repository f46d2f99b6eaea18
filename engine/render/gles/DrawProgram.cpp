#include "engine/render/gles/DrawProgram.h"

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
layout(location = 3) in float mode;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
    vUv = uv;
    vColor = color;
    vMode = int(mode + 0.5);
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
flat in int vMode;
out vec4 result;
void main() {
)";

// Textures hold premultiplied colour, so a tint or a light is a plain product.
const char* FragmentBody(DrawShader shader) {
    switch (shader) {
        case DrawShader::Plain:
            return "    result = vMode == 1 ? vColor * texelFetch(atlas, ivec2(vUv), 0).r : vColor;\n}\n";
        case DrawShader::Textured:
            return "    result = texture(image, vUv) * vColor;\n"
                   "    result.rgb = min(result.rgb, vec3(result.a));\n}\n";
        case DrawShader::TexturedMasked:
            return "    result = texture(image, vUv) * vColor;\n"
                   "    result.rgb = min(result.rgb, vec3(result.a));\n"
                   "    if (result.a < 0.5 / 255.0) discard;\n}\n";
        case DrawShader::OpaqueCopy: return "    result = vec4(texture(image, vUv).rgb, 1.0);\n}\n";
    }
    return "}\n";
}

const char* NameOf(DrawShader shader) {
    switch (shader) {
        case DrawShader::Plain: return "plain";
        case DrawShader::Textured: return "textured";
        case DrawShader::TexturedMasked: return "textured, masked";
        case DrawShader::OpaqueCopy: return "opaque copy";
    }
    return "?";
}

}  // namespace

DrawProgram::Stage DrawProgram::Compile(DrawShader shader) {
    Stage stage{ShaderProgram(NameOf(shader), VertexSource, std::string(FragmentHead) + FragmentBody(shader)), 0};
    stage.viewProjection = stage.program.Uniform("viewProjection");
    stage.program.Use();
    // A sampler the body does not use is optimised away.
    if (const GLint image = glGetUniformLocation(stage.program.Name(), "image"); image >= 0) glUniform1i(image, 0);
    if (const GLint atlas = glGetUniformLocation(stage.program.Name(), "atlas"); atlas >= 0) glUniform1i(atlas, 1);
    return stage;
}

DrawProgram::DrawProgram()
    : stages_{Compile(DrawShader::Plain), Compile(DrawShader::Textured), Compile(DrawShader::TexturedMasked),
              Compile(DrawShader::OpaqueCopy)},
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
    attribute(3, 1, offsetof(DrawVertex, mode));
}

void DrawProgram::Draw(DrawShader shader, const DrawVertex* vertices, int count, const glm::mat4& viewProjection) {
    const Stage& stage = stages_[static_cast<std::size_t>(shader)];
    stage.program.Use();
    glUniformMatrix4fv(stage.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vertexArray_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    // A new store each time: GL need not wait for the last draw from the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(DrawVertex)), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
}

}  // namespace Engine::Gles
