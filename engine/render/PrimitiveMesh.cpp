#include "engine/render/PrimitiveMesh.h"

#include <glm/geometric.hpp>

namespace Engine {
namespace {

// A rectangle centred on `centre` whose front faces `normal`, `up` in its plane pointing to its
// top edge (both unit length and at right angles), `halfWidth` and `halfHeight` from the centre.
MeshFace Face(const glm::vec3& centre, const glm::vec3& normal, const glm::vec3& up, float halfWidth,
              float halfHeight) {
    // A viewer in front looks along -normal; with y up and left-handed axes, right is up x forward.
    const glm::vec3 right = glm::cross(up, -normal) * halfWidth;
    const glm::vec3 top = up * halfHeight;
    return {{centre - right - top, centre - right + top, centre + right + top, centre + right - top},
            {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)},
            normal};
}

}  // namespace

MeshFaces PrimitiveMesh::Faces(MeshKind kind, const glm::vec3& size) {
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    MeshFaces faces;
    switch (kind) {
        case MeshKind::Quad: faces.Add(Face(glm::vec3(0), -z, y, half.x, half.y)); break;
        case MeshKind::Plane: faces.Add(Face(glm::vec3(0), y, z, half.x, half.z)); break;
        case MeshKind::Box:
            faces.Add(Face(-z * half.z, -z, y, half.x, half.y));
            faces.Add(Face(z * half.z, z, y, half.x, half.y));
            faces.Add(Face(-x * half.x, -x, y, half.z, half.y));
            faces.Add(Face(x * half.x, x, y, half.z, half.y));
            faces.Add(Face(y * half.y, y, z, half.x, half.z));
            faces.Add(Face(-y * half.y, -y, -z, half.x, half.z));
            break;
    }
    return faces;
}

}  // namespace Engine
