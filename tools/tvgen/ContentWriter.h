#pragma once

#include <filesystem>

namespace TvGen {

// Writes everything tvgen makes under a content folder, after emptying the folders tvgen owns
// (AssetPaths::Folders), so a size or line taken out of the table leaves no file behind.
class ContentWriter {
public:
    explicit ContentWriter(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

    // Returns the number of files written.
    int WriteAll() const;

private:
    std::filesystem::path root_;
};

}  // namespace TvGen
