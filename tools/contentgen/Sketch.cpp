/*
 * Turns filled shapes into a picture by testing a fine grid of samples and averaging them down.
 * Rectangles, ellipses and scaled pictures all become polygons for FillPolygon, which asks the
 * paint for a colour at each covered sample and passes it to Blend. Fills land on top of what is
 * already there, so the order of calls decides what shows. ToPicture only reads the samples, so
 * drawing may go on after it.
 */
#include "tools/contentgen/Sketch.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ContentGen {

Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
    const glm::vec4 mixed = glm::mix(a.ToVec4(), b.ToVec4(), std::clamp(t, 0.0f, 1.0f));
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

// Pixel centres lie at half coordinates, hence the shift by 0.5: a point at x 1.25 becomes 0.75, a
// quarter of pixel 0 and three quarters of pixel 1. The picture needs at least one pixel, or the
// clamp's bounds cross.
Engine::Color Sample(const Engine::Picture& picture, glm::vec2 point) {
    const float x = std::clamp(point.x - 0.5f, 0.0f, float(picture.Width() - 1));
    const float y = std::clamp(point.y - 0.5f, 0.0f, float(picture.Height() - 1));
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, picture.Width() - 1), y1 = std::min(y0 + 1, picture.Height() - 1);
    const float fx = x - float(x0), fy = y - float(y0);
    const Engine::Color top = Mix(picture.GetPixel(x0, y0).ToColor(), picture.GetPixel(x1, y0).ToColor(), fx);
    const Engine::Color bottom = Mix(picture.GetPixel(x0, y1).ToColor(), picture.GetPixel(x1, y1).ToColor(), fx);
    return Mix(top, bottom, fy);
}

Sketch::Sketch(int width, int height, int supersample)
    : width_(width),
      height_(height),
      scale_(supersample),
      samples_(std::size_t(width) * std::size_t(height) * std::size_t(supersample * supersample), glm::vec4(0)) {}

void Sketch::Blend(int x, int y, const Engine::Color& color) {
    // x and y count samples, not pixels, and are not checked here; FillPolygon clips them to the
    // grid first.
    glm::vec4& sample = samples_[std::size_t(y) * std::size_t(width_ * scale_) + std::size_t(x)];
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    sample = glm::vec4(color.r * a, color.g * a, color.b * a, a) + sample * (1.0f - a);
}

void Sketch::FillPolygon(std::span<const glm::vec2> corners, const Paint& paint) {
    if (corners.size() < 3) return;
    const float s = float(scale_);
    const int rows = height_ * scale_, columns = width_ * scale_;
    std::vector<float> crossings;
    for (int row = 0; row < rows; ++row) {
        // Sample centres in picture pixels.
        const float y = (float(row) + 0.5f) / s;
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            // The half-open test counts a corner lying exactly on the row once where the outline
            // passes through it, so crossings stay even in number. It also skips level edges,
            // which would divide by zero below.
            if ((a.y <= y) == (b.y <= y)) continue;
            crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        // Even-odd: inside between each pair of crossings.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Takes samples whose centres lie from one crossing up to but excluding the next. At
            // scale 3, crossings at 1 and 2 give columns 3 to 5, so shapes sharing that edge never
            // both blend a sample.
            const int first = std::max(0, int(std::ceil(crossings[i] * s - 0.5f)));
            const int last = std::min(columns - 1, int(std::ceil(crossings[i + 1] * s - 0.5f)) - 1);
            for (int column = first; column <= last; ++column) {
                Blend(column, row, paint({(float(column) + 0.5f) / s, y}));
            }
        }
    }
}

void Sketch::FillRect(glm::vec2 min, glm::vec2 max, const Paint& paint) {
    const glm::vec2 corners[] = {min, {max.x, min.y}, max, {min.x, max.y}};
    FillPolygon(corners, paint);
}

void Sketch::FillEllipse(glm::vec2 centre, glm::vec2 radii, const Paint& paint) {
    constexpr int Steps = 96;
    std::vector<glm::vec2> corners;
    for (int i = 0; i < Steps; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * float(i) / Steps;
        corners.push_back(centre + radii * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    FillPolygon(corners, paint);
}

void Sketch::DrawPicture(const Engine::Picture& picture, glm::vec2 min, glm::vec2 max) {
    const glm::vec2 scale = glm::vec2(picture.Width(), picture.Height()) / (max - min);
    FillRect(min, max, [&](glm::vec2 p) { return Sample(picture, (p - min) * scale); });
}

Engine::Picture Sketch::ToPicture() const {
    Engine::Picture image(width_, height_);
    const float samples = float(scale_ * scale_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            glm::vec4 sum(0);
            for (int sy = 0; sy < scale_; ++sy) {
                for (int sx = 0; sx < scale_; ++sx) {
                    sum += samples_[std::size_t(y * scale_ + sy) * std::size_t(width_ * scale_) +
                                    std::size_t(x * scale_ + sx)];
                }
            }
            const glm::vec4 p = sum / samples;
            const float a = p.a;
            // Undoes the premultiplying, or soft edges would darken: 3 opaque white samples of 9
            // average to 1/3 throughout, giving white at alpha 1/3.
            const Engine::Color straight = a > 0 ? Engine::Color(p.r / a, p.g / a, p.b / a, a) : Engine::Color::Clear();
            image.SetPixel(x, y, Engine::Rgba8::FromColor(straight));
        }
    }
    return image;
}

}  // namespace ContentGen
