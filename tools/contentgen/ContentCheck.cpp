/*
 * Compares what a generator writes with the committed content. The generator fills a temporary
 * folder, and both trees are then listed as sets of paths relative to their own roots, so that a
 * file has the same key in each. The sets show which files are missing or surplus, and files found
 * in both are compared by content.
 */
#include "tools/contentgen/ContentCheck.h"

#include "engine/content/ContentError.h"
#include "engine/content/PngCodec.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace ContentGen {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> FilesUnder(const fs::path& root, ContentCheck::Folders folders) {
    std::set<fs::path> files;
    for (const char* folder : folders) {
        // A folder absent from one tree counts as empty, so its files are reported as missing or
        // surplus and the iterator does not throw.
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

bool Same(const fs::path& a, const fs::path& b) {
    if (a.extension() != ".png") return Bytes(a) == Bytes(b);
    try {
        return Engine::PngCodec::ReadFile(a) == Engine::PngCodec::ReadFile(b);
    } catch (const Engine::ContentError&) {
        // A picture whose decoding throws ContentError counts as different, so the comparison
        // still reaches the remaining files.
        return false;
    }
}

}  // namespace

std::vector<std::string> ContentCheck::Differences(const fs::path& generated, const fs::path& committed,
                                                   Folders folders, std::string_view tool) {
    const std::set<fs::path> made = FilesUnder(generated, folders), there = FilesUnder(committed, folders);
    const std::string by(tool);
    std::vector<std::string> differences;
    for (const fs::path& file : made) {
        if (!there.contains(file)) {
            differences.push_back((committed / file).string() + ": missing");
        } else if (!Same(generated / file, committed / file)) {
            differences.push_back((committed / file).string() + ": differs from what " + by + " writes");
        }
    }
    // Files in both trees were compared above, so this pass looks only for surplus ones.
    for (const fs::path& file : there) {
        if (!made.contains(file)) differences.push_back((committed / file).string() + ": not made by " + by);
    }
    return differences;
}

int ContentCheck::Run(const fs::path& committed, Folders folders, std::string_view tool,
                      const std::function<void(const fs::path& folder)>& write) {
    // mkdtemp replaces the six X's in place, so the template has to be a writable string, which
    // afterwards holds the name of the folder made.
    std::string pattern = (fs::temp_directory_path() / (std::string(tool) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    const fs::path generated = pattern;
    write(generated);
    const auto differences = Differences(generated, committed, folders, tool);
    fs::remove_all(generated);
    for (const auto& line : differences) std::cerr << line << '\n';
    if (differences.empty()) return 0;
    std::cerr << tool << ": the committed content is not what " << tool << " writes; run `" << tool << " "
              << committed.string() << "`\n";
    return 1;
}

}  // namespace ContentGen
