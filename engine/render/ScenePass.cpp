/*
 * Collects the drawable components of a scene and draws them through one camera. Gather fills the
 * lists, which Draw can then use for several cameras in turn. Draw sets the backend's view and
 * occlusion, sends opaque shapes at once, and puts translucent shapes and labels in one list that
 * it sorts by distance and draws last. DrawMesh and DrawLabel both end in DrawQuad, which moves
 * the corners to world space, since the backend is given only the view and projection.
 */
#include "engine/render/ScenePass.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/WorldText.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Walks depth first, an object's own components before its children, which gives the lists their
// scene order. An inactive or dying object takes its whole subtree with it, whereas a disabled
// component drops out alone.
void GatherFrom(const GameObject& object, ScenePass::Contents& contents) {
    if (!object.ActiveSelf() || object.IsMarkedForDestroy()) return;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* camera = dynamic_cast<const Camera*>(component.get())) {
            contents.cameras.push_back(camera);
        } else if (auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
            contents.meshes.push_back(mesh);
        } else if (auto* label = dynamic_cast<const WorldText*>(component.get())) {
            contents.labels.push_back(label);
        }
    }
    for (const auto& child : object.Children()) GatherFrom(*child, contents);
}

// Label textures are rasterised near the size they show at, in steps so that a slowly moving
// camera keeps using the same glyph sizes.
constexpr int LabelPixelStep = 4;
constexpr int MinLabelPixels = 8;
constexpr int MaxLabelPixels = 256;

// A rectangle of a shape's local space, through its transform.
void DrawQuad(DrawBackend& backend, const glm::mat4& model, bool mirrored, const std::array<glm::vec3, 4>& corners,
              const std::array<glm::vec2, 4>& uv, const MeshShading& shading) {
    std::array<WorldVertex, 4> world;
    for (std::size_t i = 0; i < 4; ++i) world[i] = {glm::vec3(model * glm::vec4(corners[i], 1)), uv[i]};
    backend.DrawQuad(world, mirrored, shading);
}

}  // namespace

// What one Draw call shares with DrawMesh and DrawLabel. It refers to the backend without owning
// it, so it must not outlive the call.
struct ScenePass::View {
    glm::mat4 view;
    glm::mat4 projection;
    DrawBackend& backend;
    int targetHeight;
    // Of the room behind, as a scale per channel for what is lit: brightness times colour.
    std::optional<glm::vec3> roomLight;
};

ScenePass::Contents ScenePass::Gather(const Scene& scene) {
    Contents contents;
    for (const auto& root : scene.Roots()) GatherFrom(*root, contents);
    std::stable_sort(contents.cameras.begin(), contents.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return contents;
}

glm::vec3 ScenePass::ToLight() { return glm::normalize(glm::vec3(0.35f, 1.0f, -0.6f)); }

float ScenePass::Lambert(const glm::vec3& normal) {
    // Faces turned away from the light are held at zero and get Ambient alone. A face pointing
    // straight up has a dot product of about 0.82, so its brightness is 0.45 + 0.55 * 0.82, about
    // 0.90.
    return Ambient + (1.0f - Ambient) * std::max(0.0f, glm::dot(normal, ToLight()));
}

void ScenePass::Draw(const Camera& camera, const Contents& contents, DrawBackend& backend, const DrawTarget& target,
                     const Backdrop& backdrop) {
    const float aspect = static_cast<float>(target.Width()) / static_cast<float>(target.Height());
    const glm::mat4 view = camera.ViewMatrix(), projection = camera.ProjectionMatrix(aspect);
    backend.SetViewProjection(projection * view);
    backend.SetOcclusion(backdrop.depth);
    labelPictures_.StartPass();
    View pass{view, projection, backend, target.Height(), std::nullopt};
    if (backdrop.light) pass.roomLight = backdrop.light->brightness * backdrop.light->colorCorrection;

    struct SeeThrough {
        float distance;
        const MeshRenderer* mesh;
        const WorldText* label;
    };
    std::vector<SeeThrough> seeThrough;
    // View-space z grows away from the camera. It is taken at the object's origin, so a large
    // translucent shape is sorted as a single point.
    auto distance = [&](const Component& c) { return (view * glm::vec4(c.GetTransform().Position(), 1)).z; };
    const auto drawn = [&camera](const Component& c) { return camera.Draws(c.GetGameObject().Layer()); };
    for (const MeshRenderer* mesh : contents.meshes) {
        if (!drawn(*mesh)) continue;
        // Opaque shapes write depth and need no sorting. Translucent ones wait for the sorted
        // list, and those with an alpha of zero or less are dropped.
        if (mesh->Color().a >= 1.0f) {
            DrawMesh(pass, *mesh, true);
        } else if (mesh->Color().a > 0.0f) {
            seeThrough.push_back({distance(*mesh), mesh, nullptr});
        }
    }
    for (const WorldText* label : contents.labels) {
        if (!label->GetText().empty() && drawn(*label)) seeThrough.push_back({distance(*label), nullptr, label});
    }
    // The sort is stable, so at equal distance shapes come before labels, and each kind keeps its
    // scene order.
    std::stable_sort(seeThrough.begin(), seeThrough.end(),
                     [](const SeeThrough& a, const SeeThrough& b) { return a.distance > b.distance; });
    for (const SeeThrough& item : seeThrough) {
        if (item.mesh) {
            DrawMesh(pass, *item.mesh, false);
        } else {
            DrawLabel(pass, *item.label);
        }
    }
    // The depth image belongs to this camera's backdrop, so it is taken off before anything else
    // is drawn through the backend.
    backend.SetOcclusion(nullptr);
}

void ScenePass::DrawMesh(View& view, const MeshRenderer& mesh, bool depthWrite) {
    const glm::mat4 model = mesh.GetTransform().LocalToWorld();
    const float determinant = glm::determinant(glm::mat3(model));
    // The determinant is the volume scale: a uniform scale of 0.001 gives 1e-9 and still draws.
    // Putting the comparison inside the negation also turns away NaN. Past this point the matrix
    // can be inverted for the normals.
    if (!(std::abs(determinant) > 1e-12f)) return;  // flattened to nothing
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling; it
    // changes their length, hence the normalize below.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    MeshShading shading{.color = mesh.Color(),
                        .texture = mesh.Texture().get(),
                        .cull = CullMode::Back,
                        .depthWrite = depthWrite,
                        .occludable = true};
    // What shows its own light (a television's picture) keeps it; the rest is lit as the room is.
    if (view.roomLight && !mesh.Emissive()) {
        const glm::vec3 lit = glm::vec3(shading.color.r, shading.color.g, shading.color.b) * *view.roomLight;
        shading.color = Color(lit.r, lit.g, lit.b, shading.color.a);
    }
    for (const MeshFace& face : PrimitiveMesh::Faces(mesh.Mesh(), mesh.Size())) {
        shading.light = mesh.Emissive() ? 1.0f : Lambert(glm::normalize(normalMatrix * face.normal));
        // A negative determinant means the transform mirrors the shape and reverses its winding;
        // the backend is told so because back faces are culled.
        DrawQuad(view.backend, model, determinant < 0, face.corners, face.uv, shading);
    }
}

void ScenePass::DrawLabel(View& view, const WorldText& label) {
    const glm::mat4 model = label.GetTransform().LocalToWorld();
    const float determinant = glm::determinant(glm::mat3(model));
    // The second column of the model matrix is the transformed y axis, and its length is the
    // vertical scale: a size of 0.2 under a scale of 3 gives 0.6.
    const float worldEm = label.Size() * glm::length(glm::vec3(model[1]));
    if (!(std::abs(determinant) > 1e-12f) || !(worldEm > 0.0f) || !std::isfinite(worldEm)) return;

    // Pixels per metre at the label's distance: projection[1][1] is 1 / tan(fov / 2). A label at
    // no finite distance has no size to be drawn at.
    const float ahead = (view.view * model[3]).z;
    if (!std::isfinite(ahead)) return;
    // The floor keeps the division below from hitting zero or going negative for a label level
    // with the camera or behind it.
    const float distance = std::max(ahead, 1e-3f);
    const float onScreen = worldEm * view.projection[1][1] * static_cast<float>(view.targetHeight) * 0.5f / distance;
    // Rounds up to a whole step. An em of 0.1 at distance 2, with a 60 degree field of view and a
    // target 1000 high, shows at about 43.3 pixels, which makes 11 steps, or 44. The minimum is
    // taken before the cast because a label very near the camera could give a value too large for
    // an int.
    const int steps = static_cast<int>(std::ceil(std::min(onScreen, float{MaxLabelPixels}) / LabelPixelStep));
    const int pixelSize = std::clamp(steps * LabelPixelStep, MinLabelPixels, MaxLabelPixels);

    const LabelPicture& picture = labelPictures_.Get(label.GetText(), pixelSize, label.Alignment());
    if (picture.image.Empty()) return;

    // Uses the label's own size, not worldEm, because the model matrix applies the scale later.
    // Dividing by pixelSize cancels the raster size, so a label keeps its extent, apart from glyph
    // rounding, when the step changes.
    const float metresPerPixel = label.Size() / static_cast<float>(pixelSize);
    const glm::vec2 low = glm::vec2(picture.min) * metresPerPixel, high = glm::vec2(picture.max) * metresPerPixel;
    const std::array<glm::vec3, 4> corners{glm::vec3(low.x, low.y, 0), glm::vec3(low.x, high.y, 0),
                                           glm::vec3(high.x, high.y, 0), glm::vec3(high.x, low.y, 0)};
    const std::array<glm::vec2, 4> uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    const MeshShading shading{
        .color = label.Color(), .texture = &picture.image, .cull = CullMode::Back, .depthWrite = false};
    DrawQuad(view.backend, model, determinant < 0, corners, uv, shading);
}

}  // namespace Engine
