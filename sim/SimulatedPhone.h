#pragma once

#include "sim/SimARTracking.h"
#include "sim/SimAnalyticsSdk.h"
#include "sim/SimAppHost.h"
#include "sim/SimCameraFeed.h"
#include "sim/SimLocation.h"
#include "sim/SimNativeBridge.h"
#include "sim/SimPermissions.h"
#include "sim/SimScreen.h"
#include "sim/SimTouches.h"

#include "engine/content/SettingsStore.h"
#include "engine/device/DeviceInstallation.h"

#include <filesystem>
#include <optional>

namespace Sim {

// How the phone is built for a run.
struct PhoneSettings {
    int width = SimScreen::DefaultWidth;    // as held at start
    int height = SimScreen::DefaultHeight;  // as held at start; wider than high starts in landscape-left
    int topInset = SimScreen::DefaultTopInset;
    float dpi = SimScreen::DefaultDpi;
    std::filesystem::path dataDir;  // the app's persistent data folder, made absolute; none: no stored settings
    std::filesystem::path outDir;   // where the share sheet and the gallery keep copies; none: not kept
    TrackingMode tracking = {};     // exact unless asked
};

// The simulated phone's devices, installed as the platform for as long as the phone lives (one
// phone at a time). A new device is a member here and one line in the constructor's installation.
class SimulatedPhone {
public:
    explicit SimulatedPhone(const PhoneSettings& settings);
    ~SimulatedPhone();
    SimulatedPhone(const SimulatedPhone&) = delete;
    SimulatedPhone& operator=(const SimulatedPhone&) = delete;

    SimScreen& Screen() { return screen_; }
    SimTouches& Touches() { return touches_; }
    SimAppHost& App() { return app_; }
    SimAnalyticsSdk& Analytics() { return analytics_; }
    SimARTracking& Tracking() { return tracking_; }
    SimNativeBridge& Native() { return native_; }
    const SimNativeBridge& Native() const { return native_; }
    // The camera's picture, for the renderer.
    SimCameraFeed& CameraFeed() { return feed_; }
    SimLocation& Location() { return location_; }
    SimPermissions& Permissions() { return permissions_; }
    const SimScreen& Screen() const { return screen_; }
    const SimAppHost& App() const { return app_; }
    const SimAnalyticsSdk& Analytics() const { return analytics_; }
    const SimARTracking& Tracking() const { return tracking_; }
    const SimLocation& Location() const { return location_; }
    const SimPermissions& Permissions() const { return permissions_; }
    // The stored settings in the data folder; null for a phone without one.
    Engine::SettingsStore* StoredSettings() { return settings_ ? &*settings_ : nullptr; }

    // The app is started again, as in a new process (what it keeps in statics is reset through
    // Engine::ProcessState), on the phone put back as it was made: its first turn, no permission
    // held, location at the default answer, the camera at its start and no AR session or plane; the
    // SDK's answers to the last run's checks reach nothing. The room, the answers set for the SDK and
    // what the app stored in the data folder stay, and so does the tracking mode, its noise started
    // again from its seed. Call it with no session on the phone.
    void Relaunch();

private:
    SimScreen screen_;
    Engine::ScreenOrientation firstOrientation_ = screen_.Orientation();
    SimTouches touches_;
    SimAppHost app_;
    SimAnalyticsSdk analytics_;
    SimARTracking tracking_{screen_};
    SimCameraFeed feed_{tracking_};
    SimLocation location_;
    SimPermissions permissions_;
    SimNativeBridge native_;
    std::optional<Engine::SettingsStore> settings_;
    Engine::DeviceInstallation installation_;  // last: removed before the devices go
};

}  // namespace Sim
