#include "engine/render/ScreenCapture.h"

#include "engine/device/Application.h"

#include <utility>

namespace Engine {
namespace {

std::vector<std::filesystem::path>& Pending() {
    static std::vector<std::filesystem::path> pending;
    return pending;
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& filename) {
    std::filesystem::path path(filename);
    if (path.is_relative()) path = std::filesystem::path(Application::PersistentDataPath()) / path;
    Pending().push_back(std::move(path));
}

bool ScreenCapture::HasPending() { return !Pending().empty(); }

std::vector<std::filesystem::path> ScreenCapture::TakePending() { return std::exchange(Pending(), {}); }

}  // namespace Engine
