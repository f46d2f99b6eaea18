#pragma once

#include "engine/core/PictureRevision.h"
#include "engine/render/CameraFeed.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScenePass.h"
#include "engine/render/SolidColorFeed.h"

#include <optional>

namespace Engine {

class Scene;

// Draws frames of a scene in three passes: 1) the camera feed over the whole screen; 2) the 3D
// scene through every enabled camera without a target texture, in ascending depth; 3) the
// screen-space canvases on top. A frame whose feed and 3D scene look as the last one's (SceneLook)
// reuses the picture of the first two passes. While it lives it also fills render textures when
// they are read, through their own cameras. Main thread only.
class SceneRenderer : public RenderTextureDrawer {
public:
    SceneRenderer();
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The picture behind the 3D scene; nullptr restores the built-in flat colour. The renderer
    // does not own it.
    void SetCameraFeed(CameraFeed* feed) { PictureRevision::Assign(feed_, feed ? feed : &flatFeed_); }
    CameraFeed& Feed() const { return *feed_; }

    // Lays out the scene's UI, then draws a frame of it into `screen`, which must have depth.
    void DrawFrame(const Scene& scene, FrameBuffer& screen);

    // Draws the loaded scene's cameras that target `texture` into it.
    void DrawCamerasInto(RenderTexture& texture) override;

private:
    void DrawFeedAndCameras(const ScenePass::Contents& contents, FrameBuffer& screen);
    // `targetHoldsFeed`: the target shows the feed and nothing since, so a camera clearing to the
    // feed need not draw it again.
    void DrawCamera(const Camera& camera, const ScenePass::Contents& contents, FrameBuffer& target,
                    bool& targetHoldsFeed);
    Painter& PainterFor(FrameBuffer& target);

    FontLibrary fonts_;
    SolidColorFeed flatFeed_;
    CameraFeed* feed_ = &flatFeed_;
    ScenePass scenePass_{fonts_};
    CanvasPass canvasPass_{fonts_};
    std::optional<Painter> painter_;
    // The screen after the feed and the cameras, as of the last frame that drew them, and its look.
    Picture kept_;
    std::optional<std::uint64_t> keptLook_;
    // The last frame's look, and whether it was drawn rather than copied from kept_.
    std::optional<std::uint64_t> previousLook_;
    bool previousDrawn_ = false;
};

}  // namespace Engine
