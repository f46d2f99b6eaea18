// argen: the AR view's pictures (panels, icons, the size buttons, the scan animation), drawn
// rather than painted so that anyone can make them again.
#include "tools/argen/ArArt.h"
#include "tools/contentgen/GeneratorCommand.h"

#include "engine/content/PngCodec.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* Folders[] = {"sprites/AR"};

constexpr const char* Usage =
    "usage: argen CONTENT_DIR           draw the AR view's pictures into CONTENT_DIR/sprites/AR\n"
    "       argen --check CONTENT_DIR   list what differs from what argen draws (exit 1 if anything)\n";

std::string WriteAll(const fs::path& out) {
    const fs::path folder = out / Folders[0];
    fs::remove_all(folder);
    for (const auto& [path, picture] : ArGen::ArArt::All()) {
        const fs::path file = out / "sprites" / (path + ".png");
        fs::create_directories(file.parent_path());
        Engine::PngCodec::WriteFile(picture, file);
    }
    return "drew " + folder.string();
}

}  // namespace

int main(int argc, char** argv) {
    const ContentGen::GeneratorCommand command("argen", Folders, Usage,
                                               [](const fs::path&, const fs::path& out) { return WriteAll(out); });
    return command.Run(argc, argv);
}
