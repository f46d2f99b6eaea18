#pragma once

#include "engine/core/FieldVisitor.h"

#include <glm/vec2.hpp>

#include <array>

namespace Engine::UI {

// A place in a 3x3 grid: where a label's lines sit in its rectangle, and where a layout container
// puts its children when they do not fill it.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The alignment as fractions of a rectangle, y up: UpperLeft is (0, 1), LowerRight is (1, 0).
glm::vec2 AlignmentFraction(TextAlignment alignment);

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::TextAlignment> {
    static constexpr std::array<EnumName, 9> values{{
        {"UpperLeft", 0},
        {"UpperCenter", 1},
        {"UpperRight", 2},
        {"MiddleLeft", 3},
        {"MiddleCenter", 4},
        {"MiddleRight", 5},
        {"LowerLeft", 6},
        {"LowerCenter", 7},
        {"LowerRight", 8},
    }};
};
