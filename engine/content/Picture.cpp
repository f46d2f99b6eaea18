/*
 * Holds pixels as one 32-bit word each, either owned outright or produced on demand by a source.
 * Reads and writes reach them through Words(): the const overload decodes a sourced picture when
 * needed and marks it read, while the mutable one first makes the picture own its pixels and
 * clears its revision. ReleasePixels undoes a decode, and the source fills the pixels again at the
 * next read. The atomic decoded_ flag publishes the vector to other reading threads.
 */
#include "engine/content/Picture.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

std::size_t PixelCount(int width, int height) {
    if (width < 0 || height < 0) throw ArgumentError(fmt::format("Picture size {}x{} is negative", width, height));
    // Widened before multiplying: 50000 x 50000 is 2,500,000,000, past the range of a 32-bit int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

std::uint32_t ToWord(Rgba8 pixel) { return std::bit_cast<std::uint32_t>(pixel); }

// Decoding is rare and short: one lock for every picture keeps each picture small.
std::mutex& DecodeLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

static_assert(sizeof(Rgba8) == 4);

Picture::Picture(int width, int height, Rgba8 fill)
    : width_(width), height_(height), pixels_(PixelCount(width, height), ToWord(fill)) {}

Picture::Picture(int width, int height, std::span<const std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(PixelCount(width, height)) {
    if (rgba.size() != pixels_.size() * 4) {
        throw ArgumentError(fmt::format("Picture of {}x{} needs {} bytes of RGBA, got {}", width, height,
                                        pixels_.size() * 4, rgba.size()));
    }
    std::memcpy(pixels_.data(), rgba.data(), rgba.size());
}

Picture::Picture(int width, int height, std::shared_ptr<const PictureSource> source)
    : width_(width), height_(height), source_(std::move(source)) {
    // Called only for its check on negative sizes; the pixels themselves are allocated at the
    // first read.
    PixelCount(width, height);
    if (!source_) throw ArgumentError(fmt::format("Picture of {}x{} made from no source", width, height));
}

// A copy shares the source and takes pixels only if they are decoded; its read_ starts false. A
// revision already drawn is carried over, but while it is still 0 the two pictures later draw
// different numbers.
Picture::Picture(const Picture& other)
    : Asset(other),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.Decoded() ? other.pixels_ : std::vector<std::uint32_t>{}),
      source_(other.source_),
      decoded_(other.decoded_.load(std::memory_order_acquire)),
      sourceFailed_(other.sourceFailed_),
      revision_(other.revision_.load(std::memory_order_relaxed)) {}

Picture& Picture::operator=(const Picture& other) {
    // Copying into a temporary first means a failed allocation leaves this picture as it was.
    if (this != &other) *this = Picture(other);
    return *this;
}

Picture::Picture(Picture&& other) noexcept
    : Asset(std::move(other)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)),
      source_(std::move(other.source_)),
      decoded_(other.decoded_.exchange(false, std::memory_order_acq_rel)),
      read_(other.read_.exchange(false, std::memory_order_relaxed)),
      sourceFailed_(std::exchange(other.sourceFailed_, false)),
      revision_(other.revision_.exchange(0, std::memory_order_relaxed)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    Asset::operator=(std::move(other));
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    // The standard leaves a moved-from vector's contents open; clearing it matches the 0x0 size.
    other.pixels_.clear();
    source_ = std::move(other.source_);
    decoded_.store(other.decoded_.exchange(false, std::memory_order_acq_rel), std::memory_order_release);
    read_.store(other.read_.exchange(false, std::memory_order_relaxed), std::memory_order_relaxed);
    sourceFailed_ = std::exchange(other.sourceFailed_, false);
    revision_.store(other.revision_.exchange(0, std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
}

Rgba8 Picture::GetPixel(int x, int y) const {
    CheckInside(x, y, "GetPixel");
    return std::bit_cast<Rgba8>(Words()[static_cast<std::size_t>(y) * width_ + x]);
}

void Picture::SetPixel(int x, int y, Rgba8 pixel) {
    // Checked before Words(), so a bad coordinate neither drops the source nor clears the
    // revision.
    CheckInside(x, y, "SetPixel");
    Words()[static_cast<std::size_t>(y) * width_ + x] = ToWord(pixel);
}

void Picture::Fill(Rgba8 pixel) {
    // Needed for its effects: it sizes pixels_ for an undecoded picture, drops the source and
    // clears the revision.
    Words();
    std::fill(pixels_.begin(), pixels_.end(), ToWord(pixel));
}

// Braces evaluate left to right, so Words() has decoded before size() is read.
std::span<std::uint8_t> Picture::Bytes() { return {reinterpret_cast<std::uint8_t*>(Words()), pixels_.size() * 4}; }

std::span<const std::uint8_t> Picture::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(Words()), pixels_.size() * 4};
}

bool Picture::operator==(const Picture& other) const {
    // The vectors alone cannot tell 2x3 from 3x2, as both hold six words.
    if (width_ != other.width_ || height_ != other.height_) return false;
    Words();
    other.Words();
    return pixels_ == other.pixels_;
}

void Picture::ReleasePixels() {
    // Without a source these pixels are the only copy; after a failure they stay, so the error is
    // not logged again.
    if (!source_ || sourceFailed_ || !decoded_.load(std::memory_order_acquire)) return;
    decoded_.store(false, std::memory_order_release);
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<std::uint32_t>().swap(pixels_);
}

void Picture::DecodeFromSource() const {
    const std::lock_guard lock(DecodeLock());
    if (decoded_.load(std::memory_order_relaxed)) return;  // another thread was first
    // Decoded aside, so an exception not caught below leaves pixels_ untouched and the next read
    // tries again.
    std::vector<std::uint32_t> pixels(PixelCount(width_, height_));
    try {
        source_->Decode({reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size() * 4});
    } catch (const Error& error) {
        Log::Error(fmt::format("{}; it shows as transparent", error.what()));
        // Wipes whatever the source wrote before it failed.
        std::fill(pixels.begin(), pixels.end(), 0u);
        sourceFailed_ = true;
    }
    pixels_ = std::move(pixels);
    // Stored last: a thread that sees true through an acquire load also sees the finished pixels_.
    decoded_.store(true, std::memory_order_release);
}

void Picture::KeepOwnPixels() {
    // Must come before the reset, since decoding needs the source.
    if (!decoded_.load(std::memory_order_acquire)) DecodeFromSource();
    source_.reset();
}

std::uint64_t Picture::Revision() const {
    // One count for pictures made on any thread.
    static std::atomic<std::uint64_t> issued{0};
    std::uint64_t current = revision_.load(std::memory_order_relaxed);
    if (current != 0) return current;
    const std::uint64_t fresh = issued.fetch_add(1, std::memory_order_relaxed) + 1;
    // If two threads draw 7 and 8 and the first stores 7, the other's exchange fails, loads 7 into
    // current and returns that; 8 goes unused.
    return revision_.compare_exchange_strong(current, fresh, std::memory_order_relaxed) ? fresh : current;
}

void Picture::CheckInside(int x, int y, const char* operation) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw ArgumentError(
            fmt::format("Picture::{}({}, {}) is outside the {}x{} picture", operation, x, y, width_, height_));
    }
}

}  // namespace Engine
