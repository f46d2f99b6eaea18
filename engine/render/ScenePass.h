#pragma once

#include "engine/render/DrawBackend.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LabelPictures.h"
#include "engine/render/LightEstimate.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Engine {

class Camera;
class DepthImage;
class MeshRenderer;
class Scene;
class WorldText;

// The 3D pass for one camera: the scene's shapes, lit by a fixed light, with the depth buffer, then
// what is see-through (translucent shapes and text labels) from the farthest to the nearest,
// depth-tested but not hiding what lies behind them. Drawn over the camera picture, the shapes are
// also hidden behind the room it shows and lit in its light (labels stay as they are, to be read).
// The caller clears the target. Main thread only.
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

    // What the camera's picture is drawn over when that is the camera picture (CameraFeed::Depth
    // and Light); empty for any other background.
    struct Backdrop {
        const DepthImage* depth = nullptr;
        std::optional<LightEstimate> light;
    };

    explicit ScenePass(FontLibrary& fonts) : labelPictures_(fonts) {}

    // Draws `contents` as `camera` sees them into `target`, the backend's current target.
    void Draw(const Camera& camera, const Contents& contents, DrawBackend& backend, const DrawTarget& target,
              const Backdrop& backdrop);

private:
    struct View;
    void DrawMesh(View& view, const MeshRenderer& mesh, bool depthWrite);
    void DrawLabel(View& view, const WorldText& label);

    LabelPictures labelPictures_;
};

}  // namespace Engine
