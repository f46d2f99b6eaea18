#pragma once

#include "engine/content/PersistentFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace Engine::Testing {

// While it lives, the files PersistentFile writes find the disk full once they hold `room` bytes:
// a write takes what still fits, and the next one fails with ENOSPC, as a full disk answers.
class FullDisk {
public:
    explicit FullDisk(std::size_t room = 0) : previous_(PersistentFile::SetWriteCall(&Write)) { room_ = room; }
    ~FullDisk() { PersistentFile::SetWriteCall(previous_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static ssize_t Write(int fd, const void* data, std::size_t size) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (at < 0) return -1;
        const auto held = static_cast<std::size_t>(at);
        if (held >= room_) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, std::min(size, room_ - held));
    }

    static inline std::size_t room_ = 0;
    PersistentFile::WriteCall previous_;
};

}  // namespace Engine::Testing
