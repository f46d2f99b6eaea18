#pragma once

#include "engine/render/gles/ShaderProgram.h"

#include <glm/mat4x4.hpp>

namespace Engine::Gles {

// One vertex of what the backend draws, 2D and 3D alike: a position through the view-projection
// (target pixels through an orthographic one for the UI), a texture coordinate, a premultiplied
// colour, and how the fragment is made of them.
struct DrawVertex {
    enum Mode : int {
        Flat = 0,       // the colour
        Textured = 1,   // the texture on unit 0 times the colour
        Coverage = 2,   // the colour times the glyph atlas (unit 1) at the texel given
        OpaqueCopy = 3  // the texture on unit 0, alpha 1
    };

    float x, y, z;
    float u, v;
    float r, g, b, a;
    float mode;
};

// The one program every draw goes through, with the vertex array that feeds it DrawVertex from a
// stream buffer. Made in the current context.
class DrawProgram {
public:
    DrawProgram();

    // Draws `count` vertices as triangles, after the state of the batch is set.
    void Draw(const DrawVertex* vertices, int count, const glm::mat4& viewProjection);

private:
    ShaderProgram program_;
    GLint viewProjection_;
    GlVertexArray vertexArray_;
    GlBuffer buffer_;
};

}  // namespace Engine::Gles
