#pragma once

#include "engine/render/MeshRenderer.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstddef>

namespace Engine {

// One flat rectangle of a shape, in the shape's local space. Corners run bottom-left, top-left,
// top-right, bottom-right as seen from the front, so the triangles (0, 1, 2) and (0, 2, 3) run
// clockwise on the screen of a viewer in front: the rasterizer's front faces. `uv` puts the whole
// texture on the face, upright.
struct MeshFace {
    std::array<glm::vec3, 4> corners;
    std::array<glm::vec2, 4> uv;
    glm::vec3 normal;  // outward, unit length
};

// A shape's faces, held in place: drawing a mesh in every frame allocates nothing.
class MeshFaces {
public:
    static constexpr std::size_t Capacity = 6;

    void Add(const MeshFace& face) { faces_[count_++] = face; }
    const MeshFace* begin() const { return faces_.data(); }
    const MeshFace* end() const { return faces_.data() + count_; }
    std::size_t size() const { return count_; }

private:
    std::array<MeshFace, Capacity> faces_{};
    std::size_t count_ = 0;
};

// The faces of the built-in shapes.
class PrimitiveMesh {
public:
    static MeshFaces Faces(MeshKind kind, const glm::vec3& size);
};

}  // namespace Engine
