#pragma once

#include "engine/content/Rgba8.h"
#include "engine/core/Asset.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// An RGBA8 picture: sprites, textures, render targets and the screen's colour all live in one.
// Memory layout: rows of Width() pixels, row 0 is the TOP row of the picture, each pixel four bytes
// R, G, B, A. The y of GetPixel/SetPixel/Row counts rows from the top; code that speaks y-up screen
// coordinates converts before it gets here.
class Picture : public Asset {
public:
    Picture() = default;
    // A width x height picture filled with `fill`; negative sizes are an ArgumentError.
    Picture(int width, int height, Rgba8 fill = {});
    // Takes width * height * 4 bytes in the layout above; a size mismatch is an ArgumentError.
    Picture(int width, int height, std::span<const std::uint8_t> rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Checked access; a coordinate outside the picture is an ArgumentError naming it.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 pixel);

    void Fill(Rgba8 pixel);

    // Unchecked row access for the renderer's loops: Width() * 4 bytes starting at row y.
    std::uint8_t* Row(int y) { return Bytes().data() + RowOffset(y); }
    const std::uint8_t* Row(int y) const { return Bytes().data() + RowOffset(y); }

    // Row y as one 32-bit word per pixel, bytes in the order above.
    std::uint32_t* RowWords(int y) { return pixels_.data() + RowOffset(y) / 4; }
    const std::uint32_t* RowWords(int y) const { return pixels_.data() + RowOffset(y) / 4; }

    std::span<std::uint8_t> Bytes();
    std::span<const std::uint8_t> Bytes() const;

    // Same size and pixels; the asset path is not compared.
    bool operator==(const Picture& other) const;

private:
    std::size_t RowOffset(int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4; }
    void CheckInside(int x, int y, const char* operation) const;

    int width_ = 0;
    int height_ = 0;
    // One word per pixel so that fills run a word at a time; read as bytes through Bytes().
    std::vector<std::uint32_t> pixels_;
};

}  // namespace Engine
