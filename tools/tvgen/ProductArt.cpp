/*
 * Draws a flat front view of a television model by projecting its parts from metres to pixels and
 * painting them from back to front. Draw takes the scale from the panel and the lowest point of
 * the stand, then paints the shadow, the stand, the panel, and last the screen picture and logo.
 * It relies on the model's body starting with the panel and on the names "Screen" and "Logo".
 */
#include "tools/tvgen/ProductArt.h"

#include "tools/contentgen/Sketch.h"

#include "engine/core/Math3D.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace TvGen {

using ContentGen::Gradient;
using ContentGen::Mix;
using ContentGen::Paint;
using ContentGen::Sketch;
using ContentGen::Solid;
namespace {

using Engine::Color;

// The part's outline seen from the front, in metres: yaw widens a box by its depth.
std::pair<glm::vec2, glm::vec2> FrontView(const Part& part) {
    // A foot 0.035 wide and 0.28 deep turned by 18 degrees looks 0.033 + 0.087 = 0.12 m wide from
    // the front.
    const float yaw = glm::radians(part.yaw);
    const float halfWidth = 0.5f * (std::abs(part.size.x * std::cos(yaw)) + std::abs(part.size.z * std::sin(yaw)));
    const glm::vec2 half{halfWidth, part.size.y / 2};
    const glm::vec2 centre{part.position.x, part.position.y};
    return {centre - half, centre + half};
}

Color Darker(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

}  // namespace

Engine::Picture ProductArt::Draw(const TelevisionModel& model, const Engine::Picture& screen) {
    const Part& panel = model.Body().front();
    const float floor = -model.HorizontalPosition().y;
    const float top = panel.position.y + panel.size.y / 2;
    // Metres to pixels: the whole set fits with a margin, its feet near the bottom.
    const float scale = std::min(0.9f * Width / panel.size.x, 0.82f * Height / (top - floor));
    // The tighter of the two limits sets the scale. A 55 inch Lumen allows 372 pixels per metre
    // across and 334 in height, so 334 wins; its floor lands near row 298 and its top near row 35.
    const float floorPixel = 0.93f * Height;
    const auto toPixel = [&](glm::vec2 metres) {
        return glm::vec2(Width / 2.0f + metres.x * scale, floorPixel - (metres.y - floor) * scale);
    };
    const auto fill = [&](const Part& part, const Paint& paint, Sketch& sketch) {
        const auto [min, max] = FrontView(part);
        // Pixel rows grow downward while metres grow upward, so the part's highest y belongs to
        // the rectangle's first corner.
        sketch.FillRect(toPixel({min.x, max.y}), toPixel({max.x, min.y}), paint);
    };

    Sketch sketch(Width, Height);
    // A soft shadow: rings of falling darkness under the set.
    for (int i = 0; i < 8; ++i) {
        // The ellipses grow from 1.0 to 1.42 times the base size. The middle lies under all eight
        // and the rim under the last one alone, which makes the edge fade.
        const float grow = 1.0f + 0.06f * i;
        sketch.FillEllipse({Width / 2.0f, floorPixel + 2}, glm::vec2(0.46f * panel.size.x * scale, 7) * grow,
                           Solid({0, 0, 0, 0.05f}));
    }
    // Far parts first, so the panel covers what stands behind it.
    std::vector<const Part*> stand;
    for (const Part& part : model.Stand()) stand.push_back(&part);
    // Larger z is further from the viewer. The stable sort keeps the model's own order for parts
    // at equal depth.
    std::stable_sort(stand.begin(), stand.end(),
                     [](const Part* a, const Part* b) { return a->position.z > b->position.z; });
    for (const Part* part : stand) {
        const float y0 = toPixel({0, part->position.y + part->size.y / 2}).y;
        const float y1 = toPixel({0, part->position.y - part->size.y / 2}).y;
        // The extra pixel keeps the gradient's range at one pixel or more, even for a plate a few
        // millimetres thick.
        fill(*part, Gradient(part->color, Darker(part->color, 0.65f), y0, y1 + 1), sketch);
    }
    const float panelTop = toPixel({0, top}).y;
    const float panelBottom = toPixel({0, panel.position.y - panel.size.y / 2}).y;
    fill(panel, Gradient(Mix(panel.color, Color::White(), 0.12f), Darker(panel.color, 0.8f), panelTop, panelBottom),
         sketch);
    // The housing is left out because it is smaller than the panel and hidden behind it. The
    // screen and logo go on after the panel, which would otherwise cover them.
    for (const Part& part : model.Body()) {
        if (part.name == "Screen") {
            const auto [min, max] = FrontView(part);
            const glm::vec2 a = toPixel({min.x, max.y}), b = toPixel({max.x, min.y});
            sketch.DrawPicture(screen, a, b);
            // A faint sheen across the glass.
            const glm::vec2 sheen[] = {
                a, {glm::mix(a.x, b.x, 0.45f), a.y}, {glm::mix(a.x, b.x, 0.2f), b.y}, {a.x, b.y}};
            sketch.FillPolygon(sheen, Solid({1, 1, 1, 0.06f}));
        } else if (part.name == "Logo") {
            fill(part, Solid(part.color), sketch);
        }
    }
    return sketch.ToPicture();
}

}  // namespace TvGen
