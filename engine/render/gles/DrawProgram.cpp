#include "engine/render/gles/DrawProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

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

// Textures hold premultiplied colour, so a tint or a light is a plain product. A fragment that adds
// nothing is dropped, as the software backend leaves such a pixel alone.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform sampler2D atlas;
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
out vec4 result;
void main() {
    vec4 colour = vColor;
    if (vMode == 1) {
        colour = texture(image, vUv) * vColor;
        colour.rgb = min(colour.rgb, vec3(colour.a));
    } else if (vMode == 2) {
        colour = vColor * texelFetch(atlas, ivec2(vUv), 0).r;
    } else if (vMode == 3) {
        colour = vec4(texture(image, vUv).rgb, 1.0);
    }
    if (colour.a < 0.5 / 255.0) discard;
    result = colour;
}
)";

}  // namespace

DrawProgram::DrawProgram()
    : program_("draw", VertexSource, FragmentSource),
      viewProjection_(program_.Uniform("viewProjection")),
      vertexArray_(GlVertexArray::Create()),
      buffer_(GlBuffer::Create()) {
    program_.Use();
    glUniform1i(program_.Uniform("image"), 0);
    glUniform1i(program_.Uniform("atlas"), 1);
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

void DrawProgram::Draw(const DrawVertex* vertices, int count, const glm::mat4& viewProjection) {
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vertexArray_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    // A new store each time: GL need not wait for the last draw from the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(DrawVertex)), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
}

}  // namespace Engine::Gles
