/*
 * Draws the loaded scene, or the renderer's feed when there is none, into screen_ and saves it as
 * PNG. Draw does this only when captures are pending and moves their requests to drawnCaptures_;
 * AfterEndOfFrame has to follow to write each one from that same buffer and report the outcome.
 * WriteSnapshot draws and writes in one call.
 */
#include "engine/render/RenderSystem.h"

#include "engine/content/PngCodec.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/ScreenCapture.h"

#include <system_error>
#include <utility>

namespace Engine {
namespace {

void WritePng(const Picture& image, const std::filesystem::path& path) {
    if (path.has_parent_path()) {
        std::error_code ignored;  // a folder that cannot be made shows as the write's own error
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    PngCodec::WriteFile(image, path, PngChannels::Rgb);
}

}  // namespace

void RenderSystem::Draw() {
    if (!ScreenCapture::HasPending()) return;
    Snapshot();
    for (auto& request : ScreenCapture::TakePending()) drawnCaptures_.push_back(std::move(request));
}

void RenderSystem::AfterEndOfFrame() {
    // The list is emptied before any callback runs, so a callback that leads to changes in
    // drawnCaptures_ cannot disturb this loop.
    for (const auto& request : std::exchange(drawnCaptures_, {})) {
        try {
            WritePng(screen_.Pixels(), request.path);
        } catch (const Error& error) {
            // A failed file reports false and the remaining requests are still tried.
            // WriteSnapshot has no such catch, so its errors reach the caller.
            Log::Error("Screen capture not saved: " + std::string(error.what()));
            if (request.onDone) request.onDone(false);
            continue;
        }
        if (request.onDone) request.onDone(true);
        OnCaptureWritten.Invoke(request.path.string());
    }
}

const FrameBuffer& RenderSystem::Snapshot() {
    const int width = Screen::Width(), height = Screen::Height();
    if (screen_.Width() != width || screen_.Height() != height) screen_.Resize(width, height);
    if (Scene* scene = Scene::Loaded()) {
        renderer_.DrawFrame(*scene, screen_);
    } else {
        renderer_.Feed().Draw(screen_);
    }
    return screen_;
}

void RenderSystem::WriteSnapshot(const std::filesystem::path& path) { WritePng(Snapshot().Pixels(), path); }

}  // namespace Engine
