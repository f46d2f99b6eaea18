#pragma once

#include "engine/content/Picture.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/gles/OffscreenTarget.h"

#include <cstdint>
#include <optional>

namespace Engine::Gles {

// A target of the GLES backend: a framebuffer object made on first use in the current context
// (none for a target without pixels), and the picture it was last read into.
class GlesTarget final : public DrawTarget {
public:
    GlesTarget(int width, int height, TargetDepth depth);
    GlesTarget(const GlesTarget&) = delete;
    GlesTarget& operator=(const GlesTarget&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool HasDepth() const { return depth_ == TargetDepth::Kept; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // A new size, transparent black with depth 1.
    void Resize(int width, int height);

    // The framebuffer in the current context, made transparent black with depth 1 when there is
    // none yet (at first use, and after a lost context). Not for an empty target.
    const OffscreenTarget& Gl() const;

    // What it holds, read from GL when drawn since the last read or lost with its context.
    const Picture& Read();
    // Something may have drawn into it since the last read.
    void Touch() { readFresh_ = false; }

private:
    int width_;
    int height_;
    TargetDepth depth_;
    // Made when first drawn into or from, in whichever context is current then.
    mutable std::optional<OffscreenTarget> gl_;
    mutable std::uint64_t generation_ = 0;  // the context gl_ was made in
    Picture read_;
    bool readFresh_ = false;
};

}  // namespace Engine::Gles
