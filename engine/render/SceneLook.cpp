/*
 * Folds the inputs of the feed and the on-screen 3D drawing into one number, so that frames can be
 * compared without drawing them. Of gives up early when no look can be told, then adds the feed's
 * revision and the screen size, followed by the cameras, shapes and labels in the order they were
 * gathered. SceneRenderer shows its kept picture when the numbers match, so a property that
 * changes the drawing has to be added here too, or its change would not show.
 */
#include "engine/render/SceneLook.h"

#include "engine/core/Fingerprint.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFeed.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <string_view>

namespace Engine {

std::optional<std::uint64_t> SceneLook::Of(const ScenePass::Contents& contents, const CameraFeed& feed, int width,
                                           int height) {
    // Cameras into textures are left out: they never draw on the screen.
    const auto onScreen = [](const Camera* camera) { return !camera->TargetTexture(); };
    const std::optional<std::uint64_t> feedRevision = feed.Revision();
    if (!feedRevision || std::none_of(contents.cameras.begin(), contents.cameras.end(), onScreen)) return std::nullopt;
    Fingerprint look;
    look.Add(*feedRevision);
    // The size counts because it sets the aspect ratio and the pixel size that labels are
    // rasterised at.
    look.Add(width);
    look.Add(height);
    for (const Camera* camera : contents.cameras) {
        if (!onScreen(camera)) continue;
        look.Add(camera->GetTransform().LocalToWorld());
        look.Add(camera->FieldOfView());
        look.Add(camera->NearClipPlane());
        look.Add(camera->FarClipPlane());
        look.Add(camera->ClearFlags());
        look.Add(camera->BackgroundColor());
        look.Add(camera->Depth());
        // The count goes in ahead of the list, marking where this camera's layers end and the next
        // values begin.
        look.Add(camera->HiddenLayers().size());
        for (const int layer : camera->HiddenLayers()) look.Add(layer);
    }
    for (const MeshRenderer* mesh : contents.meshes) {
        look.Add(mesh->GetTransform().LocalToWorld());
        // Cameras skip layers they hide, so a change of layer alone can make a shape appear or
        // vanish.
        look.Add(mesh->GetGameObject().Layer());
        look.Add(mesh->Mesh());
        look.Add(mesh->Size());
        look.Add(mesh->Color());
        // A missing texture is added as a null pointer, so gaining or losing one changes the look.
        look.Add(mesh->Texture().get());
        if (mesh->Texture()) look.Add(mesh->Texture()->Revision());
        look.Add(mesh->Emissive());
    }
    for (const WorldText* label : contents.labels) {
        look.Add(label->GetTransform().LocalToWorld());
        look.Add(label->GetGameObject().Layer());
        look.Add(std::string_view(label->GetText()));
        look.Add(label->Size());
        look.Add(label->Color());
        look.Add(label->Alignment());
    }
    return look.Value();
}

}  // namespace Engine
