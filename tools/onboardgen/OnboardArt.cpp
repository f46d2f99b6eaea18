#include "tools/onboardgen/OnboardArt.h"

#include "tools/contentgen/Palette.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/Sketch.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace OnboardGen {
namespace {

using ContentGen::Gradient;
using ContentGen::Paint;
using ContentGen::Ring;
using ContentGen::RoundedRect;
using ContentGen::Sketch;
using ContentGen::Solid;
using Engine::Color;

// The app's accent and the picture's fixed colours.
constexpr Color Teal = ContentGen::Palette::Accent;
constexpr Color PhoneBody{0.06f, 0.07f, 0.09f};
constexpr Color Skin{0.90f, 0.71f, 0.58f};
constexpr Color SkinShade{0.80f, 0.60f, 0.48f};

// The phone in the picture, and its screen inside the body.
constexpr glm::vec2 BodyMin{170, 40}, BodyMax{630, 960};
constexpr float Bezel = 16;
constexpr glm::vec2 ScreenMin = BodyMin + glm::vec2(Bezel), ScreenMax = BodyMax - glm::vec2(Bezel);
constexpr int ScreenWidth = int(ScreenMax.x - ScreenMin.x), ScreenHeight = int(ScreenMax.y - ScreenMin.y);

void Frame(Sketch& sketch, glm::vec2 min, glm::vec2 max, float thickness, const Paint& paint) {
    sketch.FillRect(min, {max.x, min.y + thickness}, paint);
    sketch.FillRect({min.x, max.y - thickness}, max, paint);
    sketch.FillRect({min.x, min.y + thickness}, {min.x + thickness, max.y - thickness}, paint);
    sketch.FillRect({max.x - thickness, min.y + thickness}, {max.x, max.y - thickness}, paint);
}

// A chevron pointing left (direction -1) or right (+1), its tip at `tip`.
void Chevron(Sketch& sketch, glm::vec2 tip, float direction, const Paint& paint) {
    const float d = direction;
    const glm::vec2 corners[] = {tip,
                                 tip + glm::vec2(-d * 44, -44),
                                 tip + glm::vec2(-d * 64, -44),
                                 tip + glm::vec2(-d * 20, 0),
                                 tip + glm::vec2(-d * 64, 44),
                                 tip + glm::vec2(-d * 44, 44)};
    sketch.FillPolygon(corners, paint);
}

// A living room seen through the phone's camera, at the screen's size (pixels, y down).
void Room(Sketch& sketch) {
    const float w = float(sketch.Width()), h = float(sketch.Height());
    const float floorTop = h * 0.68f;
    sketch.FillRect({0, 0}, {w, floorTop}, Gradient({0.80f, 0.82f, 0.84f}, {0.91f, 0.90f, 0.87f}, 0, floorTop));
    sketch.FillRect({0, floorTop}, {w, h}, Gradient({0.60f, 0.45f, 0.32f}, {0.42f, 0.30f, 0.21f}, floorTop, h));
    for (float y = floorTop + 34; y < h; y += 30 + (y - floorTop) * 0.35f) {
        sketch.FillRect({0, y}, {w, y + 3}, Solid({0.36f, 0.26f, 0.18f, 0.55f}));
    }
    sketch.FillRect({0, floorTop - 14}, {w, floorTop}, Solid({0.96f, 0.96f, 0.94f}));

    // A window on the left with a blue sky.
    const glm::vec2 windowMin{w * 0.07f, h * 0.10f}, windowMax{w * 0.36f, h * 0.38f};
    sketch.FillRect(windowMin, windowMax, Solid({0.97f, 0.97f, 0.96f}));
    const glm::vec2 glassMin = windowMin + glm::vec2(10), glassMax = windowMax - glm::vec2(10);
    sketch.FillRect(glassMin, glassMax, Gradient({0.45f, 0.68f, 0.90f}, {0.78f, 0.88f, 0.96f}, glassMin.y, glassMax.y));
    const float midX = (windowMin.x + windowMax.x) / 2, midY = (windowMin.y + windowMax.y) / 2;
    sketch.FillRect({midX - 5, windowMin.y}, {midX + 5, windowMax.y}, Solid({0.97f, 0.97f, 0.96f}));
    sketch.FillRect({windowMin.x, midY - 5}, {windowMax.x, midY + 5}, Solid({0.97f, 0.97f, 0.96f}));

    // A plant in a pot on the left, in front of the window.
    const float potX = w * 0.13f, potTop = floorTop - 90;
    const glm::vec2 pot[] = {
        {potX - 44, potTop}, {potX + 44, potTop}, {potX + 32, floorTop + 6}, {potX - 32, floorTop + 6}};
    sketch.FillPolygon(pot, Solid({0.85f, 0.52f, 0.36f}));
    const glm::vec2 leaves[] = {{-30, -60}, {0, -100}, {30, -66}, {-16, -126}, {18, -134}, {0, -50}};
    for (const glm::vec2 leaf : leaves) {
        sketch.FillEllipse({potX + leaf.x, potTop + leaf.y}, {18, 40}, Solid({0.20f, 0.52f, 0.34f}));
    }

    // A low sideboard against the wall.
    const glm::vec2 boardMin{w * 0.28f, floorTop - 96}, boardMax{w * 0.92f, floorTop - 16};
    sketch.FillRect(boardMin, boardMax, Gradient({0.46f, 0.32f, 0.22f}, {0.36f, 0.24f, 0.16f}, boardMin.y, boardMax.y));
    const float boardMid = (boardMin.x + boardMax.x) / 2;
    sketch.FillRect({boardMid - 2, boardMin.y + 10}, {boardMid + 2, boardMax.y - 10}, Solid({0.25f, 0.17f, 0.11f}));
    sketch.FillRect({boardMin.x + 14, boardMax.y}, {boardMin.x + 24, floorTop + 4}, Solid({0.20f, 0.14f, 0.10f}));
    sketch.FillRect({boardMax.x - 24, boardMax.y}, {boardMax.x - 14, floorTop + 4}, Solid({0.20f, 0.14f, 0.10f}));
}

// The phone with `screen` on its display, and the hand holding it from below.
void Phone(Sketch& sketch, const Engine::Picture& screen) {
    sketch.FillEllipse({400, 975}, {250, 22}, Solid({0, 0, 0, 0.25f}));
    sketch.FillPolygon(RoundedRect(BodyMin, BodyMax, 64), Solid(PhoneBody));
    const glm::vec2 scale = glm::vec2(screen.Width(), screen.Height()) / (ScreenMax - ScreenMin);
    sketch.FillPolygon(RoundedRect(ScreenMin, ScreenMax, 50),
                       [&](glm::vec2 p) { return ContentGen::Sample(screen, (p - ScreenMin) * scale); });
    sketch.FillPolygon(RoundedRect({350, ScreenMin.y + 12}, {450, ScreenMin.y + 40}, 14), Solid(PhoneBody));

    // Fingers around the left and right edges and the palm under the phone.
    for (const float y : {640.0f, 720.0f, 800.0f}) {
        sketch.FillPolygon(RoundedRect({BodyMax.x - 26, y}, {BodyMax.x + 30, y + 62}, 28), Solid(Skin));
    }
    sketch.FillPolygon(RoundedRect({BodyMin.x - 34, 700}, {BodyMin.x + 30, 900}, 32), Solid(Skin));
    sketch.FillPolygon(RoundedRect({BodyMin.x - 30, 880}, {BodyMax.x + 30, 1100}, 90),
                       Gradient(Skin, SkinShade, 880, 1000));
}

// A finger coming from the lower right, its tip at `tip`.
void Finger(Sketch& sketch, glm::vec2 tip) {
    const glm::vec2 along = glm::normalize(glm::vec2(0.55f, 1.0f));
    const glm::vec2 across{along.y, -along.x};
    const float half = 28;
    const glm::vec2 corners[] = {tip + across * half, tip + across * half + along * 700.0f,
                                 tip - across * half + along * 700.0f, tip - across * half};
    sketch.FillPolygon(corners, Gradient(Skin, SkinShade, tip.y, tip.y + 500));
    sketch.FillEllipse(tip, {half, half}, Solid(Skin));
    sketch.FillEllipse(tip + along * 22.0f, {half * 0.62f, half * 0.75f}, Solid({0.96f, 0.84f, 0.78f}));
}

// Where the television stands on the sideboard in the phone's screen, and the point tapped on it.
struct Placement {
    glm::vec2 min;
    glm::vec2 size;
    glm::vec2 tap;
};

Placement TelevisionOnSideboard(const Engine::Picture& television) {
    const float w = float(ScreenWidth), h = float(ScreenHeight);
    const float boardTop = h * 0.68f - 96;
    const glm::vec2 size{w * 0.62f, w * 0.62f * float(television.Height()) / float(television.Width())};
    const glm::vec2 min{w * 0.60f - size.x / 2, boardTop - size.y + 8};
    return {min, size, min + size * glm::vec2(0.66f, 0.5f)};
}

Engine::Picture ScreenOf(const std::function<void(Sketch&)>& draw) {
    Sketch screen(ScreenWidth, ScreenHeight, 2);
    Room(screen);
    draw(screen);
    return screen.ToPicture();
}

// The wall is being found: feature points scattered over it and its outline in the accent.
void WallFound(Sketch& screen) {
    const float w = float(screen.Width()), h = float(screen.Height());
    const glm::vec2 min{w * 0.42f, h * 0.07f}, max{w * 0.94f, h * 0.52f};
    screen.FillRect(min, max, Solid({Teal.r, Teal.g, Teal.b, 0.16f}));
    Frame(screen, min, max, 6, Solid(Teal));
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 5; ++column) {
            // A fixed jitter, so the points look found rather than ruled.
            const float jx = std::sin(float(row * 7 + column) * 12.9898f) * 9;
            const float jy = std::cos(float(row * 5 + column) * 78.233f) * 9;
            const glm::vec2 p{min.x + (float(column) + 0.5f) * (max.x - min.x) / 5 + jx,
                              min.y + (float(row) + 0.5f) * (max.y - min.y) / 9 + jy};
            screen.FillEllipse(p, {5, 5}, Solid({1, 1, 1, 0.95f}));
            screen.FillEllipse(p, {3.2f, 3.2f}, Solid(Teal));
        }
    }
}

// The television on the sideboard, with rings where the finger placed it.
void TelevisionPlaced(Sketch& screen, const Engine::Picture& television, const Placement& placement) {
    screen.DrawPicture(television, placement.min, placement.min + placement.size);
    for (const float r : {52.0f, 84.0f}) {
        screen.FillPolygon(Ring(placement.tap, {r, r}, 6), Solid({Teal.r, Teal.g, Teal.b, r < 60 ? 0.95f : 0.55f}));
    }
}

}  // namespace

Engine::Picture OnboardArt::FindWall() {
    Sketch sketch(Width, Height);
    Phone(sketch, ScreenOf(WallFound));
    // Move the phone slowly from side to side.
    Chevron(sketch, {48, 420}, -1, Solid(Teal));
    Chevron(sketch, {Width - 48.0f, 420}, 1, Solid(Teal));
    return sketch.ToPicture();
}

Engine::Picture OnboardArt::PlaceTv(const Engine::Picture& television) {
    const Placement placement = TelevisionOnSideboard(television);
    Sketch sketch(Width, Height);
    Phone(sketch, ScreenOf([&](Sketch& screen) { TelevisionPlaced(screen, television, placement); }));
    Finger(sketch, ScreenMin + placement.tap);
    return sketch.ToPicture();
}

}  // namespace OnboardGen
