/*
 * Builds outlines as lists of points, approximating curves by short straight edges. Ring makes two
 * ellipses and passes them to Hollow, which joins them into one outline.
 */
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
            // Corner 0 turns from -90 to 0 degrees, the top right with y down, and each next
            // corner starts where the last ended. Both ends are included, giving 13 points a
            // corner, 52 in all.
            const float angle = std::numbers::pi_v<float> * (float(corner) - 1 + float(i) / StepsPerCorner) / 2;
            corners.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return corners;
}

// Neither loop may be empty, as front() is read. Two loops of four corners give ten points, five
// from each.
std::vector<glm::vec2> Hollow(std::vector<glm::vec2> outer, std::vector<glm::vec2> inner) {
    outer.push_back(outer.front());
    inner.push_back(inner.front());
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return outer;
}

std::vector<glm::vec2> Ring(glm::vec2 centre, glm::vec2 radii, float thickness) {
    const auto ellipse = [centre](glm::vec2 axes) {
        constexpr int Steps = 72;
        std::vector<glm::vec2> corners;
        // Stops before the full turn, since Hollow repeats the first point to close the loop.
        for (int i = 0; i < Steps; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * float(i) / Steps;
            corners.push_back(centre + axes * glm::vec2(std::cos(angle), std::sin(angle)));
        }
        return corners;
    };
    return Hollow(ellipse(radii), ellipse(radii - glm::vec2(thickness)));
}

}  // namespace ContentGen
