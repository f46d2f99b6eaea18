#pragma once

#include "engine/core/Rect.h"

#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <vector>

// Finds where on the screen a block of guidance goes: beside what it tells of (the subject),
// inside the free part of the screen, clear of the controls by a gap. It tries each of the block's
// sizes, largest first, above the subject and then below it, each at the place nearest the
// subject's middle; failing that, the free place nearest above the subject, which may overlap it.
// Keeps its working lists from call to call, so that a frame's search allocates nothing once the
// lists have grown. Main thread only.
class FreeSpotFinder {
public:
    struct Spot {
        Engine::Rect rect;
        // The block lies above the subject (or over it, the fallback) rather than below it.
        bool above = true;
        // Which of the sizes it has.
        std::size_t size = 0;
    };

    std::optional<Spot> Find(std::span<const glm::vec2> sizes, const Engine::Rect& subject, const Engine::Rect& free,
                             std::span<const Engine::Rect> controls, float gap);

private:
    // The place for a block of `size` nearest `wanted` (its lower-left corner), with its bottom at
    // `bottom` or, without one, at any height.
    std::optional<Engine::Rect> Nearest(glm::vec2 size, glm::vec2 wanted, std::optional<float> bottom,
                                        const Engine::Rect& free, std::span<const Engine::Rect> controls, float gap);

    std::vector<float> xs_;
    std::vector<float> ys_;
};
