#pragma once

#include "engine/render/RasterVertex.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace Engine {

// A vertex after the view-projection matrix, before the divide by w.
struct ClipVertex {
    glm::vec4 position{0.0f};
    glm::vec2 uv{0.0f};
};

// Maps world points to the screen through a camera's view-projection matrix (glm, left-handed,
// clip depth 0..1) and a viewport of the screen's size. The 3D pass makes one per camera per frame.
class ScreenProjector {
public:
    ScreenProjector(const glm::mat4& viewProjection, int width, int height)
        : viewProjection_(viewProjection), width_(width), height_(height) {}

    ClipVertex ToClip(const glm::vec3& world, const glm::vec2& uv = glm::vec2(0.0f)) const;

    // Divides by w and applies the viewport. `clip.position.w` must be positive (in front of the
    // eye); MeshRasterizer clips triangles so that it is.
    RasterVertex ToScreen(const ClipVertex& clip) const;

    // Screen pixels (y up) and depth of a world point; empty for a point behind the eye.
    std::optional<glm::vec3> WorldToScreen(const glm::vec3& world) const;

private:
    glm::mat4 viewProjection_;
    int width_;
    int height_;
};

}  // namespace Engine
