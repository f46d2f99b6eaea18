// Draws the gallery's sprites: content is generated here rather than hand-painted, so that
// anyone can make them again with `spritegen CONTENT_DIR`.
#include "engine/content/Picture.h"
#include "engine/content/PngCodec.h"

#include <cmath>
#include <filesystem>
#include <iostream>

namespace {

using Engine::Picture;
using Engine::Rgba8;

// A sunset over a horizon: a picture whose stretching and aspect are easy to judge by eye.
Picture Landscape(int width, int height) {
    Picture image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float v = static_cast<float>(y) / static_cast<float>(height - 1);
            float dx = static_cast<float>(x) - width * 0.5f;
            float dy = static_cast<float>(y) - height * 0.55f;
            bool sun = dx * dx + dy * dy < (height * 0.18f) * (height * 0.18f);
            bool ground = v > 0.62f;
            Rgba8 pixel;
            if (sun && !ground) {
                pixel = {255, 214, 102, 255};
            } else if (ground) {
                pixel = {static_cast<std::uint8_t>(40 + 30 * v), static_cast<std::uint8_t>(90 + 40 * v), 70, 255};
            } else {
                pixel = {static_cast<std::uint8_t>(240 - 120 * v), static_cast<std::uint8_t>(120 + 60 * v),
                         static_cast<std::uint8_t>(90 + 140 * v), 255};
            }
            image.SetPixel(x, y, pixel);
        }
    }
    return image;
}

// A checkerboard with a transparent ring: shows scaling, tint and alpha blending at once.
Picture Badge(int size) {
    Picture image(size, size);
    const float centre = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = std::hypot(x - centre, y - centre) / centre;
            bool dark = ((x / (size / 8)) + (y / (size / 8))) % 2 == 0;
            std::uint8_t alpha = r < 0.78f ? 255 : r < 0.9f ? 0 : r <= 1.0f ? 255 : 0;
            Rgba8 pixel = dark ? Rgba8{30, 60, 110, alpha} : Rgba8{230, 236, 245, alpha};
            image.SetPixel(x, y, pixel);
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: spritegen CONTENT_DIR\n";
        return 2;
    }
    const std::filesystem::path sprites = std::filesystem::path(argv[1]) / "sprites" / "Gallery";
    std::filesystem::create_directories(sprites);
    Engine::PngCodec::WriteFile(Landscape(320, 180), sprites / "landscape.png");
    Engine::PngCodec::WriteFile(Badge(128), sprites / "badge.png");
    std::cout << "wrote " << (sprites / "landscape.png").string() << " and " << (sprites / "badge.png").string()
              << "\n";
    return 0;
}
