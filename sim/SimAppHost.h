#pragma once

#include "engine/core/Event.h"
#include "engine/device/AppHost.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Sim {

// The simulated host process, an Android phone's. Nothing leaves the simulator: a quit is only noted (the session
// ends the run after the frame) and links are collected, never opened. Main thread only.
class SimAppHost : public Engine::AppHost {
public:
    explicit SimAppHost(std::filesystem::path persistentDataPath);

    void Quit() override;
    void OpenURL(const std::string& url) override;
    std::string PersistentDataPath() const override { return dataPath_.string(); }
    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Android; }

    bool QuitRequested() const { return quitRequested_; }
    // The app is started again after it ended: its quit is forgotten.
    void Relaunch() { quitRequested_ = false; }
    // Every link the app asked to open, in order.
    const std::vector<std::string>& OpenedLinks() const { return links_; }
    // Whether the file `name` in the data folder is there and was not there when the host started,
    // or is another file now, was written since or holds other bytes: the app wrote it in this run.
    bool WroteDataFile(const std::string& name) const;

    // Raised inside Quit and OpenURL, for the trace.
    Engine::Event<> OnQuit;
    Engine::Event<const std::string&> OnOpenURL;

private:
    // What tells one state of a file from another. The time alone can miss a write in the same tick
    // of the file system's clock; a file replaced whole is another file, one written over holds
    // other bytes.
    struct FileState {
        std::uintmax_t device = 0;
        std::uintmax_t inode = 0;
        std::int64_t modifiedNs = 0;
        std::size_t contentHash = 0;
        bool operator==(const FileState&) const = default;
    };
    // Nothing for what is not a regular file that can be read.
    static std::optional<FileState> StateOf(const std::filesystem::path& path);

    std::filesystem::path dataPath_;
    std::map<std::string, FileState, std::less<>> filesAtStart_;
    bool quitRequested_ = false;
    std::vector<std::string> links_;
};

}  // namespace Sim
