/*
 * Pairs up PNG files and turns each pair into a ComparedPicture holding either measured figures or
 * the reason there are none. ComparePictures picks the route: two folders are listed and matched
 * by relative path, two files form a single pair, and other combinations throw. Both routes read
 * pictures through CompareFiles, which decodes a pair and hands it to Difference. A failure in one
 * pair is kept as text in its entry, so the rest of a folder is still compared.
 */
#include "tools/picdiff/PictureComparison.h"

#include "engine/content/PngCodec.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <set>

namespace PicDiff {
namespace {

namespace fs = std::filesystem;

ComparedPicture CompareFiles(std::string name, const fs::path& first, const fs::path& second) {
    ComparedPicture compared{std::move(name), std::nullopt, {}};
    try {
        const Engine::Picture a = Engine::PngCodec::ReadFile(first);
        const Engine::Picture b = Engine::PngCodec::ReadFile(second);
        // Difference rejects unequal sizes as well, but it sees only pixels; testing here first
        // lets the message name both files.
        if (a.Width() != b.Width() || a.Height() != b.Height()) {
            compared.problem =
                fmt::format("'{}' is {}x{} and '{}' is {}x{}: pictures of different sizes", first.string(), a.Width(),
                            a.Height(), second.string(), b.Width(), b.Height());
        } else {
            compared.difference = Difference(a, b);
        }
    } catch (const std::exception& failure) {
        compared.problem = failure.what();
    }
    return compared;
}

std::set<fs::path> PicturesUnder(const fs::path& folder) {
    std::set<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            pictures.insert(entry.path().lexically_relative(folder));
    }
    return pictures;
}

std::vector<ComparedPicture> CompareFolders(const fs::path& first, const fs::path& second) {
    const std::set<fs::path> inFirst = PicturesUnder(first);
    const std::set<fs::path> inSecond = PicturesUnder(second);
    // The union gives a name found on one side its own entry, and the set's ordering puts the
    // result in path order without duplicates.
    std::set<fs::path> all = inFirst;
    all.insert(inSecond.begin(), inSecond.end());
    std::vector<ComparedPicture> compared;
    for (const fs::path& name : all) {
        if (!inSecond.contains(name)) {
            compared.push_back({name.string(), std::nullopt, fmt::format("not in '{}'", second.string())});
        } else if (!inFirst.contains(name)) {
            compared.push_back({name.string(), std::nullopt, fmt::format("not in '{}'", first.string())});
        } else {
            compared.push_back(CompareFiles(name.string(), first / name, second / name));
        }
    }
    return compared;
}

}  // namespace

// The mark is padded to six characters, the length of FAILED, so names line up in all three cases.
// Without a difference there are no figures to print, hence the early return.
std::string ComparedPicture::ReportLine(const Tolerance& tolerance) const {
    if (!difference) return fmt::format("FAILED {}: {}", name, problem);
    const PictureDifference& d = *difference;
    return fmt::format(
        "{:<6} {}: mean difference R {:.2f} G {:.2f} B {:.2f} A {:.2f}, worst {}x{} tile {:.2f} at x {} y {} "
        "from the top-left (of 255; bounds {} and {})",
        Passes(tolerance) ? "ok" : "OVER", name, d.channelMeans[0], d.channelMeans[1], d.channelMeans[2],
        d.channelMeans[3], PictureDifference::TileSize, PictureDifference::TileSize, d.worstTileMean, d.worstTileX,
        d.worstTileY, tolerance.channelMean, tolerance.tileMean);
}

std::vector<ComparedPicture> ComparePictures(const fs::path& first, const fs::path& second) {
    if (fs::is_directory(first) && fs::is_directory(second)) return CompareFolders(first, second);
    if (fs::is_regular_file(first) && fs::is_regular_file(second)) return {CompareFiles(first.string(), first, second)};
    const auto kind = [](const fs::path& path) {
        return fs::is_directory(path) ? "a folder" : fs::is_regular_file(path) ? "a file" : "missing";
    };
    throw Engine::ArgumentError(fmt::format("expected two PNG files or two folders, got '{}' ({}) and '{}' ({})",
                                            first.string(), kind(first), second.string(), kind(second)));
}

}  // namespace PicDiff
