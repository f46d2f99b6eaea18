/*
 * Queues capture requests in one process-wide list until the renderer collects them; relative
 * paths are resolved when the request is made.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/device/Application.h"

#include <utility>

namespace Engine {
namespace {

std::vector<ScreenCapture::Request>& Pending() {
    static std::vector<ScreenCapture::Request> pending;
    return pending;
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& filename, Done onDone) {
    std::filesystem::path path(filename);
    if (path.is_relative()) path = std::filesystem::path(Application::PersistentDataPath()) / path;
    Pending().push_back({std::move(path), std::move(onDone)});
}

bool ScreenCapture::HasPending() { return !Pending().empty(); }

// Empties the queue in the same step, so a request made while these are being handled waits for
// the next take.
std::vector<ScreenCapture::Request> ScreenCapture::TakePending() { return std::exchange(Pending(), {}); }

}  // namespace Engine
