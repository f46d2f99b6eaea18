#pragma once

#include "engine/render/gles/ShaderProgram.h"

#include <glm/mat3x2.hpp>
#include <glm/mat4x4.hpp>

#include <array>

namespace Engine::Gles {

// One vertex of what the backend draws, 2D and 3D alike: a position through the view-projection
// (target pixels through an orthographic one for the UI), a texture coordinate (texels of the glyph
// atlas for glyphs) and a premultiplied colour.
struct DrawVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

// How fragments are made of the vertices. Each is a program of its own without branches, as the
// GPU (llvmpipe's most of all) runs every branch a fragment might take; llvmpipe fills the plain
// colour's 2D rectangles by a path of its own, several times faster, which a fetch would rule out.
enum class DrawShader {
    Plain,           // the colour
    Textured,        // the texture on unit 0 times the colour
    TexturedMasked,  // as Textured, but a texel that shows nothing leaves the depth alone too
    // Never occluded, from here on.
    OpaqueCopy,  // the texture on unit 0, alpha 1
    Glyphs,      // the colour times the glyph atlas's coverage (unit 1) at the texel given
};

// Where the room hides what a batch draws: the depth texture (DepthTexture) on unit 2, and where a
// fragment's centre (gl_FragCoord.xy: pixels, rows top first as targets keep them) lies in it, in
// texels with (0, 0) the middle of its top-left one.
struct RoomOcclusion {
    glm::mat3x2 texelFromFragment{1.0f};
};

// The programs every draw goes through, with the vertex array that feeds them DrawVertex from a
// stream buffer. Made in the current context.
class DrawProgram {
public:
    DrawProgram();

    // Draws `count` vertices as triangles, after the state of the batch is set; with `occlusion`,
    // through the shader's variant that the room hides as DepthOcclusion says (not OpaqueCopy).
    void Draw(DrawShader shader, const DrawVertex* vertices, int count, const glm::mat4& viewProjection,
              const RoomOcclusion* occlusion = nullptr);

private:
    struct Stage {
        ShaderProgram program;
        GLint viewProjection;
        GLint texelFromFragment;  // the occluding variants' only
    };
    static Stage Compile(DrawShader shader, bool occluding);

    std::array<Stage, 5> stages_;
    // Plain, Textured and TexturedMasked, hidden by the room: a variant of their own rather than a
    // switch in one program, as every fragment would pay for the fetches.
    std::array<Stage, 3> occluding_;
    GlVertexArray vertexArray_;
    GlBuffer buffer_;
};

}  // namespace Engine::Gles
