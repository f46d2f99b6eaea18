// onboardgen: the tutorial pictures of the onboarding pages, drawn rather than painted so that
// anyone can make them again. The placed television is the catalogue's listing picture, so run
// tvgen first when that changes.
#include "tools/contentgen/ContentCheck.h"
#include "tools/onboardgen/OnboardArt.h"

#include "engine/content/PngCodec.h"

#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr const char* Folders[] = {"sprites/Onboarding"};
// The line the second picture shows.
constexpr const char* TelevisionPicture = "sprites/Catalogue/AuroraOled.png";

constexpr const char* Usage =
    "usage: onboardgen CONTENT_DIR           draw the onboarding pictures into CONTENT_DIR/sprites/Onboarding\n"
    "       onboardgen --check CONTENT_DIR   list what differs from what onboardgen draws (exit 1 if anything)\n";

// Reads from `content`, writes under `out`.
void WriteAll(const fs::path& content, const fs::path& out) {
    const fs::path folder = out / Folders[0];
    fs::remove_all(folder);
    fs::create_directories(folder);
    Engine::PngCodec::WriteFile(OnboardGen::OnboardArt::FindWall(), folder / "FindWall.png");
    const Engine::Picture television = Engine::PngCodec::ReadFile(content / TelevisionPicture);
    Engine::PngCodec::WriteFile(OnboardGen::OnboardArt::PlaceTv(television), folder / "PlaceTv.png");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    try {
        if (argc == 2 && !mode.starts_with("-")) {
            WriteAll(argv[1], argv[1]);
            std::cout << "onboardgen: drew " << (fs::path(argv[1]) / Folders[0]).string() << "/FindWall.png and PlaceTv.png\n";
            return 0;
        }
        if (argc == 3 && mode == "--check") {
            const fs::path content = argv[2];
            return ContentGen::ContentCheck::Run(content, Folders, "onboardgen",
                                                 [&content](const fs::path& out) { WriteAll(content, out); });
        }
    } catch (const std::exception& error) {
        std::cerr << "onboardgen: " << error.what() << '\n';
        return 1;
    }
    std::cerr << Usage;
    return 2;
}
