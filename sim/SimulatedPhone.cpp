/*
 * Builds the simulated devices from the settings, registers them as the platform's, and puts them
 * back to their starting state for a relaunch. The stored settings exist only when a data folder
 * is given; they are installed by pointer, so the destructor withdraws them before the member
 * goes.
 */
#include "sim/SimulatedPhone.h"

#include "engine/content/Settings.h"
#include "engine/core/ProcessState.h"

#include <algorithm>

namespace Sim {

namespace {

SimScreen BuildScreen(const PhoneSettings& settings) {
    // SimScreen takes portrait sizes, so the shorter side is the width: 2340 x 1080 becomes 1080 x
    // 2340 turned to landscape-left. A square screen stays portrait.
    SimScreen screen(std::min(settings.width, settings.height), std::max(settings.width, settings.height),
                     settings.topInset, settings.dpi);
    if (settings.width > settings.height) screen.SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    return screen;
}

// The app's paths and the screenshot's URL are absolute on a phone, whatever folder the run began in.
std::filesystem::path AbsoluteDataFolder(const std::filesystem::path& folder) {
    // An empty path stays empty, so that it still means no data folder.
    return folder.empty() ? folder : std::filesystem::absolute(folder);
}

}  // namespace

SimulatedPhone::SimulatedPhone(const PhoneSettings& settings)
    : screen_(BuildScreen(settings)), app_(AbsoluteDataFolder(settings.dataDir)), native_(settings.outDir) {
    tracking_.SetMode(settings.tracking);
    installation_.Add<Engine::ScreenDevice>(screen_);
    installation_.Add<Engine::TouchDevice>(touches_);
    installation_.Add<Engine::AppHost>(app_);
    installation_.Add<Engine::AnalyticsSdk>(analytics_);
    installation_.Add<Engine::ARTrackingDevice>(tracking_);
    installation_.Add<Engine::LocationDevice>(location_);
    installation_.Add<Engine::PermissionsDevice>(permissions_);
    installation_.Add<Engine::NativeBridge>(native_);
    if (!settings.dataDir.empty()) {
        settings_.emplace(app_.PersistentDataPath());
        Engine::Settings::Install(&*settings_);
    }
}

void SimulatedPhone::Relaunch() {
    Engine::ProcessState::Relaunch();
    app_.Relaunch();
    analytics_.Relaunch();
    // firstOrientation_ was read from the screen when the phone was built, so a phone made wide
    // returns to landscape-left.
    screen_.SetOrientation(firstOrientation_);
    permissions_.Reset();
    location_.SetAnswer({});
    tracking_.PlaceCamera({});
    tracking_.ResetSession();
    tracking_.SetSessionRunning(false);
    tracking_.SetPlaneDetection(false);
    // Setting the mode it already has is what starts the noise again from its seed.
    tracking_.SetMode(tracking_.Mode());
}

SimulatedPhone::~SimulatedPhone() {
    if (settings_) Engine::Settings::Install(nullptr);
}

}  // namespace Sim
