#pragma once

#include "engine/content/Picture.h"
#include "engine/core/Color.h"

#include <glm/vec2.hpp>

#include <functional>
#include <span>
#include <vector>

namespace ContentGen {

// The colour of a fill at a point (picture pixels, y down); a plain colour converts to one.
using Paint = std::function<Engine::Color(glm::vec2 point)>;

inline Paint Solid(Engine::Color color) {
    return [color](glm::vec2) { return color; };
}

// Linear interpolation of two colours, alpha included; t is held to 0..1.
Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t);

// A colour that runs from `top` at y0 to `bottom` at y1.
inline Paint Gradient(Engine::Color top, Engine::Color bottom, float y0, float y1) {
    return [=](glm::vec2 p) { return Mix(top, bottom, (p.y - y0) / (y1 - y0)); };
}

// A picture drawn with hard edges at `supersample` times its size and averaged down when it is
// taken, which smooths every edge without an anti-aliased rasterizer. Coordinates are picture
// pixels, x right and y down; fills blend source-over.
class Sketch {
public:
    Sketch(int width, int height, int supersample = 3);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void FillPolygon(std::span<const glm::vec2> corners, const Paint& paint);
    void FillRect(glm::vec2 min, glm::vec2 max, const Paint& paint);
    void FillEllipse(glm::vec2 centre, glm::vec2 radii, const Paint& paint);
    void FillAll(const Paint& paint) { FillRect({0, 0}, {float(width_), float(height_)}, paint); }
    // `picture` scaled (bilinear) into the rectangle.
    void DrawPicture(const Engine::Picture& picture, glm::vec2 min, glm::vec2 max);

    // Straight (not premultiplied) RGBA.
    Engine::Picture ToPicture() const;

private:
    void Blend(int x, int y, const Engine::Color& color);

    int width_;
    int height_;
    int scale_;
    // Premultiplied RGBA at the supersampled size, row 0 at the top.
    std::vector<glm::vec4> samples_;
};

// A picture's colour at a point of it (bilinear, clamped at the edges), in picture pixels.
Engine::Color Sample(const Engine::Picture& picture, glm::vec2 point);

}  // namespace ContentGen
