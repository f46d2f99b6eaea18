#include "tools/contentgen/Shapes.h"

#include <cmath>
#include <numbers>

namespace ContentGen {

std::vector<glm::vec2> RoundedRect(glm::vec2 min, glm::vec2 max, float radius) {
    constexpr int StepsPerCorner = 12;
    const glm::vec2 centres[] = {{max.x - radius, min.y + radius},
                                 {max.x - radius, max.y - radius},
                                 {min.x + radius, max.y - radius},
                                 {min.x + radius, min.y + radius}};
    std::vector<glm::vec2> corners;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= StepsPerCorner; ++i) {
            const float angle = std::numbers::pi_v<float> * (float(corner) - 1 + float(i) / StepsPerCorner) / 2;
            corners.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return corners;
}

std::vector<glm::vec2> Ring(glm::vec2 centre, glm::vec2 radii, float thickness) {
    constexpr int Steps = 72;
    std::vector<glm::vec2> corners;
    for (int i = 0; i <= Steps; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / Steps;
        corners.push_back(centre + radii * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    for (int i = Steps; i >= 0; --i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / Steps;
        corners.push_back(centre + (radii - glm::vec2(thickness)) * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return corners;
}

}  // namespace ContentGen
