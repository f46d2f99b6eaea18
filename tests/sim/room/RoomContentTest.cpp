#include "engine/content/ContentFolder.h"
#include "sim/room/RoomBaker.h"
#include "sim/room/RoomReader.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace Sim::Testing {
namespace {

// Where the rectangle lies along one direction in its plane.
struct Extent {
    float low, high;
};

Extent Along(const BakedFace& face, const glm::vec3& direction) {
    Extent extent{glm::dot(face.corners[0], direction), glm::dot(face.corners[0], direction)};
    for (const glm::vec3& corner : face.corners) {
        extent.low = std::min(extent.low, glm::dot(corner, direction));
        extent.high = std::max(extent.high, glm::dot(corner, direction));
    }
    return extent;
}

glm::vec3 Front(const BakedFace& face) {
    return glm::normalize(glm::cross(face.corners[1] - face.corners[0], face.corners[3] - face.corners[0]));
}

// Two faces facing the same way in one plane and overlapping fight over every pixel they share:
// which one shows depends on the last bit of each renderer's depth arithmetic, so where they look
// different (a door in its frame) the picture speckles and shifts as the phone moves, and no two
// renderers agree on it. Faces of one material (a sofa's arm flush with its base) look alike.
TEST(RoomContentTest, NoTwoFacesShareAPlaneWhereTheyOverlap) {
    Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
    for (const std::string room : {"living-room", "small-flat", "empty"}) {
        const std::vector<BakedFace> faces = RoomBaker::Bake(RoomReader::Load(room));
        for (std::size_t i = 0; i < faces.size(); ++i) {
            for (std::size_t j = i + 1; j < faces.size(); ++j) {
                const glm::vec3 front = Front(faces[i]);
                if (glm::dot(front, Front(faces[j])) < 0.999f) continue;
                const float apart = glm::dot(faces[j].corners[0] - faces[i].corners[0], front);
                if (std::abs(apart) > 0.001f) continue;
                const glm::vec3 across = glm::normalize(faces[i].corners[3] - faces[i].corners[0]);
                const glm::vec3 up = glm::cross(front, across);
                bool overlap = true;
                for (const glm::vec3& axis : {across, up}) {
                    const Extent a = Along(faces[i], axis), b = Along(faces[j], axis);
                    overlap = overlap && std::min(a.high, b.high) - std::max(a.low, b.low) > 0.001f;
                }
                EXPECT_FALSE(overlap && faces[i].material != faces[j].material)
                    << room << ": a face of " << faces[i].material << " and one of " << faces[j].material
                    << " overlap in one plane, at " << faces[i].corners[0].x << ", " << faces[i].corners[0].y << ", "
                    << faces[i].corners[0].z;
            }
        }
    }
}

}  // namespace
}  // namespace Sim::Testing
