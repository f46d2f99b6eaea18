// tvgen: the catalogue's generated content, from the one table of model lines and sizes in
// TelevisionLine.cpp: each line's DeviceCollection and listing picture, each size's Device and
// true-scale television template, and what the screens show.
#include "tools/contentgen/ContentCheck.h"
#include "tools/tvgen/AssetPaths.h"
#include "tools/tvgen/ContentWriter.h"
#include "tools/tvgen/Preview.h"

#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr const char* Usage =
    "usage: tvgen CONTENT_DIR                     write the catalogue, the television templates and their pictures\n"
    "       tvgen --check CONTENT_DIR             list what differs from what tvgen writes (exit 1 if anything)\n"
    "       tvgen --preview CONTENT_DIR OUT_DIR   draw every template standing and hung, one PNG each\n";

int Check(const fs::path& content) {
    return ContentGen::ContentCheck::Run(content, TvGen::AssetPaths::Folders, "tvgen",
                                         [](const fs::path& folder) { TvGen::ContentWriter(folder).WriteAll(); });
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
