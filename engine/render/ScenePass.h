#pragma once

#include "engine/render/DrawBackend.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LabelPictures.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

class Camera;
class MeshRenderer;
class Scene;
class WorldText;

// The 3D pass for one camera: the scene's shapes, lit by a fixed light, with the depth buffer, then
// what is see-through (translucent shapes and text labels) from the farthest to the nearest,
// depth-tested but not hiding what lies behind them. The caller clears the target. Main thread only.
class ScenePass {
public:
    // Everything the pass draws, gathered once per frame: enabled components of active objects
    // that are not being destroyed; cameras in drawing order (ascending depth, ties in scene order).
    struct Contents {
        std::vector<const Camera*> cameras;
        std::vector<const MeshRenderer*> meshes;
        std::vector<const WorldText*> labels;
    };
    static Contents Gather(const Scene& scene);

    // The fixed light: a direction toward it, and the share of light every face gets anyway.
    static glm::vec3 ToLight();
    static constexpr float Ambient = 0.45f;
    // How bright a face with this outward unit normal is, Ambient..1.
    static float Lambert(const glm::vec3& normal);

    explicit ScenePass(FontLibrary& fonts) : labelPictures_(fonts) {}

    // Draws `contents` as `camera` sees them into `target`, the backend's current target.
    void Draw(const Camera& camera, const Contents& contents, DrawBackend& backend, const DrawTarget& target);

private:
    struct View;
    void DrawMesh(View& view, const MeshRenderer& mesh, bool depthWrite);
    void DrawLabel(View& view, const WorldText& label);

    LabelPictures labelPictures_;
};

}  // namespace Engine
