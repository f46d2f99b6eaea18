#pragma once

#include "engine/core/PictureRevision.h"
#include "engine/render/CameraFeed.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScenePass.h"
#include "engine/render/SolidColorFeed.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Scene;

// Draws frames of a scene in three passes: 1) the camera feed over the whole screen; 2) the 3D
// scene through every enabled camera without a target texture, in ascending depth; 3) the
// screen-space canvases on top. A frame whose feed and 3D scene look as the last one's (SceneLook)
// reuses the picture of the first two passes. While it lives it also fills render textures when
// they are read, through their own cameras. Everything is drawn through one backend, which the
// renderer owns. Main thread only.
class SceneRenderer : public RenderTextureDrawer {
public:
    // Draws through `backend`; the software backend when none is given.
    explicit SceneRenderer(std::unique_ptr<DrawBackend> backend = nullptr);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The picture behind the 3D scene; nullptr restores the built-in flat colour. The renderer
    // does not own it.
    void SetCameraFeed(CameraFeed* feed) { PictureRevision::Assign(feed_, feed ? feed : &flatFeed_); }
    CameraFeed& Feed() const { return *feed_; }

    DrawBackend& Backend() const { return *backend_; }

    // Lays out the scene's UI, then draws a frame of it into `screen`, a target of Backend().
    void DrawFrame(const Scene& scene, DrawTarget& screen);

    // Lets go of the frame kept for reuse: the next frame draws everything anew.
    void ForgetKeptFrame();

    // Draws the loaded scene's cameras that target `texture` into a target kept for it.
    const Picture* DrawCamerasInto(RenderTexture& texture) override;

private:
    void DrawFeedAndCameras(const ScenePass::Contents& contents, DrawTarget& screen);
    // Into `target`, the backend's current one. `targetHoldsFeed`: the target shows the feed and
    // nothing since, so a camera clearing to the feed need not draw it again.
    void DrawCamera(const Camera& camera, const ScenePass::Contents& contents, DrawTarget& target,
                    bool& targetHoldsFeed);
    // Keeps a copy of what `screen` shows now.
    void Keep(DrawTarget& screen);
    DrawTarget& TargetOf(const std::shared_ptr<RenderTexture>& texture);

    // First, so that it outlives the targets below.
    std::unique_ptr<DrawBackend> backend_;
    FontLibrary fonts_;
    SolidColorFeed flatFeed_;
    CameraFeed* feed_ = &flatFeed_;
    ScenePass scenePass_{fonts_};
    CanvasPass canvasPass_{fonts_};
    // The screen after the feed and the cameras, as of the last frame that drew them, and its look.
    std::unique_ptr<DrawTarget> kept_;
    std::optional<std::uint64_t> keptLook_;
    std::uint64_t keptLosses_ = 0;  // the backend's ContentLosses() when kept_ was filled
    // The last frame's look, and whether it was drawn rather than copied from kept_.
    std::optional<std::uint64_t> previousLook_;
    bool previousDrawn_ = false;
    // What the cameras of each render texture read since the last frame drew; a texture that has
    // gone leaves its target.
    struct TextureTarget {
        std::weak_ptr<RenderTexture> texture;
        std::unique_ptr<DrawTarget> target;
    };
    std::vector<TextureTarget> textureTargets_;
};

}  // namespace Engine
