// onboardgen: the tutorial pictures of the onboarding pages, drawn rather than painted so that
// anyone can make them again. The placed television is the catalogue's listing picture, so run
// tvgen first when that changes.
#include "tools/contentgen/GeneratorCommand.h"
#include "tools/onboardgen/OnboardArt.h"

#include "engine/content/PngCodec.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* Folders[] = {"sprites/Onboarding"};
// The line the second picture shows.
constexpr const char* TelevisionPicture = "sprites/Catalogue/AuroraOled.png";

constexpr const char* Usage =
    "usage: onboardgen CONTENT_DIR           draw the onboarding pictures into CONTENT_DIR/sprites/Onboarding\n"
    "       onboardgen --check CONTENT_DIR   list what differs from what onboardgen draws (exit 1 if anything)\n";

// Reads from `content`, writes under `out`.
std::string WriteAll(const fs::path& content, const fs::path& out) {
    const fs::path folder = out / Folders[0];
    fs::remove_all(folder);
    fs::create_directories(folder);
    Engine::PngCodec::WriteFile(OnboardGen::OnboardArt::FindWall(), folder / "FindWall.png");
    const Engine::Picture television = Engine::PngCodec::ReadFile(content / TelevisionPicture);
    Engine::PngCodec::WriteFile(OnboardGen::OnboardArt::PlaceTv(television), folder / "PlaceTv.png");
    return "drew " + folder.string() + "/FindWall.png and PlaceTv.png";
}

}  // namespace

int main(int argc, char** argv) {
    return ContentGen::GeneratorCommand("onboardgen", Folders, Usage, WriteAll).Run(argc, argv);
}
