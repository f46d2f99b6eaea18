#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace ContentGen {

// Outlines for Sketch::FillPolygon, in picture pixels (x right, y down).

// A rectangle with corners rounded by `radius`.
std::vector<glm::vec2> RoundedRect(glm::vec2 min, glm::vec2 max, float radius);

// An ellipse's outline `thickness` wide: the outer loop and the inner one backwards, which the
// even-odd fill leaves hollow.
std::vector<glm::vec2> Ring(glm::vec2 centre, glm::vec2 radii, float thickness);

}  // namespace ContentGen
