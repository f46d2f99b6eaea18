#pragma once

namespace Engine {
class Camera;
class DepthImage;
class GameObject;
}  // namespace Engine

namespace Sim {

// How much of an object's picture the room in front of it hides, as the renderer hides it
// (DepthOcclusion): of the screen pixels the object's visible meshes cover as `camera` sees them,
// each every `Step` pixels across and up, the share of its surface there that the depth image
// hides. Other objects do not count, nor does the screen's edge. Main thread only.
struct OcclusionShare {
    static constexpr int Step = 2;

    int pixels = 0;     // the pixels sampled that the object covers
    double hidden = 0;  // 0..1 of those; 0 without a depth image

    static OcclusionShare Of(const Engine::GameObject& object, const Engine::Camera& camera,
                             const Engine::DepthImage* depth, int screenWidth, int screenHeight);
};

}  // namespace Sim
