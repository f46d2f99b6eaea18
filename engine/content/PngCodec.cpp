#include "engine/content/PngCodec.h"

#include "engine/content/ContentError.h"

#include <fmt/format.h>
#include <png.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {

// Owns libpng's simplified-API state so that every exit path frees it.
class PngImage {
public:
    PngImage() {
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* operator->() { return &image_; }
    png_image* Get() { return &image_; }
    std::string Message() const { return image_.message[0] ? image_.message : "unknown libpng failure"; }

private:
    png_image image_;
};

std::vector<std::uint8_t> StripAlpha(const Picture& image) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.Width()) * image.Height() * 3);
    auto rgba = image.Bytes();
    for (std::size_t pixel = 0, count = rgb.size() / 3; pixel < count; ++pixel) {
        std::memcpy(&rgb[pixel * 3], &rgba[pixel * 4], 3);
    }
    return rgb;
}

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
    constexpr std::size_t signatureSize = 8;
    if (bytes.size() < signatureSize || png_sig_cmp(bytes.data(), 0, signatureSize) != 0) {
        throw ContentError(fmt::format("'{}' is not a PNG file (bad signature, {} bytes)", sourceName, bytes.size()));
    }
    PngImage png;
    if (!png_image_begin_read_from_memory(png.Get(), bytes.data(), bytes.size())) {
        throw ContentError(fmt::format("PNG file '{}' is corrupt before its pixels: {}", sourceName, png.Message()));
    }
    const std::uint64_t pixels = std::uint64_t{png->width} * png->height;
    if (pixels > MaxPixels) {
        throw ContentError(fmt::format("PNG file '{}' is {}x{}, larger than the {} pixels allowed", sourceName,
                                       png->width, png->height, MaxPixels));
    }
    png->format = PNG_FORMAT_RGBA;
    Picture image(static_cast<int>(png->width), static_cast<int>(png->height));
    if (!png_image_finish_read(png.Get(), nullptr, image.Bytes().data(), 0, nullptr)) {
        throw ContentError(fmt::format("PNG file '{}' is corrupt: {}", sourceName, png.Message()));
    }
    return image;
}

std::vector<std::uint8_t> PngCodec::Encode(const Picture& image, PngChannels channels) {
    if (image.Empty()) {
        throw ArgumentError(fmt::format("cannot encode an empty {}x{} image as PNG", image.Width(), image.Height()));
    }
    std::vector<std::uint8_t> stripped;
    const void* source = image.Bytes().data();
    PngImage png;
    png->width = static_cast<png_uint_32>(image.Width());
    png->height = static_cast<png_uint_32>(image.Height());
    png->format = PNG_FORMAT_RGBA;
    if (channels == PngChannels::Rgb) {
        stripped = StripAlpha(image);
        source = stripped.data();
        png->format = PNG_FORMAT_RGB;
    }
    // One pass into a buffer that always fits: a size query would compress the picture twice.
    std::vector<std::uint8_t> encoded(PNG_IMAGE_PNG_SIZE_MAX(*png.Get()));
    png_alloc_size_t size = encoded.size();
    if (!png_image_write_to_memory(png.Get(), encoded.data(), &size, 0, source, 0, nullptr)) {
        throw ContentError(
            fmt::format("cannot encode {}x{} image as PNG: {}", image.Width(), image.Height(), png.Message()));
    }
    encoded.resize(size);
    return encoded;
}

void PngCodec::WriteFile(const Picture& image, const std::filesystem::path& path, PngChannels channels) {
    const auto encoded = Encode(image, channels);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw ContentError(fmt::format("cannot create PNG file '{}': {}", path.string(), std::strerror(errno)));
    }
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
