#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// One file in a persistent data folder that other processes of the app may write as well. It is
// read only when it is a regular file (a FIFO or device there would block or never end), and
// replaced atomically: the text goes to a temp file of its own beside it, reaches the disk, and is
// renamed over the old file, and the folder is synced so the rename itself survives a power loss. A
// process killed at any moment, or two writing at once, leave the old or a new file, never a
// damaged one.
class PersistentFile {
public:
    struct ReadResult {
        std::string text;
        bool missing = false;
        std::optional<std::string> error;  // why the file cannot be read
    };

    PersistentFile(std::filesystem::path folder, std::string_view name);

    // The system call every Replace writes through. Tests put one in its place that fails as a full
    // disk does; Replace then reports the system's reason as it would for the disk. Returns the call
    // it replaced.
    using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
    static WriteCall SetWriteCall(WriteCall call);

    ReadResult Read() const;
    // Creates the folder when missing. Returns what failed, if anything; the old file is untouched then.
    std::optional<std::string> Replace(std::string_view text);

    const std::filesystem::path& Path() const { return path_; }

private:
    // Removes the temp files that writers killed mid-write left; the caller holds the folder's lock,
    // so no live writer owns one.
    void RemoveAbandonedTempFiles() const;

    std::filesystem::path folder_;
    std::string name_;
    std::filesystem::path path_;
    bool swept_ = false;
};

}  // namespace Engine
