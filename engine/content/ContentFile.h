#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Reads whole content files.
class ContentFile {
public:
    // The file's bytes; nullopt when there is no such file. A name too long for a file, a path
    // that leads out of the content folder (Resources::ContentRoot) through a link, one that is no
    // regular file, or a read that fails, is a ContentError naming the file.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Whether there is such a file; the same names, links and kinds of file as for Read are
    // ContentErrors, but the file is not opened.
    static bool Exists(const std::filesystem::path& file);
};

}  // namespace Engine
