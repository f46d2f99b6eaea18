/*
 * Paints six procedural landscapes into a 640 by 360 sketch, one of which Draw picks by
 * enumerator. Each painter works from the background to the foreground, so the order of the calls
 * decides what hides what. Rows grow downward, so a smaller y is higher in the picture. Skylines
 * are functions of x that Under turns into fillable polygons, and water reflections reuse them
 * mirrored about the waterline. The scattered details come from Dice with fixed seeds, which makes
 * a scene repeat exactly from run to run.
 */
#include "tools/tvgen/ScreenArt.h"

#include "tools/contentgen/Sketch.h"

#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace TvGen {

using ContentGen::Gradient;
using ContentGen::Mix;
using ContentGen::Sketch;
using ContentGen::Solid;
namespace {

using Engine::Color;

constexpr float W = ScreenArt::Width;
constexpr float H = ScreenArt::Height;
constexpr float Tau = 2 * std::numbers::pi_v<float>;

// Repeatable pseudo-random numbers: the same pictures on every machine (the standard's engines are
// exact, its distributions are not).
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    // The remainder gives 100,000 even steps from low up to just under high: a remainder of 50000
    // in Next(14, 38) gives 26. Each call advances the engine, so adding, dropping or reordering a
    // draw changes everything drawn after it.
    float Next(float low, float high) { return low + (high - low) * float(engine_() % 100000) / 100000.0f; }

private:
    std::mt19937 engine_;
};

// The outline under a skyline y = height(x), closed along `bottom`.
std::vector<glm::vec2> Under(const std::function<float(float)>& height, float bottom, float step = 2) {
    std::vector<glm::vec2> corners{{0, bottom}};
    for (float x = 0; x <= W; x += step) corners.push_back({x, height(x)});
    corners.push_back({W, height(W)});
    corners.push_back({W, bottom});
    return corners;
}

// Straight lines between peaks, x ascending.
std::function<float(float)> Peaks(std::vector<glm::vec2> peaks) {
    // The points are moved into the returned function, so it does not depend on the caller's list.
    // Past the last peak it stays level at that height. The list must not be empty, and its x
    // values must rise, as their difference is the divisor. Halfway between heights 0.42 H and
    // 0.26 H it returns 0.34 H.
    return [peaks = std::move(peaks)](float x) {
        for (std::size_t i = 0; i + 1 < peaks.size(); ++i) {
            if (x <= peaks[i + 1].x)
                return glm::mix(peaks[i].y, peaks[i + 1].y, (x - peaks[i].x) / (peaks[i + 1].x - peaks[i].x));
        }
        return peaks.back().y;
    };
}

void Stars(Sketch& sketch, unsigned seed, int count, float top, float bottom) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        // Braces matter here: a braced list is evaluated from left to right, so x takes the first
        // draw and y the second on every compiler. Parentheses would leave that order open.
        const glm::vec2 at{dice.Next(0, W), dice.Next(top, bottom)};
        const float size = dice.Next(0.5f, 1.3f);
        sketch.FillEllipse(at, {size, size}, Solid({1, 1, 1, dice.Next(0.4f, 1.0f)}));
    }
}

// Stacks three triangles that narrow upward. Each begins below the tip of the one under it, so no
// sky shows between them. For a height of 60 the tips stand 27, 42 and 57 above the base, so the
// tree reaches 95 percent of the height passed in.
void Pine(Sketch& sketch, float x, float base, float height, Color color) {
    for (int tier = 0; tier < 3; ++tier) {
        const float top = base - height * (0.45f + 0.25f * tier);
        const float halfWidth = height * (0.28f - 0.06f * tier);
        const float bottom = base - height * 0.2f * tier;
        const glm::vec2 tri[] = {{x, top}, {x + halfWidth, bottom}, {x - halfWidth, bottom}};
        sketch.FillPolygon(tri, Solid(color));
    }
}

void AlpineLake(Sketch& s) {
    const float horizon = 0.62f * H;
    s.FillAll(Gradient({0.28f, 0.52f, 0.86f}, {0.99f, 0.82f, 0.64f}, 0, horizon));
    s.FillEllipse({0.62f * W, 0.27f * H}, {20, 20}, Solid({1.0f, 0.95f, 0.80f}));
    const auto far = Peaks({{0, 0.42f * H},
                            {0.14f * W, 0.26f * H},
                            {0.27f * W, 0.40f * H},
                            {0.42f * W, 0.16f * H},
                            {0.58f * W, 0.38f * H},
                            {0.76f * W, 0.22f * H},
                            {0.9f * W, 0.40f * H},
                            {W, 0.33f * H}});
    s.FillPolygon(Under(far, horizon), Gradient({0.55f, 0.60f, 0.75f}, {0.36f, 0.42f, 0.58f}, 0.15f * H, horizon));
    // Snow above a wavy line on the far range.
    s.FillPolygon(Under(far, horizon), [&](glm::vec2 p) {
        // Refills the same outline with a paint that is transparent below the line, so snow cannot
        // spill into the sky. The line swings between rows 102 and 114, which caps the three peaks
        // at 0.26, 0.16 and 0.22 H and leaves the lower ones bare.
        const float snowLine = 0.30f * H + 6 * std::sin(p.x * 0.08f);
        return Color(0.97f, 0.98f, 1.0f, p.y < snowLine ? 1.0f : 0.0f);
    });
    const auto near = Peaks({{0, 0.50f * H},
                             {0.2f * W, 0.40f * H},
                             {0.36f * W, 0.54f * H},
                             {0.64f * W, 0.45f * H},
                             {0.82f * W, 0.56f * H},
                             {W, 0.47f * H}});
    s.FillPolygon(Under(near, horizon), Solid({0.20f, 0.30f, 0.33f}));
    // The lake mirrors both ranges, darker.
    s.FillRect({0, horizon}, {W, H}, Gradient({0.30f, 0.48f, 0.68f}, {0.08f, 0.20f, 0.32f}, horizon, H));
    // A height y mirrors to 2 * horizon - y: the peak at 0.26 H appears at 0.98 H. Both
    // reflections are translucent and follow the lake fill, so the water's gradient shows through.
    s.FillPolygon(Under([&](float x) { return 2 * horizon - far(x); }, horizon), Solid({0.42f, 0.48f, 0.62f, 0.45f}));
    s.FillPolygon(Under([&](float x) { return 2 * horizon - near(x); }, horizon), Solid({0.12f, 0.20f, 0.24f, 0.6f}));
    // Sun glints centred on 0.62 W, directly under the sun. Each is 16 pixels narrower than the
    // one above, from 102 down to 22, so six rows fit before the width would run out.
    for (int i = 0; i < 6; ++i) {
        s.FillRect({0.54f * W + 8.0f * i, horizon + 12 + 7.0f * i}, {0.70f * W - 8.0f * i, horizon + 14 + 7.0f * i},
                   Solid({1, 0.92f, 0.75f, 0.35f}));
    }
    const Color pine{0.05f, 0.14f, 0.10f};
    // Seven trees stand on the left and five on the right, leaving the middle open for the sun's
    // reflection. The remainders vary the heights in a short cycle.
    for (int i = 0; i < 7; ++i) Pine(s, 12.0f + 26 * i, horizon + 6, 60.0f + 13 * (i % 3), pine);
    for (int i = 0; i < 5; ++i) Pine(s, W - 14.0f - 30 * i, horizon + 6, 70.0f + 11 * (i % 2), pine);
}

void NorthernLights(Sketch& s) {
    const float horizon = 0.76f * H;
    s.FillAll(Gradient({0.01f, 0.015f, 0.05f}, {0.03f, 0.09f, 0.14f}, 0, horizon));
    Stars(s, 7, 260, 0, horizon);
    // Two curtains: a bright lower edge with rays rising from it.
    for (const auto& [phase, level] : {std::pair{0.0f, 0.36f}, std::pair{2.1f, 0.50f}}) {
        s.FillRect({0, 0}, {W, horizon}, [phase = phase, level = level](glm::vec2 p) {
            const float u = p.x / W;
            // Two sines of different frequency keep the lower edge from looking regular. With
            // level 0.36 the edge wanders at most 36 pixels either way from row 130.
            const float edge =
                H * (level + 0.07f * std::sin(Tau * 1.2f * u + phase) + 0.03f * std::sin(Tau * 3.1f * u));
            const float rays = 0.55f + 0.45f * std::pow(std::sin(p.x * 0.11f + phase), 2.0f);
            // A narrow bell around the edge, down to 37 percent at 9 pixels on either side. The
            // next line adds the slow fade upward, which takes 72 pixels to fall as far and is
            // striped by the rays.
            const float below = std::exp(-std::pow((p.y - edge) / (0.025f * H), 2.0f));
            const float above = p.y < edge ? std::exp((p.y - edge) / (0.20f * H)) * rays : 0.0f;
            const float glow = std::min(1.0f, below + above * 0.8f);
            // Green at the edge turns to violet 126 pixels above it.
            const Color colour = Mix({0.25f, 1.0f, 0.60f}, {0.55f, 0.30f, 0.95f}, (edge - p.y) / (0.35f * H));
            return colour.WithAlpha(0.85f * glow);
        });
    }
    const auto hills =
        Peaks({{0, 0.70f * H}, {0.18f * W, 0.64f * H}, {0.40f * W, 0.72f * H}, {0.70f * W, 0.62f * H}, {W, 0.70f * H}});
    // The hills are filled down to the bottom of the picture, and the water painted next covers
    // their lower part from 0.84 H.
    s.FillPolygon(Under(hills, H), Solid({0.01f, 0.03f, 0.04f}));
    s.FillRect({0, 0.84f * H}, {W, H}, Gradient({0.05f, 0.20f, 0.18f}, {0.01f, 0.03f, 0.05f}, 0.84f * H, H));
}

void CityAtDusk(Sketch& s) {
    const float street = 0.70f * H;
    s.FillAll([&](glm::vec2 p) {
        // Two gradients share their middle colour at t = 0.6, so no seam shows at row 151. Below
        // the street t exceeds 1, but the water covers that area later.
        const float t = p.y / street;
        return t < 0.6f ? Mix({0.14f, 0.10f, 0.36f}, {0.88f, 0.42f, 0.48f}, t / 0.6f)
                        : Mix({0.88f, 0.42f, 0.48f}, {1.0f, 0.72f, 0.46f}, (t - 0.6f) / 0.4f);
    });
    Dice dice(11);
    struct Window {
        glm::vec2 min, max;
    };
    std::vector<Window> lit;
    // The step is at the end of the body because it depends on the width drawn there. Starting at
    // -4 lets the first building run off the left edge, and a width of at least 14 guarantees
    // progress.
    for (float x = -4; x < W;) {
        const float width = dice.Next(14, 38);
        const float top = street - dice.Next(0.14f, 0.52f) * H;
        const float shade = dice.Next(0.07f, 0.14f);
        s.FillRect({x, top}, {x + width, street}, Solid({shade, shade * 0.9f, shade * 1.5f}));
        if (dice.Next(0, 1) < 0.2f)
            s.FillRect({x + width / 2 - 1, top - 18}, {x + width / 2 + 1, top}, Solid({shade, shade, shade * 1.5f}));
        for (float wy = top + 5; wy + 3 < street - 3; wy += 6) {
            for (float wx = x + 3; wx + 2 < x + width - 2; wx += 5) {
                // Lit windows are kept in a list because their positions are needed twice: for the
                // lights, and for the reflections once the water is down.
                if (dice.Next(0, 1) < 0.42f) lit.push_back({{wx, wy}, {wx + 2.2f, wy + 3}});
            }
        }
        x += width + dice.Next(0, 4);
    }
    for (const Window& w : lit) s.FillRect(w.min, w.max, Solid({1.0f, 0.83f, 0.48f, 0.92f}));
    s.FillRect({0, street}, {W, H}, Gradient({0.22f, 0.15f, 0.36f}, {0.04f, 0.04f, 0.10f}, street, H));
    // Reflections of the lit windows, stretched and broken by the water.
    for (std::size_t i = 0; i < lit.size(); i += 3) {
        // Uses the window's lower edge, which becomes the upper edge in the mirror. With the
        // street at row 252, an edge at 200 reflects to 304, while one above row 144 would fall
        // below the picture and is skipped.
        const float mirrored = 2 * street - lit[i].max.y;
        if (mirrored > H) continue;
        s.FillRect({lit[i].min.x - 1, mirrored}, {lit[i].max.x + 1, mirrored + 1.5f},
                   Solid({1.0f, 0.80f, 0.50f, 0.45f}));
    }
}

void TropicalBeach(Sketch& s) {
    const float horizon = 0.50f * H, shore = 0.72f * H;
    s.FillAll(Gradient({0.16f, 0.50f, 0.94f}, {0.72f, 0.89f, 1.0f}, 0, horizon));
    s.FillEllipse({0.18f * W, 0.20f * H}, {26, 26}, Solid({1.0f, 0.98f, 0.86f}));
    for (const glm::vec2 cloud : {glm::vec2{0.42f * W, 0.16f * H}, glm::vec2{0.58f * W, 0.08f * H}}) {
        for (int i = 0; i < 4; ++i) {
            s.FillEllipse(cloud + glm::vec2(18.0f * i - 27, (i % 2) * -6.0f), {22, 12}, Solid({1, 1, 1, 0.92f}));
        }
    }
    s.FillRect({0, horizon}, {W, shore}, Gradient({0.0f, 0.50f, 0.70f}, {0.18f, 0.82f, 0.78f}, horizon, shore));
    s.FillRect({0, shore}, {W, H}, Gradient({0.97f, 0.88f, 0.66f}, {0.90f, 0.76f, 0.52f}, shore, H));
    // Surf that covers the hard line between sea and sand: its wavy top stays within 6 pixels
    // above the shore and its flat bottom 4 below.
    s.FillPolygon(Under([&](float x) { return shore - 3 + 3 * std::sin(x * 0.05f); }, shore + 4),
                  Solid({1, 1, 1, 0.85f}));
    // A palm leaning over the sand.
    std::vector<glm::vec2> trunk;
    const glm::vec2 root{0.84f * W, H + 4}, crown{0.70f * W, 0.30f * H};
    // Walks up one side of the trunk, then the next loop walks down the other, so the points form
    // one closed outline. Both must use the same centre line. The half width tapers from 7 at the
    // root to 4 at the crown.
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.0f;
        const glm::vec2 at = glm::mix(root, crown, t) + glm::vec2(18 * std::sin(t * 3.0f), 0);
        trunk.push_back(at + glm::vec2(7 - 3 * t, 0));
    }
    for (int i = 20; i >= 0; --i) {
        const float t = i / 20.0f;
        const glm::vec2 at = glm::mix(root, crown, t) + glm::vec2(18 * std::sin(t * 3.0f), 0);
        trunk.push_back(at - glm::vec2(7 - 3 * t, 0));
    }
    s.FillPolygon(trunk, Solid({0.45f, 0.32f, 0.18f}));
    // Fronds arch out from the crown and droop, the more the further they reach sideways.
    const glm::vec2 top = crown + glm::vec2(18 * std::sin(3.0f), 0);
    for (int i = 0; i < 7; ++i) {
        const float reach = -1.0f + 2.0f * float(i) / 6.0f;
        // At full reach the tip hangs 55 pixels below the crown; the middle frond, with reach 0,
        // ends 20 above it.
        const glm::vec2 tip = top + glm::vec2(reach * 95, 10 + 45 * std::abs(reach) - 30 * (1 - std::abs(reach)));
        const glm::vec2 bend = top + glm::vec2(reach * 55, -22);
        std::vector<glm::vec2> upper, lower;
        for (int k = 0; k <= 12; ++k) {
            const float t = k / 12.0f;
            // A point on the quadratic curve from top through the pull of bend to tip, found by
            // nested mixing. A second point slightly further along gives the direction, and its
            // perpendicular gives the leaf's width.
            const glm::vec2 at = glm::mix(glm::mix(top, bend, t), glm::mix(bend, tip, t), t);
            const glm::vec2 ahead = glm::mix(glm::mix(top, bend, t + 0.01f), glm::mix(bend, tip, t + 0.01f), t + 0.01f);
            const glm::vec2 across =
                glm::normalize(glm::vec2(-(ahead - at).y, (ahead - at).x)) * (7 * std::sin(3.1f * t) + 1);
            upper.push_back(at + across);
            // Inserting at the front stores the lower side in reverse, so appending it to the
            // upper side closes the outline without crossing.
            lower.insert(lower.begin(), at - across);
        }
        upper.insert(upper.end(), lower.begin(), lower.end());
        s.FillPolygon(upper, Solid({0.10f, 0.42f + 0.05f * (i % 3), 0.17f}));
    }
}

void DesertDunes(Sketch& s) {
    const float horizon = 0.60f * H;
    s.FillAll([&](glm::vec2 p) {
        const float t = p.y / horizon;
        return t < 0.55f ? Mix({0.30f, 0.08f, 0.24f}, {0.92f, 0.40f, 0.20f}, t / 0.55f)
                         : Mix({0.92f, 0.40f, 0.20f}, {1.0f, 0.78f, 0.40f}, (t - 0.55f) / 0.45f);
    });
    s.FillEllipse({0.5f * W, 0.55f * H}, {50, 50}, Solid({1.0f, 0.88f, 0.60f}));
    struct Dune {
        float level, amplitude, frequency, phase;
        Color lit, shadow;
    };
    const Dune dunes[] = {{0.56f, 0.04f, 1.6f, 0.4f, {0.80f, 0.40f, 0.22f}, {0.45f, 0.16f, 0.12f}},
                          {0.68f, 0.06f, 1.1f, 2.0f, {0.95f, 0.55f, 0.26f}, {0.40f, 0.13f, 0.08f}},
                          {0.84f, 0.08f, 0.8f, 4.2f, {1.0f, 0.66f, 0.32f}, {0.30f, 0.09f, 0.05f}}};
    // The dunes go from far to near, each filled to the bottom, so a nearer one covers the last.
    // The first crest dips no lower than 0.60 H, the horizon used for the sky.
    for (const Dune& d : dunes) {
        const auto ridge = [d](float x) {
            return H * (d.level - d.amplitude * std::sin(Tau * d.frequency * x / W + d.phase));
        };
        // Lit along the crest by the low sun, falling into deep shadow in the troughs.
        s.FillPolygon(Under(ridge, H), [=](glm::vec2 p) {
            // Shading depends on the depth below the crest at the same x: lit at the crest, half
            // shadow 29 pixels down and full shadow from 58.
            return Mix(d.lit, d.shadow, glm::smoothstep(0.0f, 0.16f * H, p.y - ridge(p.x)));
        });
    }
}

// Draws one half of a tilted ring as short quads. The caller paints the back half, then the
// planet, then the front half with the same values, which makes the ring pass around it. `radii`
// is the inner edge, and `width` is added outward to both radii.
void Ring(Sketch& s, glm::vec2 centre, glm::vec2 radii, float tilt, float width, bool front, Color color) {
    constexpr int Steps = 120;
    const glm::vec2 axisX{std::cos(tilt), std::sin(tilt)}, axisY{-std::sin(tilt), std::cos(tilt)};
    for (int i = 0; i < Steps; ++i) {
        const float a0 = Tau * i / Steps, a1 = Tau * (i + 1) / Steps;
        if ((std::sin(a0) > 0) != front) continue;  // the lower half passes in front of the planet
        const auto at = [&](float angle, float grow) {
            const glm::vec2 r = radii + grow;
            return centre + axisX * (r.x * std::cos(angle)) + axisY * (r.y * std::sin(angle));
        };
        const glm::vec2 quad[] = {at(a0, 0), at(a1, 0), at(a1, width), at(a0, width)};
        s.FillPolygon(quad, Solid(color));
    }
}

void SpaceEpic(Sketch& s) {
    // The wide 2.39:1 frame of a film, black bars above and below.
    const float bar = (H - W / 2.39f) / 2;
    s.FillAll(Solid(Color::Black()));
    s.FillRect({0, bar}, {W, H - bar}, [&](glm::vec2 p) {
        // The waves keep this between 0 and 1. Squaring it holds most of the sky dark and confines
        // the purple to the peaks.
        const float cloud = 0.5f + 0.25f * std::sin(p.x * 0.013f + 1.3f) * std::sin(p.y * 0.021f) +
                            0.25f * std::sin((p.x + p.y) * 0.008f);
        return Mix({0.01f, 0.01f, 0.04f}, {0.30f, 0.10f, 0.40f}, cloud * cloud * 0.8f);
    });
    Stars(s, 23, 300, bar, H - bar);
    const glm::vec2 planet{0.64f * W, 0.56f * H};
    const float radius = 0.30f * H;
    const glm::vec2 ringRadii{radius * 1.5f, radius * 0.32f};
    const Color ring{0.90f, 0.78f, 0.60f, 0.75f};
    Ring(s, planet, ringRadii, -0.25f, 16, false, ring);
    s.FillEllipse(planet, {radius, radius}, [&](glm::vec2 p) {
        // Position on the disc in units of its radius. Light falls from the upper left: 0.85 at
        // the centre, capped at 1 towards the light and about 0.15 at the opposite rim.
        const glm::vec2 d = (p - planet) / radius;
        const float light = glm::clamp(0.85f - 0.9f * (0.6f * d.x + 0.5f * d.y), 0.05f, 1.0f);
        const float bands = 0.5f + 0.5f * std::sin(d.y * 14.0f + d.x * 2.0f);
        const Color surface = Mix({0.78f, 0.48f, 0.26f}, {0.95f, 0.76f, 0.52f}, bands);
        return Color(surface.r * light, surface.g * light, surface.b * light);
    });
    Ring(s, planet, ringRadii, -0.25f, 16, true, ring);
    s.FillEllipse({0.18f * W, 0.38f * H}, {9, 9}, Solid({0.75f, 0.85f, 1.0f}));
    // Painted again at the end to trim stars whose centres lie close to the frame's edge.
    s.FillRect({0, 0}, {W, bar}, Solid(Color::Black()));
    s.FillRect({0, H - bar}, {W, H}, Solid(Color::Black()));
}

}  // namespace

Engine::Picture ScreenArt::Draw(ScreenScene scene) {
    Sketch sketch(Width, Height);
    // There is no default case, so a new scene needs its own line here; otherwise its picture
    // comes back with nothing painted.
    switch (scene) {
        case ScreenScene::AlpineLake: AlpineLake(sketch); break;
        case ScreenScene::NorthernLights: NorthernLights(sketch); break;
        case ScreenScene::CityAtDusk: CityAtDusk(sketch); break;
        case ScreenScene::TropicalBeach: TropicalBeach(sketch); break;
        case ScreenScene::DesertDunes: DesertDunes(sketch); break;
        case ScreenScene::SpaceEpic: SpaceEpic(sketch); break;
    }
    return sketch.ToPicture();
}

}  // namespace TvGen
