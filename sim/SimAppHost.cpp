#include "sim/SimAppHost.h"

namespace Sim {

SimAppHost::SimAppHost(std::filesystem::path persistentDataPath) : dataPath_(std::move(persistentDataPath)) {}

void SimAppHost::Quit() {
    quitRequested_ = true;
    OnQuit.Invoke();
}

void SimAppHost::OpenURL(const std::string& url) {
    links_.push_back(url);
    OnOpenURL.Invoke(url);
}

}  // namespace Sim
