#pragma once

namespace Engine {

class FrameBuffer;

// The picture behind the 3D scene: what the phone's camera sees. The renderer asks for it at the
// start of every drawn frame (the screen's first pass) and for cameras that clear to it; the AR
// backend supplies one that shows its room. Main thread only.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;

    // Fills the whole of `target`'s colour, opaque, with the feed's present picture. Depth is
    // the caller's business.
    virtual void Draw(FrameBuffer& target) = 0;
};

}  // namespace Engine
