#pragma once

#include "engine/render/gles/ShaderProgram.h"

#include <glm/mat4x4.hpp>

#include <array>

namespace Engine::Gles {

// One vertex of what the backend draws, 2D and 3D alike: a position through the view-projection
// (target pixels through an orthographic one for the UI), a texture coordinate, a premultiplied
// colour, and, for the plain shader, whether the glyph atlas covers it.
struct DrawVertex {
    enum Mode : int {
        Flat = 0,      // the colour
        Coverage = 1,  // the colour times the glyph atlas (unit 1) at the texel given
    };

    float x, y, z;
    float u, v;
    float r, g, b, a;
    float mode;
};

// How fragments are made of the vertices. Each is a program of its own without branches, as the
// GPU (llvmpipe's most of all) runs every branch a fragment might take.
enum class DrawShader {
    Plain,           // flat colour, or glyph coverage (DrawVertex::Mode): cheap both ways
    Textured,        // the texture on unit 0 times the colour
    TexturedMasked,  // as Textured, but a texel that shows nothing leaves the depth alone too
    OpaqueCopy,      // the texture on unit 0, alpha 1
};

// The programs every draw goes through, with the vertex array that feeds them DrawVertex from a
// stream buffer. Made in the current context.
class DrawProgram {
public:
    DrawProgram();

    // Draws `count` vertices as triangles, after the state of the batch is set.
    void Draw(DrawShader shader, const DrawVertex* vertices, int count, const glm::mat4& viewProjection);

private:
    struct Stage {
        ShaderProgram program;
        GLint viewProjection;
    };
    static Stage Compile(DrawShader shader);

    std::array<Stage, 4> stages_;
    GlVertexArray vertexArray_;
    GlBuffer buffer_;
};

}  // namespace Engine::Gles
