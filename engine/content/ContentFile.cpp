#include "engine/content/ContentFile.h"

#include "engine/content/ContentError.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

std::optional<std::string> ContentFile::Read(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing folder on the way, or a name too long to exist, also means "no such file".
    if (!std::filesystem::exists(status)) return std::nullopt;
    if (!std::filesystem::is_regular_file(status)) throw ContentError({file.string(), "", ""}, "not a regular file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError({file.string(), "", ""}, fmt::format("cannot open: {}", std::strerror(errno)));
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) throw ContentError({file.string(), "", ""}, "read failed");
    return bytes;
}

}  // namespace Engine
