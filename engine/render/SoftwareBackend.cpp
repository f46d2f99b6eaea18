/*
 * Draws pictures in memory on the CPU: rectangles, images and glyphs go straight to the current
 * target's painter, while 3D quads are projected at once and gathered in one batch. Begin names
 * the target; the 2D calls fetch it through Current, which first draws the waiting batch, so
 * pixels land in call order. Batches, depth clears, copies and upscaling are split into bands of
 * rows over the worker threads. While triangles wait, the target points back to the backend, so
 * whichever of the two is destroyed first can undo the link.
 */
#include "engine/render/SoftwareBackend.h"

#include "engine/core/Errors.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenProjector.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <cstring>
#include <thread>

namespace Engine {
namespace {

constexpr int MaxSide = 8192;

void CheckSize(int width, int height, const char* call) {
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide) {
        throw ArgumentError(
            fmt::format("SoftwareBackend::{}({}, {}): each side must be 0..{}", call, width, height, MaxSide));
    }
}

constexpr std::uint32_t Lanes = 0x00FF00FF;

// One output pixel from the row blends of its nearer and farther source column: 3 near + far.
std::uint32_t BlendColumns(std::uint32_t nearRedBlue, std::uint32_t farRedBlue, std::uint32_t nearGreen,
                           std::uint32_t farGreen) {
    // The weights sum to 16, so adding 8 to each lane rounds to nearest. A row blend is at most 4
    // * 255 = 1020, so a lane peaks at 4 * 1020 + 8 = 4088 and cannot carry into its neighbour;
    // 4088 >> 4 is 255. The mask drops the bits shifted down from the upper lane.
    const std::uint32_t redBlue = ((3 * nearRedBlue + farRedBlue + 0x00080008) >> 4) & Lanes;
    const std::uint32_t green = (3 * nearGreen + farGreen + 8) >> 4;
    return redBlue | (green << 8) | 0xFF000000u;
}

// Doubles `half` into rows [row0, row1) of `full` (whose size is at most twice half's) by blending each output pixel's
// four nearest source pixels 9:3:3:1, which is bilinear filtering at exactly twice the size. The
// sum 9a + 3b + 3c + d is taken as 3 (3a + c) + (3b + d), with the two rows blended once per source
// column into `columns`: red and blue (16 bits each) in its first half, green in its second, each
// with the edge column repeated at both ends.
void ScaleUp(const Picture& half, Picture& full, int row0, int row1) {
    const int width = half.Width(), lastY = half.Height() - 1;
    const auto padded = static_cast<std::size_t>(width) + 2;
    // Allocated per call, so bands on different threads share no scratch memory.
    std::vector<std::uint32_t> columns(padded * 2);
    std::uint32_t* redBlue = columns.data();
    std::uint32_t* green = columns.data() + padded;
    for (int y = row0; y < row1; ++y) {
        // Output row y lies a quarter of a source row from row y / 2, toward its odd neighbour.
        const int near = y / 2, far = std::clamp(y % 2 == 0 ? near - 1 : near + 1, 0, lastY);
        // Output rows 4 and 5 both have near row 2, with far rows 1 and 3. Row 0 would reach for
        // row -1; the clamp makes it blend with itself.
        const std::uint32_t* rowNear = half.RowWords(near);
        const std::uint32_t* rowFar = half.RowWords(far);
        for (int x = 0; x < width; ++x) {
            redBlue[x + 1] = 3 * (rowNear[x] & Lanes) + (rowFar[x] & Lanes);
            green[x + 1] = 3 * ((rowNear[x] >> 8) & 0xFF) + ((rowFar[x] >> 8) & 0xFF);
        }
        // Source column k sits at entry k + 1, so the edge columns can read a neighbour on both
        // sides and blend with themselves.
        redBlue[0] = redBlue[1], green[0] = green[1];
        redBlue[width + 1] = redBlue[width], green[width + 1] = green[width];
        // Output columns 2k and 2k + 1 lie a quarter of a source column either side of column k.
        std::uint32_t* out = full.RowWords(y);
        const int pairs = full.Width() / 2;
        for (int k = 0; k < pairs; ++k) {
            out[2 * k] = BlendColumns(redBlue[k + 1], redBlue[k], green[k + 1], green[k]);
            out[2 * k + 1] = BlendColumns(redBlue[k + 1], redBlue[k + 2], green[k + 1], green[k + 2]);
        }
        // An odd width ends on a lone left half: 5 output columns come from 3 source columns, two
        // pairs and then column 4 from source column 2.
        if (full.Width() % 2 != 0) {
            out[2 * pairs] = BlendColumns(redBlue[pairs + 1], redBlue[pairs], green[pairs + 1], green[pairs]);
        }
    }
}

// Bands are handed to whichever thread is free, so a few per thread even out triangles that
// crowd into some rows; each is tall enough that a triangle's setup per band stays small.
constexpr int BandsPerThread = 4;
constexpr int MinBandRows = 8;

// VANTORA_THREADS when it holds a count the backend takes (the command line refuses any other),
// else the machine's cores up to 8.
int ThreadsToStartWith() {
    const char* variable = std::getenv(SoftwareBackend::ThreadsVariable);
    if (const std::optional<int> threads = SoftwareBackend::ThreadCount(variable ? variable : "")) return *threads;
    // hardware_concurrency returns 0 when the count is unknown, which the clamp turns into one
    // thread.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

// The environment is read once, on the first call; later changes to the variable have no effect.
// Atomic, so that threads may read and set the count at the same time.
std::atomic<int>& DefaultThreadCount() {
    static std::atomic<int> threads{ThreadsToStartWith()};
    return threads;
}

}  // namespace

SoftwareTarget::SoftwareTarget(int width, int height, TargetDepth depth)
    : buffer_(width, height, depth == TargetDepth::Kept ? FrameBuffer::Depth::Float : FrameBuffer::Depth::None) {}

// Waiting triangles are dropped here, as their buffer is about to go.
SoftwareTarget::~SoftwareTarget() {
    if (holdingBack_) holdingBack_->Forget(*this);
}

std::optional<int> SoftwareBackend::ThreadCount(std::string_view text) {
    int threads = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), threads);
    // Comparing `end` refuses trailing text: "8x" parses as 8 but stops before the x. "-3" parses
    // in full and fails the range test.
    if (error != std::errc() || end != text.data() + text.size() || threads < 1 || threads > MaxThreads) {
        return std::nullopt;
    }
    return threads;
}

int SoftwareBackend::DefaultThreads() { return DefaultThreadCount().load(std::memory_order_relaxed); }

void SoftwareBackend::SetDefaultThreads(int threads) {
    if (threads < 1 || threads > MaxThreads) {
        throw ArgumentError(fmt::format("SoftwareBackend: {} threads; 1..{} can draw", threads, MaxThreads));
    }
    DefaultThreadCount().store(threads, std::memory_order_relaxed);
}

// Unlike SetDefaultThreads, a count out of range is moved to the nearest bound instead of
// throwing.
SoftwareBackend::SoftwareBackend(int threads) : workers_(std::clamp(threads, 1, MaxThreads)) {}

// A target may outlive the backend, and its destructor must not call Forget on a backend that is
// gone. Triangles still waiting are not drawn.
SoftwareBackend::~SoftwareBackend() {
    if (!heldBack_.Empty()) current_->holdingBack_ = nullptr;
}

std::unique_ptr<DrawTarget> SoftwareBackend::CreateTarget(int width, int height, TargetDepth depth) {
    CheckSize(width, height, "CreateTarget");
    return std::make_unique<SoftwareTarget>(width, height, depth);
}

void SoftwareBackend::Resize(DrawTarget& target, int width, int height) {
    CheckSize(width, height, "Resize");
    // Waiting triangles were projected for the old size, so they are drawn before it changes.
    DrawHeldBack();
    FrameBuffer& buffer = Own(target).Buffer();
    if (buffer.Width() != width || buffer.Height() != height) buffer.Resize(width, height);
}

void SoftwareBackend::Begin(DrawTarget& target) {
    SoftwareTarget& next = Own(target);
    // Must come before current_ changes, since the batch is drawn into current_. Own has already
    // thrown for a foreign target, leaving the state untouched.
    DrawHeldBack();
    current_ = &next;
    current_->Paint().Begin();
}

SoftwareTarget& SoftwareBackend::Current() {
    if (!current_) throw InvalidOperationError("SoftwareBackend: a drawing call before Begin named its target");
    DrawHeldBack();
    return *current_;
}

void SoftwareBackend::DrawHeldBack() {
    if (heldBack_.Empty()) return;
    FrameBuffer& buffer = current_->Buffer();
    // Runs once on the calling thread, before the bands start reading the batch.
    heldBack_.FindCovered();
    InBands(heldBack_.FirstRow(), heldBack_.EndRow(),
            [&](int row0, int row1) { heldBack_.DrawRows(buffer, row0, row1); });
    // The batch and the back pointer are cleared together: holdingBack_ is set only while
    // triangles wait.
    heldBack_.Clear();
    current_->holdingBack_ = nullptr;
}

void SoftwareBackend::Forget(const SoftwareTarget& target) {
    heldBack_.Clear();
    // Calls that need a target now throw until the next Begin.
    if (current_ == &target) current_ = nullptr;
}

void SoftwareBackend::InBands(int first, int end, const std::function<void(int row0, int row1)>& drawBand) {
    const int rows = end - first;
    if (rows <= 0) return;
    // With 4 threads, 100 rows give min(16, 13) = 13 bands, and 10 rows give 2.
    const int bands = std::min(workers_.Threads() * BandsPerThread, (rows + MinBandRows - 1) / MinBandRows);
    // The callers' lambdas capture locals by reference, so Run must not return before the last
    // band is done.
    workers_.Run(bands, [&](int band) {
        // One band's end is computed exactly as the next one's start, so bands leave no gap and
        // share no row: 100 rows in 13 bands begin 0..7, 7..15.
        drawBand(first + static_cast<int>(static_cast<long>(rows) * band / bands),
                 first + static_cast<int>(static_cast<long>(rows) * (band + 1) / bands));
    });
}

void SoftwareBackend::Clear(const Color& premultiplied) { Current().Buffer().Clear(premultiplied); }

void SoftwareBackend::ClearDepth() {
    FrameBuffer& buffer = Current().Buffer();
    const std::span<float> depth = buffer.DepthValues();
    if (depth.empty()) return;
    const auto width = static_cast<std::size_t>(buffer.Width());
    InBands(0, buffer.Height(), [&](int row0, int row1) {
        // 1 is the far end of the 0..1 clip depth.
        std::fill(depth.begin() + static_cast<std::ptrdiff_t>(row0 * width),
                  depth.begin() + static_cast<std::ptrdiff_t>(row1 * width), 1.0f);
    });
}

void SoftwareBackend::Copy(const DrawTarget& source) {
    Picture& to = Current().Buffer().Pixels();
    // The source has no triangles waiting: Begin drew them when it moved to another target.
    const Picture& from = Own(source).Buffer().Pixels();
    if (from.Width() != to.Width() || from.Height() != to.Height()) {
        throw ArgumentError(fmt::format("SoftwareBackend::Copy: source is {}x{}, target is {}x{}", from.Width(),
                                        from.Height(), to.Width(), to.Height()));
    }
    const std::uint8_t* read = from.Bytes().data();
    std::uint8_t* written = to.Bytes().data();
    const auto rowBytes = static_cast<std::size_t>(to.Width()) * 4;
    InBands(0, to.Height(), [&](int row0, int row1) {
        std::memcpy(written + row0 * rowBytes, read + row0 * rowBytes, (row1 - row0) * rowBytes);
    });
}

void SoftwareBackend::ScaleUpTwice(const DrawTarget& half) {
    Picture& to = Current().Buffer().Pixels();
    const Picture& from = Own(half).Buffer().Pixels();
    // Halves round up, so a 5x3 target needs a 3x2 source.
    if (from.Width() != (to.Width() + 1) / 2 || from.Height() != (to.Height() + 1) / 2) {
        throw ArgumentError(fmt::format("SoftwareBackend::ScaleUpTwice: a {}x{} source is not half the {}x{} target",
                                        from.Width(), from.Height(), to.Width(), to.Height()));
    }
    if (to.Empty()) return;
    InBands(0, to.Height(), [&](int row0, int row1) { ScaleUp(from, to, row0, row1); });
}

void SoftwareBackend::SetClip(const std::optional<Rect>& clip) {
    // The clip is kept by this target's painter; DrawQuad passes none to the rasterizer.
    Painter& painter = Current().Paint();
    if (clip) {
        painter.SetClip(*clip);
    } else {
        painter.ResetClip();
    }
}

void SoftwareBackend::FillRect(const Rect& rect, const Color& color, float opacity) {
    Current().Paint().FillRect(rect, color, opacity);
}

void SoftwareBackend::DrawImage(const Picture& image, const Rect& rect, const ImageStyle& style) {
    Current().Paint().DrawImage(image, rect, style);
}

void SoftwareBackend::DrawGlyph(const Glyph& glyph, int left, int top, const Color& color, float opacity) {
    Current().Paint().DrawMask({glyph.coverage.data(), glyph.width, glyph.height, glyph.width}, left, top, color,
                               opacity);
}

void SoftwareBackend::DrawQuad(const std::array<WorldVertex, 4>& corners, bool mirrored, const MeshShading& shading) {
    // Checks current_ itself, because Current would draw the batch at each quad and nothing would
    // gather. The corners are projected here, so a later SetViewProjection leaves waiting quads as
    // they are.
    if (!current_) throw InvalidOperationError("SoftwareBackend: a drawing call before Begin named its target");
    FrameBuffer& buffer = current_->Buffer();
    const ScreenProjector projector(viewProjection_, buffer.Width(), buffer.Height());
    std::array<ClipVertex, 4> clip;
    for (std::size_t i = 0; i < 4; ++i) clip[i] = projector.ToClip(corners[i].position, corners[i].uv);
    const DepthOcclusion* occlusion = occlusion_ && shading.occludable ? &*occlusion_ : nullptr;
    MeshRasterizer(buffer, occlusion, heldBack_).DrawQuad(projector, clip, mirrored, shading);
    // A quad may add nothing to the batch, and then no link is needed.
    if (!heldBack_.Empty()) current_->holdingBack_ = this;
}

void SoftwareBackend::SetOcclusion(const DepthImage* depth) {
    // Waiting quads were set up with a pointer to occlusion_, so they are drawn before it is
    // replaced.
    DrawHeldBack();
    occlusion_.reset();
    // Built for the current target's size, so a depth image needs an earlier Begin; null does not.
    if (depth) occlusion_.emplace(*depth, Current().Width(), Current().Height());
}

const Picture& SoftwareBackend::Read(DrawTarget& target) {
    SoftwareTarget& own = Own(target);
    DrawHeldBack();
    // A reference to the live pixels, not a copy: later drawing shows through it.
    return own.Buffer().Pixels();
}

SoftwareTarget& SoftwareBackend::Own(DrawTarget& target) { return TargetOf<SoftwareTarget>(target, "SoftwareBackend"); }

const SoftwareTarget& SoftwareBackend::Own(const DrawTarget& target) {
    return TargetOf<SoftwareTarget>(target, "SoftwareBackend");
}

}  // namespace Engine
