#include "engine/render/SoftwareBackend.h"

#include "engine/core/Errors.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenProjector.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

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
    const std::uint32_t redBlue = ((3 * nearRedBlue + farRedBlue + 0x00080008) >> 4) & Lanes;
    const std::uint32_t green = (3 * nearGreen + farGreen + 8) >> 4;
    return redBlue | (green << 8) | 0xFF000000u;
}

// Doubles `half` into `full` (whose size is at most twice half's) by blending each output pixel's
// four nearest source pixels 9:3:3:1, which is bilinear filtering at exactly twice the size. The
// sum 9a + 3b + 3c + d is taken as 3 (3a + c) + (3b + d), with the two rows blended once per source
// column into `columns`: red and blue (16 bits each) in its first half, green in its second, each
// with the edge column repeated at both ends.
void ScaleUp(const Picture& half, Picture& full, std::vector<std::uint32_t>& columns) {
    const int width = half.Width(), lastY = half.Height() - 1;
    const auto padded = static_cast<std::size_t>(width) + 2;
    columns.resize(padded * 2);
    std::uint32_t* redBlue = columns.data();
    std::uint32_t* green = columns.data() + padded;
    for (int y = 0; y < full.Height(); ++y) {
        // Output row y lies a quarter of a source row from row y / 2, toward its odd neighbour.
        const int near = y / 2, far = std::clamp(y % 2 == 0 ? near - 1 : near + 1, 0, lastY);
        const std::uint32_t* rowNear = half.RowWords(near);
        const std::uint32_t* rowFar = half.RowWords(far);
        for (int x = 0; x < width; ++x) {
            redBlue[x + 1] = 3 * (rowNear[x] & Lanes) + (rowFar[x] & Lanes);
            green[x + 1] = 3 * ((rowNear[x] >> 8) & 0xFF) + ((rowFar[x] >> 8) & 0xFF);
        }
        redBlue[0] = redBlue[1], green[0] = green[1];
        redBlue[width + 1] = redBlue[width], green[width + 1] = green[width];
        // Output columns 2k and 2k + 1 lie a quarter of a source column either side of column k.
        std::uint32_t* out = full.RowWords(y);
        const int pairs = full.Width() / 2;
        for (int k = 0; k < pairs; ++k) {
            out[2 * k] = BlendColumns(redBlue[k + 1], redBlue[k], green[k + 1], green[k]);
            out[2 * k + 1] = BlendColumns(redBlue[k + 1], redBlue[k + 2], green[k + 1], green[k + 2]);
        }
        if (full.Width() % 2 != 0) {
            out[2 * pairs] = BlendColumns(redBlue[pairs + 1], redBlue[pairs], green[pairs + 1], green[pairs]);
        }
    }
}

}  // namespace

SoftwareTarget::SoftwareTarget(int width, int height, TargetDepth depth)
    : buffer_(width, height, depth == TargetDepth::Kept ? FrameBuffer::Depth::Float : FrameBuffer::Depth::None) {}

std::unique_ptr<DrawTarget> SoftwareBackend::CreateTarget(int width, int height, TargetDepth depth) {
    CheckSize(width, height, "CreateTarget");
    return std::make_unique<SoftwareTarget>(width, height, depth);
}

void SoftwareBackend::Resize(DrawTarget& target, int width, int height) {
    CheckSize(width, height, "Resize");
    FrameBuffer& buffer = Own(target).Buffer();
    if (buffer.Width() != width || buffer.Height() != height) buffer.Resize(width, height);
}

void SoftwareBackend::Begin(DrawTarget& target) {
    current_ = &Own(target);
    current_->Paint().ResetClip();
}

SoftwareTarget& SoftwareBackend::Current() {
    if (!current_) throw InvalidOperationError("SoftwareBackend: a drawing call before Begin named its target");
    return *current_;
}

void SoftwareBackend::Clear(const Color& premultiplied) { Current().Buffer().Clear(premultiplied); }

void SoftwareBackend::ClearDepth() { Current().Buffer().ClearDepth(); }

void SoftwareBackend::Copy(const DrawTarget& source) {
    const Picture& from = Own(source).Buffer().Pixels();
    Picture& to = Current().Buffer().Pixels();
    if (from.Width() != to.Width() || from.Height() != to.Height()) {
        throw ArgumentError(fmt::format("SoftwareBackend::Copy: source is {}x{}, target is {}x{}", from.Width(),
                                        from.Height(), to.Width(), to.Height()));
    }
    std::memcpy(to.Bytes().data(), from.Bytes().data(), from.Bytes().size());
}

void SoftwareBackend::ScaleUpTwice(const DrawTarget& half) {
    const Picture& from = Own(half).Buffer().Pixels();
    Picture& to = Current().Buffer().Pixels();
    if (from.Width() != (to.Width() + 1) / 2 || from.Height() != (to.Height() + 1) / 2) {
        throw ArgumentError(fmt::format("SoftwareBackend::ScaleUpTwice: a {}x{} source is not half the {}x{} target",
                                        from.Width(), from.Height(), to.Width(), to.Height()));
    }
    if (to.Empty()) return;
    ScaleUp(from, to, scaleRows_);
}

void SoftwareBackend::SetClip(const std::optional<Rect>& clip) {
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
    FrameBuffer& buffer = Current().Buffer();
    const ScreenProjector projector(viewProjection_, buffer.Width(), buffer.Height());
    std::array<ClipVertex, 4> clip;
    for (std::size_t i = 0; i < 4; ++i) clip[i] = projector.ToClip(corners[i].position, corners[i].uv);
    const DepthOcclusion* occlusion = occlusion_ && shading.occludable ? &*occlusion_ : nullptr;
    MeshRasterizer(buffer, occlusion).DrawQuad(projector, clip, mirrored, shading);
}

void SoftwareBackend::SetOcclusion(const DepthImage* depth) {
    occlusion_.reset();
    if (depth) occlusion_.emplace(*depth, Current().Width(), Current().Height());
}

const Picture& SoftwareBackend::Read(DrawTarget& target) { return Own(target).Buffer().Pixels(); }

SoftwareTarget& SoftwareBackend::Own(DrawTarget& target) { return TargetOf<SoftwareTarget>(target, "SoftwareBackend"); }

const SoftwareTarget& SoftwareBackend::Own(const DrawTarget& target) {
    return TargetOf<SoftwareTarget>(target, "SoftwareBackend");
}

}  // namespace Engine
