#include "engine/render/SceneRenderer.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneLook.h"
#include "engine/ui/LayoutSystem.h"

#include <fmt/format.h>

namespace Engine {

SceneRenderer::SceneRenderer() { RenderTexture::AddDrawer(*this); }

SceneRenderer::~SceneRenderer() { RenderTexture::RemoveDrawer(*this); }

void SceneRenderer::DrawFrame(const Scene& scene, FrameBuffer& screen) {
    if (!screen.HasDepth()) {
        throw ArgumentError(fmt::format("SceneRenderer::DrawFrame: the {}x{} screen buffer has no depth",
                                        screen.Width(), screen.Height()));
    }
    UI::LayoutSystem::Apply(scene);

    const ScenePass::Contents contents = ScenePass::Gather(scene);
    const std::optional<std::uint64_t> look = SceneLook::Of(contents, *feed_, screen.Width(), screen.Height());
    const bool reused =
        look && look == keptLook_ && kept_.Width() == screen.Width() && kept_.Height() == screen.Height();
    if (reused) {
        screen.Pixels() = kept_;
    } else {
        DrawFeedAndCameras(contents, screen);
        // While the picture changes in frame after frame (a set being turned), a copy of each would
        // go unused: it is kept after a frame that drew nothing new, or once it shows again.
        if (!previousDrawn_ || look == previousLook_) {
            keptLook_ = look;
            if (look) kept_ = screen.Pixels();
        }
    }
    previousDrawn_ = !reused;
    previousLook_ = look;

    canvasPass_.Draw(scene, PainterFor(screen));
}

void SceneRenderer::DrawFeedAndCameras(const ScenePass::Contents& contents, FrameBuffer& screen) {
    feed_->Draw(screen);
    bool screenHoldsFeed = true;
    // Cameras into textures draw when their texture is read: only a capture looks at them.
    for (const Camera* camera : contents.cameras) {
        if (!camera->TargetTexture()) DrawCamera(*camera, contents, screen, screenHoldsFeed);
    }
}

void SceneRenderer::DrawCamerasInto(RenderTexture& texture) {
    Scene* scene = Scene::Loaded();
    if (!scene) return;
    const ScenePass::Contents contents = ScenePass::Gather(*scene);
    bool holdsFeed = false;
    for (const Camera* camera : contents.cameras) {
        if (camera->TargetTexture().get() == &texture) DrawCamera(*camera, contents, texture.Buffer(), holdsFeed);
    }
}

void SceneRenderer::DrawCamera(const Camera& camera, const ScenePass::Contents& contents, FrameBuffer& target,
                               bool& targetHoldsFeed) {
    switch (camera.ClearFlags()) {
        case CameraClearFlags::CameraFeed:
            if (!targetHoldsFeed) feed_->Draw(target);
            break;
        case CameraClearFlags::SolidColor: {
            // The buffer keeps premultiplied colour; a see-through background matters in textures.
            const Color& c = camera.BackgroundColor();
            target.Clear(Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a));
            break;
        }
        case CameraClearFlags::DepthOnly: break;
    }
    target.ClearDepth();
    scenePass_.Draw(camera, contents, target);
    targetHoldsFeed = false;
}

Painter& SceneRenderer::PainterFor(FrameBuffer& target) {
    if (!painter_ || &painter_->Target() != &target) painter_.emplace(target);
    return *painter_;
}

}  // namespace Engine
