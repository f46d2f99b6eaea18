#include "engine/device/Platform.h"

#include "engine/core/Errors.h"

#include <string>

namespace Engine {
namespace {

PlatformDevices installed;

template <class Device>
Device& Require(Device* device, const char* what) {
    if (!device) throw InvalidOperationError(std::string("No ") + what + " device is installed on this platform");
    return *device;
}

}  // namespace

void Platform::Install(const PlatformDevices& devices) { installed = devices; }
const PlatformDevices& Platform::Devices() { return installed; }

int Screen::Width() { return Require(installed.screen, "screen").Width(); }
int Screen::Height() { return Require(installed.screen, "screen").Height(); }
ScreenOrientation Screen::Orientation() { return Require(installed.screen, "screen").Orientation(); }
Rect Screen::SafeArea() { return Require(installed.screen, "screen").SafeArea(); }
float Screen::Dpi() { return Require(installed.screen, "screen").Dpi(); }

const std::vector<Touch>& Input::Touches() { return Require(installed.touches, "touch").Touches(); }
int Input::TouchCount() { return static_cast<int>(Touches().size()); }

const Touch& Input::GetTouch(int index) {
    const auto& touches = Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw ArgumentError("Input::GetTouch(" + std::to_string(index) + "): there are " +
                            std::to_string(touches.size()) + " touches this frame");
    }
    return touches[static_cast<std::size_t>(index)];
}

void Application::Quit() { Require(installed.app, "application host").Quit(); }
void Application::OpenURL(const std::string& url) { Require(installed.app, "application host").OpenURL(url); }
std::string Application::PersistentDataPath() { return Require(installed.app, "application host").PersistentDataPath(); }

}  // namespace Engine
