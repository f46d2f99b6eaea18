#pragma once

#include "engine/render/DepthOcclusion.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/MeshRasterizer.h"
#include "engine/render/Painter.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// A target of the software backend: a frame buffer in memory, with the painter that keeps its
// clip and scratch rows across frames.
class SoftwareTarget final : public DrawTarget {
public:
    SoftwareTarget(int width, int height, TargetDepth depth);
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    int Width() const override { return buffer_.Width(); }
    int Height() const override { return buffer_.Height(); }

    FrameBuffer& Buffer() { return buffer_; }
    const FrameBuffer& Buffer() const { return buffer_; }
    Painter& Paint() { return painter_; }

private:
    FrameBuffer buffer_;
    Painter painter_{buffer_};
};

// Draws on the CPU, the same pictures on every machine: Painter for the 2D calls, MeshRasterizer
// for the 3D ones. Reading a target costs nothing, as it is in memory already.
class SoftwareBackend final : public DrawBackend {
public:
    std::string_view Name() const override { return "software"; }

    std::unique_ptr<DrawTarget> CreateTarget(int width, int height, TargetDepth depth) override;
    void Resize(DrawTarget& target, int width, int height) override;
    void Begin(DrawTarget& target) override;

    void Clear(const Color& premultiplied) override;
    void ClearDepth() override;
    void Copy(const DrawTarget& source) override;
    void ScaleUpTwice(const DrawTarget& half) override;

    void SetClip(const std::optional<Rect>& clip) override;
    void FillRect(const Rect& rect, const Color& color, float opacity) override;
    void DrawImage(const Picture& image, const Rect& rect, const ImageStyle& style) override;
    void DrawGlyph(const Glyph& glyph, int left, int top, const Color& color, float opacity) override;

    void SetViewProjection(const glm::mat4& viewProjection) override { viewProjection_ = viewProjection; }
    void SetOcclusion(const DepthImage* depth) override;
    void DrawQuad(const std::array<WorldVertex, 4>& corners, bool mirrored, const MeshShading& shading) override;

    const Picture& Read(DrawTarget& target) override;

    // The target as this backend's own; another backend's is an ArgumentError.
    static SoftwareTarget& Own(DrawTarget& target);
    static const SoftwareTarget& Own(const DrawTarget& target);

private:
    SoftwareTarget& Current();

    SoftwareTarget* current_ = nullptr;
    glm::mat4 viewProjection_{1.0f};
    std::optional<DepthOcclusion> occlusion_;
    std::vector<std::uint32_t> scaleRows_;  // ScaleUpTwice's room for one row
};

}  // namespace Engine
