#pragma once

#include "engine/content/Picture.h"
#include "sim/room/VirtualRoom.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Sim {

// One flat face of the room with its look baked in: pattern, colour and light.
struct BakedFace {
    // Bottom-left, top-left, top-right, bottom-right as seen from the front.
    std::array<glm::vec3, 4> corners;
    Engine::Picture picture;  // the whole face, upright as seen from the front
    std::string material;     // the name of the material it shows
};

// Turns a room into the faces its camera picture is drawn from: every surface with a material and
// every side of every box, each a picture of its pattern in its material's colour under the room's
// light (lit materials) or as it is (emissive ones).
class RoomBaker {
public:
    // Picture texels per metre: fine for patterns with small detail, coarser for even ones.
    static constexpr float DetailTexelsPerMetre = 100.0f;
    static constexpr float EvenTexelsPerMetre = 40.0f;
    static constexpr int MaxTexels = 1024;  // along either side of one picture
    // Points per metre at which the light is worked out; the picture blends between them.
    static constexpr float LightPointsPerMetre = 5.0f;

    // What baking a room takes, worked out from its faces without baking them: the pictures' bytes
    // and the ray tests lighting them makes (RoomLighting::TestsPerPoint at each point of light).
    struct Cost {
        std::size_t pictureBytes = 0;
        std::size_t lightTests = 0;
    };
    static Cost CostOf(const VirtualRoom& room);

    static std::vector<BakedFace> Bake(const VirtualRoom& room);
};

}  // namespace Sim
