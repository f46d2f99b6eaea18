/*
 * Searches for a clear rectangle by trying a short list of candidate corners instead of scanning
 * the screen. Find sets the preference among sides and sizes and works out the wanted corner;
 * Nearest lists the candidates for one size and keeps the closest that passes Clear. Coordinates
 * grow upwards, and the two candidate lists are refilled on each call of Nearest, so nothing
 * carries over between searches but their capacity.
 */
#include "ar/FreeSpotFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool Clear(const Engine::Rect& rect, const Engine::Rect& free, std::span<const Engine::Rect> controls, float gap) {
    const bool inside = rect.XMin() >= free.XMin() && rect.YMin() >= free.YMin() && rect.XMax() <= free.XMax() &&
                        rect.YMax() <= free.YMax();
    if (!inside) return false;
    // Growing the block by the gap on each side turns the distance rule into a plain overlap test.
    const Engine::Rect apart{rect.x - gap, rect.y - gap, rect.width + 2 * gap, rect.height + 2 * gap};
    return std::ranges::none_of(controls, [&](const Engine::Rect& control) {
        // A control touching the gap's edge leaves the gap whole; a hair's overlap does not count.
        const Engine::Rect both = apart.Intersect(control);
        return both.width > 0.01f && both.height > 0.01f;
    });
}

}  // namespace

std::optional<FreeSpotFinder::Spot> FreeSpotFinder::Find(std::span<const glm::vec2> sizes, const Engine::Rect& subject,
                                                         const Engine::Rect& free,
                                                         std::span<const Engine::Rect> controls, float gap) {
    // The side outranks the size: the smallest block above the subject is taken before the largest
    // one below it.
    for (const bool above : {true, false}) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const glm::vec2 size = sizes[i];
            // For a subject from 400 to 900, a gap of 20 and a block 100 high, the bottom is 920
            // above and 280 below, where the block's top at 380 leaves the gap.
            const float bottom = above ? subject.YMax() + gap : subject.YMin() - gap - size.y;
            const glm::vec2 wanted(subject.Center().x - size.x / 2, bottom);
            if (auto rect = Nearest(size, wanted, bottom, free, controls, gap)) return Spot{*rect, above, i};
        }
    }
    // Without a fixed bottom each x is paired with each y, so 10 controls give 23 by 23 candidates
    // for a size instead of 23.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const glm::vec2 size = sizes[i];
        const glm::vec2 wanted(subject.Center().x - size.x / 2, subject.YMax() + gap);
        if (auto rect = Nearest(size, wanted, std::nullopt, free, controls, gap)) return Spot{*rect, true, i};
    }
    return std::nullopt;
}

// A nearest clear place touches the wanted place, the free part's edges or a control's gap along
// each axis, so those are the places worth trying.
std::optional<Engine::Rect> FreeSpotFinder::Nearest(glm::vec2 size, glm::vec2 wanted, std::optional<float> bottom,
                                                    const Engine::Rect& free, std::span<const Engine::Rect> controls,
                                                    float gap) {
    // For a block wider than the free part the candidates are listed all the same, and Clear turns
    // them down.
    xs_.assign({wanted.x, free.XMin(), free.XMax() - size.x});
    for (const Engine::Rect& control : controls) {
        xs_.push_back(control.XMax() + gap);
        xs_.push_back(control.XMin() - gap - size.x);
    }
    if (bottom) {
        ys_.assign(1, *bottom);
    } else {
        ys_.assign({wanted.y, free.YMin(), free.YMax() - size.y});
        for (const Engine::Rect& control : controls) {
            ys_.push_back(control.YMax() + gap);
            ys_.push_back(control.YMin() - gap - size.y);
        }
    }
    std::optional<Engine::Rect> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const float x : xs_) {
        for (const float y : ys_) {
            const Engine::Rect rect{x, y, size.x, size.y};
            const float distance = std::hypot(x - wanted.x, y - wanted.y);
            // The cheap distance test goes first, so Clear runs only for a candidate that would
            // improve on the best. On a tie the earlier candidate stays.
            if (distance < bestDistance && Clear(rect, free, controls, gap)) {
                best = rect;
                bestDistance = distance;
            }
        }
    }
    return best;
}
