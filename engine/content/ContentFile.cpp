#include "engine/content/ContentFile.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#if defined(SYS_openat2)
#include <linux/openat2.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const fs::path& file, const std::string& problem) {
    throw ContentError({file.string(), "", ""}, problem);
}

std::size_t LongestName(const fs::path& file) {
    std::size_t longest = 0;
    for (const fs::path& part : file) longest = std::max(longest, part.native().size());
    return longest;
}

// Content is what lies in the content folder: a link that leads out of it is refused, as a path
// that climbs out of it is.
void RequireInsideContentRoot(const fs::path& file) {
    std::error_code error;
    const fs::path root = fs::canonical(ContentFolder::Path(), error);
    if (error) Refuse(file, fmt::format("the content folder cannot be found: {}", error.message()));
    const fs::path real = fs::canonical(file, error);
    if (error) Refuse(file, fmt::format("cannot be followed to a file: {}", error.message()));
    if (std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first != root.end()) {
        Refuse(file, fmt::format("leads out of the content folder, to {}", MessageText::Quote(real.string())));
    }
}

// An open file, closed when this goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// `file` opened in one look-up of its path from the content folder, which fails rather than pass a
// link or leave the folder; none when it is not plainly below the folder, or the look-up fails for
// any reason (a link, no such file, a system without such look-ups), for the full path to decide.
std::optional<Descriptor> OpenPlainlyBelowRoot([[maybe_unused]] const fs::path& file) {
#if defined(SYS_openat2)
    const fs::path relative = file.lexically_relative(ContentFolder::Path());
    if (relative.empty() || *relative.begin() == ".." || ContentFolder::Descriptor() < 0) return std::nullopt;
    open_how how{};
    // Not blocking: a FIFO in place of a file opens at once, and is then refused for what it is.
    how.flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    const long fd = ::syscall(SYS_openat2, ContentFolder::Descriptor(), relative.c_str(), &how, sizeof how);
    if (fd >= 0) return Descriptor(static_cast<int>(fd));
#endif
    return std::nullopt;
}

// `file` open for reading; none when there is no such file.
std::optional<Descriptor> Open(const fs::path& file) {
    // Said whether or not the folders on the way exist, so that the reason does not hang on them.
    if (LongestName(file) > NAME_MAX || file.native().size() >= PATH_MAX) {
        Refuse(file, fmt::format("the name is too long for a file ({} bytes, {} in its longest folder or file name)",
                                 file.native().size(), LongestName(file)));
    }
    if (std::optional<Descriptor> plain = OpenPlainlyBelowRoot(file)) return plain;
    std::error_code error;
    // A missing folder on the way also means "no such file".
    if (!fs::exists(fs::status(file, error))) return std::nullopt;
    RequireInsideContentRoot(file);
    Descriptor followed(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (followed.Get() < 0) Refuse(file, fmt::format("cannot open: {}", std::strerror(errno)));
    return followed;
}

// The size of the open `file`, which must be a regular file.
std::size_t RegularFileSize(const Descriptor& opened, const fs::path& file) {
    struct stat status {};
    if (::fstat(opened.Get(), &status) != 0) Refuse(file, fmt::format("cannot look at: {}", std::strerror(errno)));
    if (!S_ISREG(status.st_mode)) Refuse(file, "not a regular file");
    return static_cast<std::size_t>(status.st_size);
}

}  // namespace

bool ContentFile::Exists(const std::filesystem::path& file) {
    const std::optional<Descriptor> opened = Open(file);
    if (!opened) return false;
    RegularFileSize(*opened, file);
    return true;
}

std::optional<std::string> ContentFile::Read(const std::filesystem::path& file) {
    const std::optional<Descriptor> opened = Open(file);
    if (!opened) return std::nullopt;
    // Read straight into a string of the file's size, and on to the end should it have grown.
    std::string bytes(RegularFileSize(*opened, file), '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) bytes.resize(bytes.size() + 4096);
        const ssize_t got = ::read(opened->Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Refuse(file, fmt::format("read failed: {}", std::strerror(errno)));
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace Engine
