#include "engine/content/PngCodec.h"

#include "engine/content/ContentError.h"

#include <fmt/format.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>

namespace Engine {
namespace {

// Owns libpng's simplified-API state so that every exit path frees it.
class PngImage {
public:
    // libpng expects a zeroed struct with the version set before any other call on it.
    PngImage() {
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    // Matters when Decode leaves between begin and finish, as for a picture over the pixel limit;
    // with no state allocated it does nothing.
    ~PngImage() { png_image_free(&image_); }
    // The struct holds a pointer to libpng's own state, which a copy would free a second time.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* operator->() { return &image_; }
    png_image* Get() { return &image_; }
    std::string Message() const { return image_.message[0] ? image_.message : "unknown libpng failure"; }

private:
    png_image image_;
};

// What libpng's write callbacks reach: the bytes so far and the message of a failure. libpng reports
// a failure by longjmp, which must not cross C++ frames with objects to destroy; the callbacks
// therefore only copy and set flags, and the encoding itself runs in a frame of plain values.
// Level 1 with every row "up"-filtered: measured on the app's screens, about 7 times faster than
// libpng's default (level 6, filters chosen row by row) for files about a quarter larger.
constexpr int CompressionLevel = 1;
constexpr int RowFilter = PNG_FILTER_UP;

struct EncodeState {
    std::vector<std::uint8_t> bytes;
    char message[160] = "";
};

void OnEncodeError(png_structp png, png_const_charp message) {
    auto* state = static_cast<EncodeState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

void OnEncodeWarning(png_structp, png_const_charp) {}

void OnEncodeWrite(png_structp png, png_bytep data, std::size_t length) {
    auto* state = static_cast<EncodeState*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        state->bytes.insert(state->bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    if (!stored) png_error(png, "out of memory for the encoded picture");
}

void OnEncodeFlush(png_structp) {}

// Compresses `height` rows of `width` pixels, `rowAt(y)` giving each (top first), into `png`'s
// output; false when libpng failed (its message is in the state). `dropAlpha`: the rows hold RGBA
// and an RGB file is written.
template <class RowAt>
bool CompressRows(png_structp png, png_infop info, int width, int height, PngChannels channels, bool dropAlpha,
                  const RowAt& rowAt) {
    if (setjmp(png_jmpbuf(png))) return false;
    const bool rgb = channels == PngChannels::Rgb;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, CompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, RowFilter);
    png_write_info(png, info);
    if (dropAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);  // strips each pixel's alpha byte
    for (int row = 0; row < height; ++row) png_write_row(png, rowAt(row));
    png_write_end(png, nullptr);
    return true;
}

template <class RowAt>
std::vector<std::uint8_t> EncodeRows(int width, int height, PngChannels channels, bool dropAlpha, const RowAt& rowAt) {
    if (width <= 0 || height <= 0) {
        throw ArgumentError(fmt::format("cannot encode an empty {}x{} image as PNG", width, height));
    }
    EncodeState state;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnEncodeError, OnEncodeWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info) png_set_write_fn(png, &state, OnEncodeWrite, OnEncodeFlush);
    const bool encoded = info && CompressRows(png, info, width, height, channels, dropAlpha, rowAt);
    png_destroy_write_struct(&png, &info);
    if (!encoded) {
        throw ContentError(fmt::format("cannot encode {}x{} image as PNG: {}", width, height,
                                       state.message[0] ? state.message : "libpng could not start"));
    }
    return std::move(state.bytes);
}

struct Size {
    int width;
    int height;
};

// Reads as far as the picture's size, which it checks against the bound.
Size ReadHeader(PngImage& png, std::span<const std::uint8_t> bytes, std::string_view sourceName) {
    constexpr std::size_t signatureSize = 8;
    if (bytes.size() < signatureSize || png_sig_cmp(bytes.data(), 0, signatureSize) != 0) {
        throw ContentError(fmt::format("'{}' is not a PNG file (bad signature, {} bytes)", sourceName, bytes.size()));
    }
    if (!png_image_begin_read_from_memory(png.Get(), bytes.data(), bytes.size())) {
        throw ContentError(fmt::format("PNG file '{}' is corrupt before its pixels: {}", sourceName, png.Message()));
    }
    const std::uint64_t pixels = std::uint64_t{png->width} * png->height;
    if (pixels > PngCodec::MaxPixels) {
        throw ContentError(fmt::format("PNG file '{}' is {}x{}, larger than the {} pixels allowed", sourceName,
                                       png->width, png->height, PngCodec::MaxPixels));
    }
    return {static_cast<int>(png->width), static_cast<int>(png->height)};
}

// The rest of a read ReadHeader began, into the picture's bytes.
void FinishRead(PngImage& png, std::span<std::uint8_t> rgba, std::string_view sourceName) {
    png->format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(png.Get(), nullptr, rgba.data(), 0, nullptr)) {
        throw ContentError(fmt::format("PNG file '{}' is corrupt: {}", sourceName, png.Message()));
    }
}

// A PNG file's bytes, decoded whenever the picture's pixels are wanted.
class PngSource final : public PictureSource {
public:
    PngSource(std::vector<std::uint8_t> bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}

    void Decode(std::span<std::uint8_t> rgba) const override {
        PngImage png;
        ReadHeader(png, bytes_, name_);
        FinishRead(png, rgba, name_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::string name_;
};

}  // namespace

Picture PngCodec::ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ContentError(fmt::format("cannot open PNG file '{}': {}", path.string(), std::strerror(errno)));
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) throw ContentError(fmt::format("cannot read PNG file '{}'", path.string()));
    return Decode(bytes, path.string());
}

Picture PngCodec::Decode(std::span<const std::uint8_t> bytes, std::string_view sourceName) {
    PngImage png;
    const Size size = ReadHeader(png, bytes, sourceName);
    Picture image(size.width, size.height);
    FinishRead(png, image.Bytes(), sourceName);
    return image;
}

Picture PngCodec::Open(std::vector<std::uint8_t> bytes, std::string sourceName) {
    PngImage png;
    const Size size = ReadHeader(png, bytes, sourceName);
    return Picture(size.width, size.height, std::make_shared<PngSource>(std::move(bytes), std::move(sourceName)));
}

std::vector<std::uint8_t> PngCodec::Encode(const Picture& image, PngChannels channels) {
    return EncodeRows(image.Width(), image.Height(), channels, channels == PngChannels::Rgb,
                      [&](int y) { return image.Row(y); });
}

std::vector<std::uint8_t> PngCodec::Encode(const PngRows& rows) {
    return EncodeRows(rows.Width(), rows.Height(), rows.Channels(), false, [&](int y) { return rows.Row(y); });
}

PngRows::PngRows(const Picture& image, PngChannels channels)
    : width_(image.Width()), height_(image.Height()), channels_(channels) {
    const std::span<const std::uint8_t> pixels = image.Bytes();
    if (channels == PngChannels::Rgba) {
        bytes_.assign(pixels.begin(), pixels.end());
        return;
    }
    bytes_.resize(pixels.size() / 4 * 3);
    const std::uint8_t* from = pixels.data();
    for (std::uint8_t* to = bytes_.data(); to != bytes_.data() + bytes_.size(); to += 3, from += 4) {
        std::memcpy(to, from, 3);
    }
}

const std::uint8_t* PngRows::Row(int y) const {
    const std::size_t pixelBytes = channels_ == PngChannels::Rgb ? 3 : 4;
    return bytes_.data() + std::size_t(y) * width_ * pixelBytes;
}

std::ofstream PngCodec::CreateFile(const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw ContentError(fmt::format("cannot create PNG file '{}': {}", path.string(), std::strerror(errno)));
    }
    return file;
}

void PngCodec::WriteFile(const Picture& image, const std::filesystem::path& path, PngChannels channels) {
    std::ofstream file = CreateFile(path);
    Fill(file, path, Encode(image, channels));
}

void PngCodec::WriteFile(const PngRows& rows, std::ofstream& file, const std::filesystem::path& path) {
    Fill(file, path, Encode(rows));
}

void PngCodec::Fill(std::ofstream& file, const std::filesystem::path& path, const std::vector<std::uint8_t>& encoded) {
    errno = 0;
    file.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    file.close();
    if (!file) {
        // A full disk shows only as the failed write or close; errno holds the system's reason.
        throw ContentError(fmt::format("cannot write PNG file '{}': {}", path.string(),
                                       errno != 0 ? std::strerror(errno) : "the write failed"));
    }
}

}  // namespace Engine
