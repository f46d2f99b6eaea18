/*
 * Notes quits and links and raises an event for each. The constructor also takes a snapshot of the
 * data folder's file times, which WroteDataFile compares with the present ones.
 */
#include "sim/SimAppHost.h"

#include <system_error>

namespace Sim {

SimAppHost::SimAppHost(std::filesystem::path persistentDataPath) : dataPath_(std::move(persistentDataPath)) {
    std::error_code error;  // a folder that is not there yet holds nothing from before
    for (const auto& entry : std::filesystem::directory_iterator(dataPath_, error)) {
        if (entry.is_regular_file(error)) filesAtStart_[entry.path().filename()] = entry.last_write_time(error);
    }
}

bool SimAppHost::WroteDataFile(const std::string& name) const {
    const std::filesystem::path path = dataPath_ / name;
    std::error_code error;
    // With an empty data path, `path` would be just the name and resolve against the working
    // directory, so the answer is false.
    if (dataPath_.empty() || !std::filesystem::is_regular_file(path, error)) return false;
    const auto before = filesAtStart_.find(path.filename());
    return before == filesAtStart_.end() || std::filesystem::last_write_time(path, error) != before->second;
}

void SimAppHost::Quit() {
    quitRequested_ = true;
    OnQuit.Invoke();
}

void SimAppHost::OpenURL(const std::string& url) {
    links_.push_back(url);
    OnOpenURL.Invoke(url);
}

}  // namespace Sim
