#include "tools/argen/ArArt.h"

#include "tools/contentgen/Palette.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/Sketch.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace ArGen {
namespace {

using ContentGen::Hollow;
using ContentGen::Paint;
using ContentGen::Ring;
using ContentGen::RoundedRect;
using ContentGen::Sketch;
using ContentGen::Solid;
using Engine::Color;

constexpr Color Teal = ContentGen::Palette::Accent;
constexpr Color Panel = ContentGen::Palette::TranslucentPanel;
constexpr Color White = Color::White();
constexpr float Pi = std::numbers::pi_v<float>;

// Icons are drawn on a 96-unit square.
constexpr int IconSize = 96;

std::vector<glm::vec2> Rotated(std::span<const glm::vec2> corners, glm::vec2 centre, float degrees) {
    const float a = degrees * Pi / 180, c = std::cos(a), s = std::sin(a);
    std::vector<glm::vec2> turned;
    for (const glm::vec2 p : corners) {
        const glm::vec2 d = p - centre;
        turned.push_back(centre + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y));
    }
    return turned;
}

// A line `width` wide with round ends, from a to b.
void Stroke(Sketch& sketch, glm::vec2 a, glm::vec2 b, float width, const Paint& paint) {
    const glm::vec2 along = glm::normalize(b - a), across = glm::vec2(-along.y, along.x) * (width / 2);
    const glm::vec2 corners[] = {a + across, b + across, b - across, a - across};
    sketch.FillPolygon(corners, paint);
    sketch.FillEllipse(a, glm::vec2(width / 2), paint);
    sketch.FillEllipse(b, glm::vec2(width / 2), paint);
}

// A chevron with its tip at `tip`, pointing up (direction -1, y down) or down (+1).
void Chevron(Sketch& sketch, glm::vec2 tip, float direction, float half, float width, const Paint& paint) {
    Stroke(sketch, tip + glm::vec2(-half, -direction * half), tip, width, paint);
    Stroke(sketch, tip, tip + glm::vec2(half, -direction * half), width, paint);
}

Engine::Picture Rounded(int width, int height, float radius, Color color) {
    Sketch sketch(width, height);
    sketch.FillPolygon(RoundedRect({0, 0}, {float(width), float(height)}, radius), Solid(color));
    return sketch.ToPicture();
}

// A rounded rectangle's border `thickness` wide.
Engine::Picture Outlined(int width, int height, float radius, float thickness) {
    Sketch sketch(width, height);
    sketch.FillPolygon(
        Hollow(RoundedRect({0, 0}, {float(width), float(height)}, radius),
               RoundedRect(glm::vec2(thickness), {width - thickness, height - thickness}, radius - thickness)),
        Solid(White));
    return sketch.ToPicture();
}

Engine::Picture Disc(int size) {
    Sketch sketch(size, size);
    sketch.FillEllipse(glm::vec2(size / 2.0f), glm::vec2(size / 2.0f), Solid(White));
    return sketch.ToPicture();
}

Engine::Picture Outline(int size, float thickness) {
    Sketch sketch(size, size);
    sketch.FillPolygon(Ring(glm::vec2(size / 2.0f), glm::vec2(size / 2.0f), thickness), Solid(White));
    return sketch.ToPicture();
}

// The camera button: a white ring around a white disc, on a dim disc so it reads on any room.
Engine::Picture Shutter(int size) {
    Sketch sketch(size, size);
    const glm::vec2 centre(size / 2.0f);
    const float r = size / 2.0f;
    sketch.FillEllipse(centre, glm::vec2(r), Solid(Panel));
    sketch.FillPolygon(Ring(centre, glm::vec2(r), r * 0.1f), Solid(White));
    sketch.FillEllipse(centre, glm::vec2(r * 0.74f), Solid(White));
    return sketch.ToPicture();
}

Engine::Picture MenuIcon() {
    Sketch sketch(IconSize, IconSize);
    for (const float y : {26.0f, 48.0f, 70.0f}) Stroke(sketch, {20, y}, {76, y}, 9, Solid(White));
    return sketch.ToPicture();
}

Engine::Picture CloseIcon() {
    Sketch sketch(IconSize, IconSize);
    Stroke(sketch, {26, 26}, {70, 70}, 9, Solid(White));
    Stroke(sketch, {70, 26}, {26, 70}, 9, Solid(White));
    return sketch.ToPicture();
}

// A circular arrow: three quarters of a ring with a head at its end.
Engine::Picture ResetIcon() {
    Sketch sketch(IconSize, IconSize);
    const glm::vec2 centre{48, 50};
    constexpr float Radius = 28, Width = 9;
    std::vector<glm::vec2> arc;
    constexpr int Steps = 48;
    const float start = -0.35f * Pi, end = 1.2f * Pi;
    for (int i = 0; i <= Steps; ++i) {
        const float a = start + (end - start) * float(i) / Steps;
        arc.push_back(centre + (Radius + Width / 2) * glm::vec2(std::cos(a), std::sin(a)));
    }
    for (int i = Steps; i >= 0; --i) {
        const float a = start + (end - start) * float(i) / Steps;
        arc.push_back(centre + (Radius - Width / 2) * glm::vec2(std::cos(a), std::sin(a)));
    }
    sketch.FillPolygon(arc, Solid(White));
    // The head at the start of the arc, pointing along it (clockwise on the screen, y down).
    const glm::vec2 tip = centre + Radius * glm::vec2(std::cos(start), std::sin(start));
    const glm::vec2 head[] = {tip + glm::vec2(-2, -18), tip + glm::vec2(20, 2), tip + glm::vec2(-6, 16)};
    sketch.FillPolygon(head, Solid(White));
    return sketch.ToPicture();
}

// Four arrows from the centre: the set moves with the phone.
Engine::Picture ManualIcon() {
    Sketch sketch(IconSize, IconSize);
    const glm::vec2 centre{48, 48};
    for (int i = 0; i < 4; ++i) {
        const float angle = float(i) * 90;
        const glm::vec2 shaft[] = {{44, 48}, {44, 20}, {52, 20}, {52, 48}};
        const glm::vec2 head[] = {{34, 24}, {48, 8}, {62, 24}};
        sketch.FillPolygon(Rotated(shaft, centre, angle), Solid(White));
        sketch.FillPolygon(Rotated(head, centre, angle), Solid(White));
    }
    sketch.FillEllipse(centre, {10, 10}, Solid(White));
    return sketch.ToPicture();
}

// A television's outline, on a stand or on a wall.
void Television(Sketch& sketch, glm::vec2 min, glm::vec2 max) {
    const auto box = [](glm::vec2 a, glm::vec2 b) { return std::vector<glm::vec2>{a, {b.x, a.y}, b, {a.x, b.y}}; };
    sketch.FillPolygon(Hollow(box(min, max), box(min + glm::vec2(6), max - glm::vec2(6))), Solid(White));
}

Engine::Picture StandIcon() {
    Sketch sketch(IconSize, IconSize);
    Television(sketch, {12, 18}, {84, 62});
    sketch.FillRect({44, 62}, {52, 74}, Solid(White));
    sketch.FillPolygon(RoundedRect({26, 74}, {70, 82}, 4), Solid(White));
    return sketch.ToPicture();
}

Engine::Picture WallIcon() {
    Sketch sketch(IconSize, IconSize);
    Television(sketch, {18, 22}, {78, 60});
    // The wall: a line along the floor and hatching beside the set.
    sketch.FillRect({6, 80}, {90, 86}, Solid(White));
    for (const float x : {8.0f, 84.0f}) sketch.FillRect({x, 14}, {x + 4, 76}, Solid({1, 1, 1, 0.55f}));
    return sketch.ToPicture();
}

Engine::Picture ArrowIcon(float direction) {
    Sketch sketch(IconSize / 2, IconSize / 2);
    Chevron(sketch, {24, 24 + direction * 8}, direction, 12, 6, Solid(White));
    return sketch.ToPicture();
}

// A finger's tap: rings spreading from a point.
Engine::Picture TapIcon() {
    Sketch sketch(IconSize, IconSize);
    const glm::vec2 centre{48, 48};
    sketch.FillEllipse(centre, {12, 12}, Solid(White));
    sketch.FillPolygon(Ring(centre, {28, 28}, 5), Solid({1, 1, 1, 0.8f}));
    sketch.FillPolygon(Ring(centre, {44, 44}, 4), Solid({1, 1, 1, 0.45f}));
    return sketch.ToPicture();
}

// One frame of the scan animation: a floor found as a grid of dots seen at a slant, with a phone
// above it, tilted and swept from left (t = 0) to right (t = 1).
Engine::Picture ScanFrame(float t) {
    constexpr int Size = 360;
    Sketch sketch(Size, Size);
    const glm::vec2 centre{180, 262};
    for (int row = -3; row <= 3; ++row) {
        for (int column = -4; column <= 4; ++column) {
            // A rhombus of dots, the nearer rows wider apart.
            const float depth = float(row + 3) / 6;
            const glm::vec2 p = centre + glm::vec2(float(column) * (26 + 12 * depth), float(row) * 14);
            const float fade = 1 - std::abs(float(column)) / 5;
            sketch.FillEllipse(p, glm::vec2(3.5f + 2 * depth), Solid({Teal.r, Teal.g, Teal.b, 0.35f + 0.6f * fade}));
        }
    }
    const float x = 180 + 110 * (2 * t - 1), y = 130 - 26 * std::sin(t * Pi);
    const float tilt = -18 + 36 * t;
    const glm::vec2 body[] = {{x - 44, y - 80}, {x + 44, y - 80}, {x + 44, y + 80}, {x - 44, y + 80}};
    const glm::vec2 phoneCentre{x, y};
    sketch.FillPolygon(Rotated(RoundedRect(body[0], body[2], 16), phoneCentre, tilt), Solid(White));
    sketch.FillPolygon(
        Rotated(RoundedRect(body[0] + glm::vec2(7, 12), body[2] - glm::vec2(7, 12), 8), phoneCentre, tilt),
        Solid({0.10f, 0.16f, 0.25f}));
    // The phone's view of the floor: a teal spot below its camera.
    const glm::vec2 spot = centre + glm::vec2((x - 180) * 0.8f, 0);
    sketch.FillPolygon(Ring(spot, {46, 18}, 5), Solid(Teal));
    return sketch.ToPicture();
}

}  // namespace

std::vector<NamedPicture> ArArt::All() {
    std::vector<NamedPicture> pictures;
    const auto add = [&](std::string path, Engine::Picture picture) {
        pictures.push_back({"AR/" + std::move(path), std::move(picture)});
    };
    add("Disc", Disc(240));
    add("Outline", Outline(240, 12));
    add("Shutter", Shutter(240));
    // Rounded panels at the sizes the views show them, so that no corner is stretched.
    struct PanelSize {
        int width, height;
        float radius;
    };
    for (const PanelSize size :
         {PanelSize{168, 120, 60}, PanelSize{216, 120, 60}, PanelSize{240, 120, 60}, PanelSize{480, 120, 60},
          PanelSize{600, 120, 60}, PanelSize{672, 96, 48}, PanelSize{696, 120, 60}, PanelSize{720, 96, 48},
          PanelSize{264, 168, 32}, PanelSize{840, 168, 48}, PanelSize{936, 600, 48}}) {
        add("Rounded" + std::to_string(size.width) + "x" + std::to_string(size.height),
            Rounded(size.width, size.height, size.radius, White));
    }
    add("CardOutline", Outlined(264, 168, 32, 8));
    add("SizeSelected", Rounded(168, 120, 60, Teal));
    add("SizeUnselected", Rounded(168, 120, 60, Panel));
    add("ArrowOpen", ArrowIcon(-1));
    add("ArrowClose", ArrowIcon(1));
    add("Menu", MenuIcon());
    add("Close", CloseIcon());
    add("Reset", ResetIcon());
    add("Manual", ManualIcon());
    add("Stand", StandIcon());
    add("Wall", WallIcon());
    add("Tap", TapIcon());
    for (int i = 0; i < ScanFrames; ++i) add("Scan/Frame" + std::to_string(i), ScanFrame(float(i) / (ScanFrames - 1)));
    return pictures;
}

}  // namespace ArGen
