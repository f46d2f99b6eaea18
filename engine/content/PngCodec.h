#pragma once

#include "engine/content/Picture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class PngChannels { Rgba, Rgb };

// A picture's pixels as a PNG file of `channels` holds them, 3 or 4 bytes a pixel, top row first:
// what a writer on another thread keeps of a picture until it is written, an RGB copy a quarter
// smaller than the picture.
class PngRows {
public:
    PngRows(const Picture& image, PngChannels channels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PngChannels Channels() const { return channels_; }
    const std::uint8_t* Row(int y) const;

private:
    int width_;
    int height_;
    PngChannels channels_;
    std::vector<std::uint8_t> bytes_;
};

// Reads PNG pictures of any colour type into RGBA8 images and writes images as RGBA or RGB PNG.
// Every failure is a ContentError whose message names the file (or the caller's name for the bytes)
// and what is wrong with it.
class PngCodec {
public:
    // Pictures above this many pixels are refused before any memory is taken for them.
    static constexpr std::uint64_t MaxPixels = std::uint64_t{1} << 26;

    // Resource loading and tests call these; any thread, no shared state.
    static Picture ReadFile(const std::filesystem::path& path);
    // `sourceName` stands for the bytes in error messages (a file name, "render texture", ...).
    static Picture Decode(std::span<const std::uint8_t> bytes, std::string_view sourceName);
    // Reads only the header (a ContentError as above for a bad one) and keeps the bytes: the
    // picture decodes them when its pixels are first read, and again after it has released them.
    static Picture Open(std::vector<std::uint8_t> bytes, std::string sourceName);

    // Screen capture calls these. Rgb drops the alpha channel.
    static std::vector<std::uint8_t> Encode(const Picture& image, PngChannels channels = PngChannels::Rgba);
    static std::vector<std::uint8_t> Encode(const PngRows& rows);
    static void WriteFile(const Picture& image, const std::filesystem::path& path,
                          PngChannels channels = PngChannels::Rgba);
    // WriteFile in two steps, for a writer that encodes on another thread: the file made (or
    // emptied) at once, and the rows written into it later. `path` names the file in errors.
    static std::ofstream CreateFile(const std::filesystem::path& path);
    static void WriteFile(const PngRows& rows, std::ofstream& file, const std::filesystem::path& path);

private:
    static void Fill(std::ofstream& file, const std::filesystem::path& path, const std::vector<std::uint8_t>& encoded);
};

}  // namespace Engine
