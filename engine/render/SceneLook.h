#pragma once

#include "engine/render/ScenePass.h"

#include <cstdint>
#include <optional>

namespace Engine {

class CameraFeed;

// A fingerprint of everything the camera feed and the 3D pass put on a screen of a size: the
// feed's revision, and every camera, shape and label with what it draws and where. Two frames with
// the same fingerprint show the same picture beneath their canvases, so a still phone need not draw
// its 3D scene again. Cameras that draw into textures do not count: they never draw on the screen.
// None when that cannot be told (a feed that keeps no revision) or not worth it (no camera on the
// screen: drawing the feed again costs what a copy would). A texture is told by its picture and
// the picture's revision, so one changed in place shows.
class SceneLook {
public:
    static std::optional<std::uint64_t> Of(const ScenePass::Contents& contents, const CameraFeed& feed, int width,
                                           int height);
};

}  // namespace Engine
