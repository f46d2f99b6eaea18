#include "engine/render/RenderSystem.h"

#include "engine/content/PersistentFile.h"
#include "engine/content/PngCodec.h"
#include "engine/content/Resources.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PictureRevision.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/ScreenCapture.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// A screen capture replaces the app's file whole or not at all: a write cut short (a full disk)
// leaves the last picture there, not a damaged one. What failed, if anything.
std::optional<std::string> WriteCapture(const Picture& image, const std::filesystem::path& path) {
    std::vector<std::uint8_t> png;
    try {
        png = PngCodec::Encode(image, PngChannels::Rgb);
    } catch (const Error& error) {
        return error.what();
    }
    PersistentFile file(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."),
                        path.filename().string());
    return file.Replace(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace

void RenderSystem::Draw() {
    if (!ScreenCapture::HasPending()) {
        // A headless phone may go many frames before it next draws: what was drawn at a size the
        // screen no longer has goes now rather than then.
        if (screen_ && (screen_->Width() != Screen::Width() || screen_->Height() != Screen::Height())) {
            screen_.reset();
            lastFrame_ = &NoFrame;
            renderer_.ForgetKeptFrame();
        }
        return;
    }
    Snapshot();
    for (auto& request : ScreenCapture::TakePending()) drawnCaptures_.push_back(std::move(request));
}

void RenderSystem::AfterEndOfFrame() {
    for (const auto& request : std::exchange(drawnCaptures_, {})) {
        if (auto failure = WriteCapture(LastFrame(), request.path)) {
            Log::Error(fmt::format("Screen capture not saved: {}: {}", request.path.string(), *failure));
            if (request.onDone) request.onDone(false);
            continue;
        }
        if (request.onDone) request.onDone(true);
        OnCaptureWritten.Invoke(request.path.string());
    }
}

const Picture& RenderSystem::Snapshot() {
    DrawScreen();
    lastFrame_ = &renderer_.Backend().Read(*screen_);
    return *lastFrame_;
}

bool RenderSystem::Present() {
    DrawBackend& backend = renderer_.Backend();
    if (!backend.Presents()) return false;
    DrawScreen();
    backend.Present(*screen_);
    return true;
}

void RenderSystem::DrawScreen() {
    const int width = Screen::Width(), height = Screen::Height();
    DrawBackend& backend = renderer_.Backend();
    if (!screen_) {
        screen_ = backend.CreateTarget(width, height, TargetDepth::Kept);
    } else {
        backend.Resize(*screen_, width, height);
    }
    if (Scene* scene = Scene::Loaded()) {
        renderer_.DrawFrame(*scene, *screen_);
    } else {
        backend.Begin(*screen_);
        renderer_.Feed().Draw(backend, *screen_);
    }
    // A frame drawn anew has read every picture it shows; one kept from before has read none, and
    // letting go of its pictures would only decode them again for the next frame that changes.
    if (PictureRevision::Current() != sweptAt_) {
        Resources::ReleaseUnreadPictures();
        sweptAt_ = PictureRevision::Current();
    }
    // What was read back before shows an older frame now.
    lastFrame_ = &NoFrame;
}

RenderSystem::~RenderSystem() {
    for (const PngFileWriter::Failure& failure : snapshots_.Finish()) Log::Error(failure.reason);
}

void RenderSystem::WriteSnapshot(const std::filesystem::path& path) {
    if (path.has_parent_path()) {
        std::error_code ignored;  // a folder that cannot be made shows as the file's own error
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    snapshots_.Write(Snapshot(), path, PngChannels::Rgb);
}

std::vector<PngFileWriter::Failure> RenderSystem::FinishSnapshots() { return snapshots_.Finish(); }

}  // namespace Engine
