#include "engine/render/SceneRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneLook.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

namespace Engine {

SceneRenderer::SceneRenderer(std::unique_ptr<DrawBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SoftwareBackend>()) {
    RenderTexture::AddDrawer(*this);
}

SceneRenderer::~SceneRenderer() { RenderTexture::RemoveDrawer(*this); }

void SceneRenderer::DrawFrame(const Scene& scene, DrawTarget& screen) {
    // A texture's read draws it anew, so its target is worth nothing after the frame it was read in:
    // a capture's colour and depth would otherwise stay for the rest of the run.
    textureTargets_.clear();
    UI::LayoutSystem::Apply(scene);

    const ScenePass::Contents contents = ScenePass::Gather(scene);
    const std::optional<std::uint64_t> look = SceneLook::Of(contents, *feed_, screen.Width(), screen.Height());
    const bool reused = look && look == keptLook_ && kept_ && keptLosses_ == backend_->ContentLosses() &&
                        kept_->Width() == screen.Width() && kept_->Height() == screen.Height();
    backend_->Begin(screen);
    if (reused) {
        backend_->Copy(*kept_);
    } else {
        DrawFeedAndCameras(contents, screen);
        // While the picture changes in frame after frame (a set being turned), a copy of each would
        // go unused: it is kept after a frame that drew nothing new, or once it shows again.
        if (!previousDrawn_ || look == previousLook_) {
            keptLook_ = look;
            if (look) Keep(screen);
        }
    }
    previousDrawn_ = !reused;
    previousLook_ = look;

    canvasPass_.Draw(scene, *backend_);
}

void SceneRenderer::Keep(DrawTarget& screen) {
    if (!kept_) {
        kept_ = backend_->CreateTarget(screen.Width(), screen.Height(), TargetDepth::None);
    } else {
        backend_->Resize(*kept_, screen.Width(), screen.Height());
    }
    backend_->Begin(*kept_);
    backend_->Copy(screen);
    backend_->Begin(screen);
    keptLosses_ = backend_->ContentLosses();
}

void SceneRenderer::ForgetKeptFrame() {
    kept_.reset();
    keptLook_.reset();
}

void SceneRenderer::DrawFeedAndCameras(const ScenePass::Contents& contents, DrawTarget& screen) {
    feed_->Draw(*backend_, screen);
    bool screenHoldsFeed = true;
    // Cameras into textures draw when their texture is read: only a capture looks at them.
    for (const Camera* camera : contents.cameras) {
        if (!camera->TargetTexture()) DrawCamera(*camera, contents, screen, screenHoldsFeed);
    }
}

const Picture* SceneRenderer::DrawCamerasInto(RenderTexture& texture) {
    Scene* scene = Scene::Loaded();
    if (!scene) return nullptr;
    const ScenePass::Contents contents = ScenePass::Gather(*scene);
    DrawTarget* target = nullptr;
    bool holdsFeed = false;
    for (const Camera* camera : contents.cameras) {
        if (camera->TargetTexture().get() != &texture) continue;
        if (!target) {
            target = &TargetOf(camera->TargetTexture());
            backend_->Begin(*target);
        }
        DrawCamera(*camera, contents, *target, holdsFeed);
    }
    return target ? &backend_->Read(*target) : nullptr;
}

DrawTarget& SceneRenderer::TargetOf(const std::shared_ptr<RenderTexture>& texture) {
    std::erase_if(textureTargets_, [](const TextureTarget& kept) { return kept.texture.expired(); });
    auto found = std::find_if(textureTargets_.begin(), textureTargets_.end(),
                              [&](const TextureTarget& kept) { return kept.texture.lock() == texture; });
    if (found == textureTargets_.end()) {
        textureTargets_.push_back(
            {texture, backend_->CreateTarget(texture->Width(), texture->Height(), TargetDepth::Kept)});
        return *textureTargets_.back().target;
    }
    backend_->Resize(*found->target, texture->Width(), texture->Height());
    return *found->target;
}

void SceneRenderer::DrawCamera(const Camera& camera, const ScenePass::Contents& contents, DrawTarget& target,
                               bool& targetHoldsFeed) {
    switch (camera.ClearFlags()) {
        case CameraClearFlags::CameraFeed:
            if (!targetHoldsFeed) feed_->Draw(*backend_, target);
            break;
        case CameraClearFlags::SolidColor: {
            // The target keeps premultiplied colour; a see-through background matters in textures.
            const Color& c = camera.BackgroundColor();
            backend_->Clear(Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a));
            break;
        }
        case CameraClearFlags::DepthOnly: break;
    }
    backend_->ClearDepth();
    ScenePass::Backdrop backdrop;
    if (camera.ClearFlags() == CameraClearFlags::CameraFeed) backdrop = {feed_->Depth(), feed_->Light()};
    scenePass_.Draw(camera, contents, *backend_, target, backdrop);
    targetHoldsFeed = false;
}

}  // namespace Engine
