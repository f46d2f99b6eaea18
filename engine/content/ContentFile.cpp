#include "engine/content/ContentFile.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>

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

}  // namespace

std::optional<std::string> ContentFile::Read(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = fs::status(file, error);
    // Said whether or not the folders on the way exist, so that the reason does not hang on them.
    if (LongestName(file) > NAME_MAX || file.native().size() >= PATH_MAX || error == std::errc::filename_too_long) {
        Refuse(file, fmt::format("the name is too long for a file ({} bytes, {} in its longest folder or file name)",
                                 file.native().size(), LongestName(file)));
    }
    // A missing folder on the way also means "no such file".
    if (!fs::exists(status)) return std::nullopt;
    RequireInsideContentRoot(file);
    if (!fs::is_regular_file(status)) Refuse(file, "not a regular file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) Refuse(file, fmt::format("cannot open: {}", std::strerror(errno)));
    // In blocks: a character at a time was a noticeable part of the app's start.
    std::string bytes;
    char block[1 << 14];
    while (stream.read(block, sizeof block) || stream.gcount() > 0) bytes.append(block, stream.gcount());
    if (stream.bad()) Refuse(file, "read failed");
    return bytes;
}

}  // namespace Engine
