#pragma once

#include "engine/content/Rgba8.h"
#include "engine/core/Asset.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Where a picture's pixels come from when they are not kept in memory, such as a PNG file's bytes.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // Writes the pixels, Width() * Height() * 4 bytes in Picture's layout; a ContentError naming the
    // source when they cannot be had.
    virtual void Decode(std::span<std::uint8_t> rgba) const = 0;
};

// An RGBA8 picture: sprites, textures, render targets and the screen's colour all live in one.
// Memory layout: rows of Width() pixels, row 0 is the TOP row of the picture, each pixel four bytes
// R, G, B, A. The y of GetPixel/SetPixel/Row counts rows from the top; code that speaks y-up screen
// coordinates converts before it gets here.
//
// A picture made from a source (a content file) decodes its pixels when they are first read, and
// lets them go again on ReleasePixels until they are read once more: its size is known all along.
// Such a picture can be read from several threads at once; the first read decodes, under a lock.
// Should the source fail then, the error is logged once and the picture reads as transparent.
// Writing to it (any non-const access to its pixels) makes it a picture of its own, kept in memory.
class Picture : public Asset {
public:
    Picture() = default;
    // A width x height picture filled with `fill`; negative sizes are an ArgumentError.
    Picture(int width, int height, Rgba8 fill = {});
    // Takes width * height * 4 bytes in the layout above; a size mismatch is an ArgumentError.
    Picture(int width, int height, std::span<const std::uint8_t> rgba);
    // A width x height picture whose pixels `source` gives when they are read.
    Picture(int width, int height, std::shared_ptr<const PictureSource> source);

    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    ~Picture() override = default;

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
    std::uint32_t* RowWords(int y) { return Words() + RowOffset(y) / 4; }
    const std::uint32_t* RowWords(int y) const { return Words() + RowOffset(y) / 4; }

    std::span<std::uint8_t> Bytes();
    std::span<const std::uint8_t> Bytes() const;

    // Same size and pixels; the asset path is not compared.
    bool operator==(const Picture& other) const;

    // For a picture made from a source: whether its pixels are in memory now.
    bool Decoded() const { return !source_ || decoded_.load(std::memory_order_acquire); }
    // Whether the pixels were read since the last call. Main thread, while no other thread reads.
    bool TakeRead() { return read_.exchange(false, std::memory_order_relaxed); }
    // Frees a sourced picture's pixels until they are read again; nothing for any other picture.
    // Main thread, while no other thread reads.
    void ReleasePixels();

    // Tells these pixels from any others: it moves whenever they may have changed (at any write
    // access, counted from the call that hands out the pointer, and at any assignment), and two
    // pictures share one only when one is a copy of the other; decoding and releasing the pixels
    // of a sourced picture leave it. A drawing backend that keeps a copy of a picture (a texture)
    // uploads it again only when this moves.
    std::uint64_t Revision() const;

private:
    std::size_t RowOffset(int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4; }
    void CheckInside(int x, int y, const char* operation) const;

    const std::uint32_t* Words() const {
        if (source_) {
            if (!decoded_.load(std::memory_order_acquire)) DecodeFromSource();
            read_.store(true, std::memory_order_relaxed);
        }
        return pixels_.data();
    }
    std::uint32_t* Words() {
        if (source_) KeepOwnPixels();
        revision_.store(0, std::memory_order_relaxed);
        return pixels_.data();
    }
    void DecodeFromSource() const;
    void KeepOwnPixels();

    int width_ = 0;
    int height_ = 0;
    // One word per pixel so that fills run a word at a time; read as bytes through Bytes().
    // Empty while a sourced picture is not decoded.
    mutable std::vector<std::uint32_t> pixels_;
    std::shared_ptr<const PictureSource> source_;
    mutable std::atomic<bool> decoded_{false};
    mutable std::atomic<bool> read_{false};
    mutable bool sourceFailed_ = false;               // a failure is logged once; the transparent picture then stays
    mutable std::atomic<std::uint64_t> revision_{0};  // none yet: the next Revision() draws a new one
};

}  // namespace Engine
