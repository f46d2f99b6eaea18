/*
 * Notes what the app asks of its host and tells which data files this run wrote. The constructor
 * records the state of each readable regular file directly in the data folder. WroteDataFile
 * measures a file the same way later and compares the two, so the host must be built before the
 * app writes anything.
 */
#include "sim/SimAppHost.h"

#include "engine/content/PersistentFile.h"

#include <sys/stat.h>

#include <functional>
#include <system_error>

namespace Sim {

SimAppHost::SimAppHost(std::filesystem::path persistentDataPath) : dataPath_(std::move(persistentDataPath)) {
    std::error_code error;  // a folder that is not there yet holds nothing from before
    for (const auto& entry : std::filesystem::directory_iterator(dataPath_, error)) {
        if (auto state = StateOf(entry.path())) filesAtStart_[entry.path().filename().string()] = *state;
    }
}

std::optional<SimAppHost::FileState> SimAppHost::StateOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const Engine::PersistentFile::ReadResult read =
        Engine::PersistentFile(path.parent_path(), path.filename().string()).Read();
    if (read.missing || read.error) return std::nullopt;
    // The time is joined into one count of nanoseconds: 2 s and 5 ns give 2'000'000'005.
    return FileState{static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
                     std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
                     std::hash<std::string>{}(read.text)};
}

bool SimAppHost::WroteDataFile(const std::string& name) const {
    if (dataPath_.empty()) return false;
    const std::optional<FileState> now = StateOf(dataPath_ / name);
    if (!now) return false;
    const auto before = filesAtStart_.find(name);
    // A file rewritten with the same bytes still counts when its time or inode differs; a deleted
    // one has already returned false.
    return before == filesAtStart_.end() || before->second != *now;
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
