// argen: the AR view's pictures (panels, icons, the size buttons, the scan animation), drawn
// rather than painted so that anyone can make them again.
#include "tools/argen/ArArt.h"
#include "tools/contentgen/ContentCheck.h"

#include "engine/content/PngCodec.h"

#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr const char* Folders[] = {"sprites/AR"};

constexpr const char* Usage =
    "usage: argen CONTENT_DIR           draw the AR view's pictures into CONTENT_DIR/sprites/AR\n"
    "       argen --check CONTENT_DIR   list what differs from what argen draws (exit 1 if anything)\n";

void WriteAll(const fs::path& out) {
    const fs::path folder = out / Folders[0];
    fs::remove_all(folder);
    for (const auto& [path, picture] : ArGen::ArArt::All()) {
        const fs::path file = out / "sprites" / (path + ".png");
        fs::create_directories(file.parent_path());
        Engine::PngCodec::WriteFile(picture, file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    try {
        if (argc == 2 && !mode.starts_with("-")) {
            WriteAll(argv[1]);
            std::cout << "argen: drew " << (fs::path(argv[1]) / Folders[0]).string() << "\n";
            return 0;
        }
        if (argc == 3 && mode == "--check") {
            return ContentGen::ContentCheck::Run(argv[2], Folders, "argen", [](const fs::path& out) { WriteAll(out); });
        }
    } catch (const std::exception& error) {
        std::cerr << "argen: " << error.what() << '\n';
        return 1;
    }
    std::cerr << Usage;
    return 2;
}
