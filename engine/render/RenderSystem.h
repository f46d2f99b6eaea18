#pragma once

#include "engine/content/PngFileWriter.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScreenCapture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The renderer's place in the frame loop, with the screen's frame buffer. A headless phone draws
// only when something looks: a pending screen capture draws the loaded scene in step 8 and is
// written in step 9; the simulator's snapshots draw at once. The owner (the simulated phone, a
// test) adds it to the frame loop. The screen is a target of the renderer's backend, read back only
// when a picture is asked for. Main thread only.
class RenderSystem : public FrameSystem {
public:
    // Draws through `backend`; the software backend when none is given.
    explicit RenderSystem(std::unique_ptr<DrawBackend> backend = nullptr) : renderer_(std::move(backend)) {}

    // Raised with the path of each screen capture file once it is written.
    Engine::Event<std::string> OnCaptureWritten;

    SceneRenderer& Renderer() { return renderer_; }

    // Frame loop only, step 8: draws the frame when screen captures are pending; otherwise lets go
    // of the screen's picture and what the renderer kept of it once the screen has turned.
    void Draw() override;
    // Frame loop only, step 9: writes the captures drawn in step 8 as RGB PNG files, each replacing
    // its file atomically (a failed write leaves the earlier file).
    void AfterEndOfFrame() override;

    // Draws the loaded scene now, at the installed screen's size, and returns the picture (opaque,
    // top row first); it stays valid until the next draw. Without a loaded scene the picture is the
    // camera feed alone.
    const Picture& Snapshot();
    // Draws the loaded scene now, as Snapshot() does, and shows it on the backend's own display
    // surface (a window's) with no read-back. False, drawing nothing, for a backend without one:
    // its frames are seen through Snapshot().
    bool Present();
    // Snapshot() written to `path` as an RGB PNG. The file is made at once (a ContentError naming it
    // when it cannot be) and the picture encoded into it on another thread while the caller goes
    // on; FinishSnapshots tells whether that worked.
    void WriteSnapshot(const std::filesystem::path& path);
    // Waits until every snapshot handed to WriteSnapshot is written; the ones that could not be, in
    // the order they were asked for. What is not taken here when the system goes is logged.
    std::vector<PngFileWriter::Failure> FinishSnapshots();

    ~RenderSystem() override;

    // The last picture drawn and read back (empty before the first draw, after a frame at another
    // screen size, and after a frame presented).
    const Picture& LastFrame() const { return *lastFrame_; }

private:
    static inline const Picture NoFrame;

    // Draws the frame into the screen's target, made or resized to the installed screen first.
    void DrawScreen();

    SceneRenderer renderer_;
    std::unique_ptr<DrawTarget> screen_;  // made at the first draw
    const Picture* lastFrame_ = &NoFrame;
    std::vector<ScreenCapture::Request> drawnCaptures_;
    PngFileWriter snapshots_;
    std::optional<std::uint64_t> sweptAt_;  // the revision of the last frame after which pictures went
};

}  // namespace Engine
