// tvgen: the catalogue's generated content, from the one table of model lines and sizes in
// TelevisionLine.cpp: each line's DeviceCollection and listing picture, each size's Device and
// true-scale television template, and what the screens show.
#include "tools/tvgen/ContentCheck.h"
#include "tools/tvgen/ContentWriter.h"
#include "tools/tvgen/Preview.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* Usage =
    "usage: tvgen CONTENT_DIR                     write the catalogue, the television templates and their pictures\n"
    "       tvgen --check CONTENT_DIR             list what differs from what tvgen writes (exit 1 if anything)\n"
    "       tvgen --preview CONTENT_DIR OUT_DIR   draw every template standing and hung, one PNG each\n";

int Check(const fs::path& content) {
    std::string pattern = (fs::temp_directory_path() / "tvgen-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    const fs::path generated = pattern;
    TvGen::ContentWriter(generated).WriteAll();
    const auto differences = TvGen::ContentCheck::Differences(generated, content);
    fs::remove_all(generated);
    for (const auto& line : differences) std::cerr << line << '\n';
    if (differences.empty()) return 0;
    std::cerr << "tvgen: the committed content is not what tvgen writes; run `tvgen " << content.string() << "`\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    try {
        if (argc == 2 && !mode.starts_with("-")) {
            const int files = TvGen::ContentWriter(argv[1]).WriteAll();
            std::cout << "tvgen: wrote " << files << " files under " << argv[1] << '\n';
            return 0;
        }
        if (argc == 3 && mode == "--check") return Check(argv[2]);
        if (argc == 4 && mode == "--preview") {
            const int pictures = TvGen::Preview::RenderAll(argv[2], argv[3]);
            std::cout << "tvgen: drew " << pictures << " templates into " << argv[3] << '\n';
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << "tvgen: " << error.what() << '\n';
        return 1;
    }
    std::cerr << Usage;
    return 2;
}
