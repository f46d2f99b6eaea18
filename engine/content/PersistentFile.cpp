#include "engine/content/PersistentFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view TempSuffix = ".tmp";
// mkostemps fills these in with a name no other writer has.
constexpr std::string_view TempUnique = "XXXXXX";

// Call right after the failing call, before anything can change errno.
std::string SystemError(std::string_view step) { return fmt::format("{} failed: {}", step, std::strerror(errno)); }

// Closes a file descriptor on every path out of the I/O functions below.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closing can report a late write error, so the writer checks it.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// Why a file of this kind is not read, or nothing for a regular file.
std::optional<std::string> NotRegular(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return std::nullopt;
    const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                       : S_ISFIFO(status.st_mode) ? "a FIFO"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                       : S_ISCHR(status.st_mode)  ? "a character device"
                       : S_ISBLK(status.st_mode)  ? "a block device"
                                                  : "of an unknown kind";
    return fmt::format("it is {}, not a regular file", kind);
}

std::atomic<PersistentFile::WriteCall>& WriteCallInUse() {
    static std::atomic<PersistentFile::WriteCall> call{&::write};
    return call;
}

bool WriteAll(int fd, std::string_view text) {
    const PersistentFile::WriteCall write = WriteCallInUse().load();
    while (!text.empty()) {
        const ssize_t count = write(fd, text.data(), text.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Writers of one folder take turns, so that a temp file found while holding the lock is known to be
// abandoned. False where the file system has no such locks; unique temp names keep writes whole then.
bool LockFolder(int directory) {
    while (::flock(directory, LOCK_EX) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace

PersistentFile::PersistentFile(std::filesystem::path folder, std::string_view name)
    : folder_(std::move(folder)), name_(name), path_(folder_ / name_) {}

PersistentFile::WriteCall PersistentFile::SetWriteCall(WriteCall call) { return WriteCallInUse().exchange(call); }

PersistentFile::ReadResult PersistentFile::Read() const {
    // Looked at before opening, so that no device is opened; and again after, in case the file was
    // swapped in between. Non-blocking, so that opening a FIFO returns at once to be refused.
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0) {
        if (errno == ENOENT) return {{}, true, std::nullopt};
        return {{}, false, SystemError("stat")};
    }
    if (auto problem = NotRegular(status)) return {{}, false, std::move(problem)};
    FileDescriptor file(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid()) {
        if (errno == ENOENT) return {{}, true, std::nullopt};
        return {{}, false, SystemError("open")};
    }
    if (::fstat(file.Get(), &status) != 0) return {{}, false, SystemError("fstat")};
    if (auto problem = NotRegular(status)) return {{}, false, std::move(problem)};

    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return {{}, false, SystemError("read")};
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return {std::move(text), false, std::nullopt};
}

std::optional<std::string> PersistentFile::Replace(std::string_view text) {
    std::error_code folderError;
    std::filesystem::create_directories(folder_, folderError);
    if (folderError) return fmt::format("creating the folder failed: {}", folderError.message());

    FileDescriptor directory(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.Valid()) return SystemError("opening the folder");
    if (LockFolder(directory.Get()) && !swept_) {
        RemoveAbandonedTempFiles();
        swept_ = true;
    }

    std::string temp = (folder_ / fmt::format("{}.{}{}", name_, TempUnique, TempSuffix)).string();
    FileDescriptor out(::mkostemps(temp.data(), static_cast<int>(TempSuffix.size()), O_CLOEXEC));
    if (!out.Valid()) return SystemError("creating the temp file");
    std::optional<std::string> error;
    if (!WriteAll(out.Get(), text)) {
        error = SystemError("write");
    } else if (::fsync(out.Get()) != 0) {
        error = SystemError("fsync");
    } else if (!out.Close()) {
        error = SystemError("close");
    } else if (::rename(temp.c_str(), path_.c_str()) != 0) {
        error = SystemError("rename");
    }
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    if (::fsync(directory.Get()) != 0) return SystemError("syncing the folder");
    return std::nullopt;
}

void PersistentFile::RemoveAbandonedTempFiles() const {
    const std::string prefix = name_ + ".";
    const std::size_t length = prefix.size() + TempUnique.size() + TempSuffix.size();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == length && name.starts_with(prefix) && name.ends_with(TempSuffix)) {
            ::unlink(entry->path().c_str());
        }
    }
}

}  // namespace Engine
