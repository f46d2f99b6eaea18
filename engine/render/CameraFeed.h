#pragma once

#include "engine/render/LightEstimate.h"

#include <cstdint>
#include <optional>

namespace Engine {

class DepthImage;
class DrawBackend;
class DrawTarget;

// The picture behind the 3D scene: what the phone's camera sees. The renderer asks for it at the
// start of every drawn frame (the screen's first pass) and for cameras that clear to it; the AR
// backend supplies one that shows its room. Main thread only.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;

    // Fills the whole of `target`'s colour, opaque, with the feed's present picture, through
    // `backend`, whose current target it is; a feed may draw into targets of its own on the way, and
    // leaves `target` current. Depth is the caller's business.
    virtual void Draw(DrawBackend& backend, DrawTarget& target) = 0;

    // A number that changes whenever the picture may (for a target of a given size), so that the
    // renderer can keep a frame it has drawn while nothing moves; none when the feed cannot tell,
    // and it is drawn in every frame.
    virtual std::optional<std::uint64_t> Revision() const { return std::nullopt; }

    // What the feed knows of the room its present picture shows, for what is drawn over it: the
    // depth (DepthImage), behind whose room shapes are hidden, and the light, in which they are lit.
    // None when it cannot tell, as a flat colour cannot; a changed answer changes the Revision.
    virtual const DepthImage* Depth() const { return nullptr; }
    virtual std::optional<LightEstimate> Light() const { return std::nullopt; }
};

}  // namespace Engine
