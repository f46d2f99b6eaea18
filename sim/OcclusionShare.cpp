/*
 * Measures the share by casting rays through sampled pixels. Collect brings the object's mesh
 * faces into camera space, ScreenBounds limits the pixels to test, and Of takes the nearest face
 * met at each sample and asks the depth occlusion how visible that point is. Camera space here has
 * z pointing ahead and rays have z 1, so the factor along a ray is also the depth that the clip
 * planes and the occlusion test are compared with.
 */
#include "sim/OcclusionShare.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOcclusion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Sim {
namespace {

// A face of a mesh in the camera's space, as rays from the camera meet it: a parallelogram from
// `origin` along `across` and `up`, seen from the front only, as the renderer draws it.
struct ViewFace {
    glm::vec3 origin, across, up, normal;

    // The depth ahead at which the ray (x, y, 1) meets the face's front, if it does.
    std::optional<float> Meet(const glm::vec3& ray) const {
        // Negative when the normal points against the ray, so the front is seen. The negated tests
        // here turn NaN away too.
        const float facing = glm::dot(ray, normal);
        if (!(facing < 0)) return std::nullopt;
        // The normal's length cancels out in this quotient, so it need not be a unit vector.
        const float depth = glm::dot(origin, normal) / facing;
        if (!(depth > 0)) return std::nullopt;
        const glm::vec3 offset = ray * depth - origin;
        // Solves offset = a * across + b * up, also when the two edges are not at right angles.
        // With across (2, 0, 0), up (0, 1, 0) and offset (1, 0.5, 0), the determinant is 4 and a
        // and b are both 0.5, inside the face.
        const float aa = glm::dot(across, across), ab = glm::dot(across, up), bb = glm::dot(up, up);
        const float oa = glm::dot(offset, across), ob = glm::dot(offset, up);
        const float determinant = aa * bb - ab * ab;
        if (!(std::abs(determinant) > 0)) return std::nullopt;
        const float a = (oa * bb - ob * ab) / determinant, b = (ob * aa - oa * ab) / determinant;
        if (a < 0 || a > 1 || b < 0 || b > 1) return std::nullopt;
        return depth;
    }
};

void Collect(const Engine::GameObject& object, const glm::mat4& view, std::vector<ViewFace>& faces) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto* mesh : object.GetComponents<Engine::MeshRenderer>()) {
        // A mesh that is off or fully transparent is skipped, but the object's children are still
        // walked.
        if (!mesh->Enabled() || !(mesh->Color().a > 0)) continue;
        const glm::mat4 model = view * mesh->GetTransform().LocalToWorld();
        // Keeps normals at right angles to their faces under uneven scale.
        const glm::mat3 normals = glm::inverseTranspose(glm::mat3(model));
        for (const Engine::MeshFace& face : Engine::PrimitiveMesh::Faces(mesh->Mesh(), mesh->Size())) {
            const auto at = [&](int i) {
                return glm::vec3(model * glm::vec4(face.corners[static_cast<std::size_t>(i)], 1));
            };
            // Corners 3 and 1 give the two edges from corner 0; corner 2 is implied by them.
            faces.push_back({at(0), at(3) - at(0), at(1) - at(0), normals * face.normal});
        }
    }
    for (const auto& child : object.Children()) Collect(*child, view, faces);
}

// The block of pixels the faces can cover: the bounds of their corners on the screen, or the whole
// screen when one lies at or behind the camera's plane.
struct Bounds {
    int x0, y0, x1, y1;
};

Bounds ScreenBounds(const std::vector<ViewFace>& faces, const glm::mat4& projection, int width, int height) {
    glm::vec2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (const ViewFace& face : faces) {
        for (const glm::vec3& corner :
             {face.origin, face.origin + face.across, face.origin + face.up, face.origin + face.across + face.up}) {
            // Dividing by a z near or below zero would misplace the corner, so no bound is
            // attempted.
            if (!(corner.z > 1e-3f)) return {0, 0, width, height};
            const glm::vec2 ndc(projection[0][0] * corner.x / corner.z, projection[1][1] * corner.y / corner.z);
            const glm::vec2 pixel = (ndc + 1.0f) * 0.5f * glm::vec2(width, height);
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
    }
    if (faces.empty()) return {0, 0, 0, 0};
    // Clamped while still a float, as a corner just ahead of the camera can project beyond the
    // range of int.
    const auto clampTo = [](float value, int limit) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(limit)));
    };
    return {clampTo(std::floor(low.x), width), clampTo(std::floor(low.y), height), clampTo(std::ceil(high.x), width),
            clampTo(std::ceil(high.y), height)};
}

}  // namespace

OcclusionShare OcclusionShare::Of(const Engine::GameObject& object, const Engine::Camera& camera,
                                  const Engine::DepthImage* depth, int screenWidth, int screenHeight) {
    std::vector<ViewFace> faces;
    Collect(object, camera.ViewMatrix(), faces);
    const glm::mat4 projection =
        camera.ProjectionMatrix(static_cast<float>(screenWidth) / static_cast<float>(std::max(screenHeight, 1)));
    const std::optional<Engine::DepthOcclusion> occlusion =
        depth ? std::optional<Engine::DepthOcclusion>(std::in_place, *depth, screenWidth, screenHeight) : std::nullopt;
    const Bounds bounds = ScreenBounds(faces, projection, screenWidth, screenHeight);
    // On the same grid of pixels wherever the object lies, so that a share does not hang on its bounds.
    const auto first = [](int from) { return from + ((Step / 2 - from) % Step + Step) % Step; };
    OcclusionShare share;
    double hidden = 0;
    // The start moves up to an odd pixel: a bound of 6 becomes 7, and 5 stays 5.
    for (int y = first(bounds.y0); y < bounds.y1; y += Step) {
        for (int x = first(bounds.x0); x < bounds.x1; x += Step) {
            const glm::vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const glm::vec2 ndc = point / glm::vec2(screenWidth, screenHeight) * 2.0f - 1.0f;
            const glm::vec3 ray(ndc.x / projection[0][0], ndc.y / projection[1][1], 1.0f);
            float nearest = std::numeric_limits<float>::infinity();
            for (const ViewFace& face : faces) {
                const std::optional<float> met = face.Meet(ray);
                if (met && *met >= camera.NearClipPlane() && *met <= camera.FarClipPlane())
                    nearest = std::min(nearest, *met);
            }
            // Still infinite when no face was met within the clip planes, so the pixel does not
            // count as covered.
            if (!std::isfinite(nearest)) continue;
            ++share.pixels;
            // Partial visibility counts in part: 0.25 adds 0.75.
            if (occlusion) hidden += 1.0 - occlusion->Visibility(point, nearest);
        }
    }
    share.hidden = share.pixels > 0 ? hidden / share.pixels : 0;
    return share;
}

}  // namespace Sim
