#pragma once

#include "tools/picdiff/PictureDifference.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace PicDiff {

// One picture of a pair of folders (or a pair of files), compared or the reason it could not be.
struct ComparedPicture {
    std::string name;                             // relative to the folders, or the first file's path
    std::optional<PictureDifference> difference;  // empty when the pictures could not be compared
    std::string problem;                          // why not: a file missing, unreadable or of another size

    bool Passes(const Tolerance& tolerance) const { return difference && tolerance.Admits(*difference); }
    // One line with the figures (or the problem), marked ok, OVER (outside the tolerance) or FAILED.
    std::string ReportLine(const Tolerance& tolerance) const;
};

// Two PNG files, or every PNG file under two folders paired by relative path (in path order; a
// picture under one folder only is a problem of its own). Throws Engine::ArgumentError when the
// paths are not two files or two folders.
std::vector<ComparedPicture> ComparePictures(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace PicDiff
