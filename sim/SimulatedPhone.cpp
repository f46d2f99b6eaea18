#include "sim/SimulatedPhone.h"

#include "engine/device/Platform.h"

#include <algorithm>

namespace Sim {

namespace {

SimScreen BuildScreen(const PhoneSettings& settings) {
    SimScreen screen(std::min(settings.width, settings.height), std::max(settings.width, settings.height),
                     settings.topInset, settings.dpi);
    if (settings.width > settings.height) screen.SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    return screen;
}

}  // namespace

SimulatedPhone::SimulatedPhone(const PhoneSettings& settings) : screen_(BuildScreen(settings)), app_(settings.dataDir) {
    Engine::Platform::Install({&screen_, &touches_, &app_});
}

SimulatedPhone::~SimulatedPhone() { Engine::Platform::Install({}); }

}  // namespace Sim
