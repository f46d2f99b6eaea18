// tvgen: the catalogue's generated content, from the one table of model lines and sizes in
// TelevisionLine.cpp: each line's DeviceCollection and listing picture, each size's Device and
// true-scale television template, and what the screens show.
#include "tools/contentgen/GeneratorCommand.h"
#include "tools/tvgen/AssetPaths.h"
#include "tools/tvgen/ContentWriter.h"
#include "tools/tvgen/Preview.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr const char* Usage =
    "usage: tvgen CONTENT_DIR                     write the catalogue, the television templates and their pictures\n"
    "       tvgen --check CONTENT_DIR             list what differs from what tvgen writes (exit 1 if anything)\n"
    "       tvgen --preview CONTENT_DIR OUT_DIR   draw every template standing and hung, one PNG each\n";

std::string WriteAll(const fs::path&, const fs::path& out) {
    const int files = TvGen::ContentWriter(out).WriteAll();
    return "wrote " + std::to_string(files) + " files under " + out.string();
}

std::optional<int> Preview(std::span<char* const> arguments) {
    if (arguments.size() != 3 || std::string_view(arguments[0]) != "--preview") return std::nullopt;
    const int pictures = TvGen::Preview::RenderAll(arguments[1], arguments[2]);
    std::cout << "tvgen: drew " << pictures << " templates into " << arguments[2] << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return ContentGen::GeneratorCommand("tvgen", TvGen::AssetPaths::Folders, Usage, WriteAll, Preview).Run(argc, argv);
}
