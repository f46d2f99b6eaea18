/*
 * Compares two content roots by listing the files of the generated folders under each, then
 * reporting in two passes: generated files that are missing or differ, then files that were not
 * generated. An empty result means they match.
 */
#include "tools/tvgen/ContentCheck.h"

#include "tools/tvgen/AssetPaths.h"

#include "engine/content/ContentError.h"
#include "engine/content/PngCodec.h"

#include <fstream>
#include <iterator>
#include <set>

namespace TvGen {
namespace {

namespace fs = std::filesystem;

// Paths are kept relative to the root so that the sets of two roots can be compared directly. A
// folder that doesn't exist adds nothing, since iterating over it would throw; its files then show
// up as missing or as extra.
std::set<fs::path> FilesUnder(const fs::path& root) {
    std::set<fs::path> files;
    for (const char* folder : AssetPaths::Folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root));
        }
    }
    return files;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture that can't be decoded counts as different, so it becomes a line in the report instead
// of ending the check.
bool Same(const fs::path& a, const fs::path& b) {
    if (a.extension() != ".png") return Bytes(a) == Bytes(b);
    try {
        return Engine::PngCodec::ReadFile(a) == Engine::PngCodec::ReadFile(b);
    } catch (const Engine::ContentError&) {
        return false;
    }
}

}  // namespace

std::vector<std::string> ContentCheck::Differences(const fs::path& generated, const fs::path& committed) {
    const std::set<fs::path> made = FilesUnder(generated), there = FilesUnder(committed);
    std::vector<std::string> differences;
    for (const fs::path& file : made) {
        if (!there.contains(file)) {
            differences.push_back((committed / file).string() + ": missing");
        } else if (!Same(generated / file, committed / file)) {
            differences.push_back((committed / file).string() + ": differs from what tvgen writes");
        }
    }
    for (const fs::path& file : there) {
        if (!made.contains(file)) differences.push_back((committed / file).string() + ": not made by tvgen");
    }
    return differences;
}

}  // namespace TvGen
