#pragma once

#include "engine/render/BandWorkers.h"
#include "engine/render/DepthOcclusion.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/MeshRasterizer.h"
#include "engine/render/Painter.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// A target of the software backend: a frame buffer in memory, with the painter that keeps its
// clip and scratch rows across frames.
class SoftwareBackend;

class SoftwareTarget final : public DrawTarget {
public:
    SoftwareTarget(int width, int height, TargetDepth depth);
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
    ~SoftwareTarget() override;

    int Width() const override { return buffer_.Width(); }
    int Height() const override { return buffer_.Height(); }

    FrameBuffer& Buffer() { return buffer_; }
    const FrameBuffer& Buffer() const { return buffer_; }
    Painter& Paint() { return painter_; }

private:
    friend class SoftwareBackend;

    FrameBuffer buffer_;
    Painter painter_{buffer_};
    SoftwareBackend* holdingBack_ = nullptr;  // the backend with triangles not yet drawn here
};

// Draws on the CPU, the same pictures on every machine: Painter for the 2D calls, MeshRasterizer
// for the 3D ones. Reading a target costs nothing, as it is in memory already. The 3D calls are
// set up as they come and drawn together at the next call of another kind, in bands of rows over
// a few threads; every thread count gives the same pictures, to the bit.
class SoftwareBackend final : public DrawBackend {
public:
    static constexpr int MaxThreads = 64;
    // The environment variable that may name the default thread count.
    static constexpr const char* ThreadsVariable = "VANTORA_THREADS";
    // How many threads a backend made without a count draws with: ThreadsVariable's count when it
    // names one, else min(8, the machine's cores), unless set (1..MaxThreads, else an ArgumentError).
    static int DefaultThreads();
    static void SetDefaultThreads(int threads);
    // The count `text` names in full, when it is one of 1..MaxThreads.
    static std::optional<int> ThreadCount(std::string_view text);

    explicit SoftwareBackend(int threads = DefaultThreads());
    SoftwareBackend(const SoftwareBackend&) = delete;
    SoftwareBackend& operator=(const SoftwareBackend&) = delete;
    ~SoftwareBackend() override;

    std::string_view Name() const override { return "software"; }
    int Threads() const { return workers_.Threads(); }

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
    void Finish() override { DrawHeldBack(); }

    // The target as this backend's own; another backend's is an ArgumentError.
    static SoftwareTarget& Own(DrawTarget& target);
    static const SoftwareTarget& Own(const DrawTarget& target);

private:
    friend class SoftwareTarget;

    // The current target, with the triangles held back for it drawn: what every call but the 3D
    // ones starts with.
    SoftwareTarget& Current();
    void DrawHeldBack();
    // `target` is going away: what was held back for it is dropped.
    void Forget(const SoftwareTarget& target);
    // drawBand(row0, row1) for bands of rows [first, end) over the workers.
    void InBands(int first, int end, const std::function<void(int row0, int row1)>& drawBand);

    SoftwareTarget* current_ = nullptr;
    glm::mat4 viewProjection_{1.0f};
    std::optional<DepthOcclusion> occlusion_;
    TriangleBatch heldBack_;  // for current_
    BandWorkers workers_;
};

}  // namespace Engine
