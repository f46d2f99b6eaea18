#pragma once

#include "engine/content/Picture.h"
#include "engine/render/gles/GlObject.h"

namespace Engine::Gles {

// A picture GL draws into: a framebuffer object with an 8-bit RGBA colour texture (premultiplied, as
// the software frame buffer keeps it; stored BGRA where the context takes it, which llvmpipe fills
// faster), sampled where it is drawn from, and a float depth buffer when asked for. Its rows are
// read and written as GL numbers them, row 0 first. Main thread only.
class OffscreenTarget {
public:
    // Sides below 1 are an ArgumentError; a framebuffer GL cannot draw into is a GlesError.
    OffscreenTarget(int width, int height, bool depth);

    int Width() const { return width_; }
    int Height() const { return height_; }
    GLuint Framebuffer() const { return framebuffer_.Name(); }
    GLuint ColorTexture() const { return color_.Name(); }

    // Makes it the target of what is drawn next, over its whole size.
    void Bind() const;
    // The same without its depth, for what uses none: llvmpipe draws flat 2D shapes several times
    // faster into a framebuffer without depth.
    void BindColour() const;

    // The colour as it is now, GL's row 0 first. Waits for GL to finish drawing.
    void ReadInto(Picture& picture) const;

private:
    // A framebuffer of the colour texture and `depth` (a renderbuffer; 0 for none), or a GlesError.
    GlFramebuffer MakeFramebuffer(GLuint depth) const;
    // Whether the current context makes BGRA textures (GL_EXT_texture_format_BGRA8888).
    static bool TakesBgra();

    int width_;
    int height_;
    GlTexture color_;
    GlRenderbuffer depth_;
    GlFramebuffer framebuffer_;
    GlFramebuffer colourOnly_;  // when made with depth; framebuffer_ serves otherwise
};

}  // namespace Engine::Gles
