#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace ContentGen {

// Outlines for Sketch::FillPolygon, in picture pixels (x right, y down).

// A rectangle with corners rounded by `radius`.
std::vector<glm::vec2> RoundedRect(glm::vec2 min, glm::vec2 max, float radius);

// The area between two loops, as one outline for the even-odd fill: each loop is closed at its
// first corner and the inner one runs backwards, so that the two edges joining them cancel out.
std::vector<glm::vec2> Hollow(std::vector<glm::vec2> outer, std::vector<glm::vec2> inner);

// An ellipse's outline `thickness` wide.
std::vector<glm::vec2> Ring(glm::vec2 centre, glm::vec2 radii, float thickness);

}  // namespace ContentGen
