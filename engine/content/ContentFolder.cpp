/*
 * Holds the process's one content folder and works out which file below it an asset is read from.
 * Path, Descriptor and FileFor share the state that Set fills, and they throw until Set has run.
 * The typed FileFor normalizes the path and picks a kind, then hands over to the other overload,
 * which expects a normalized path.
 */
#include "engine/content/ContentFolder.h"

#include "engine/content/ContentPath.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/Picture.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

namespace Engine {
namespace {

struct Opened {
    std::optional<std::filesystem::path> path;
    int descriptor = -1;  // opened on first use
};

Opened& Folder() {
    static Opened folder;
    return folder;
}

}  // namespace

// Compares exact types, so a class derived from Picture counts as Data.
ContentFolder::FileKind ContentFolder::KindOf(std::type_index type) {
    if (type == std::type_index(typeid(Picture))) return FileKind::Picture;
    if (type == std::type_index(typeid(ObjectTemplate))) return FileKind::Template;
    if (type == std::type_index(typeid(TextAsset))) return FileKind::Text;
    return FileKind::Data;
}

void ContentFolder::Set(std::filesystem::path folder) {
    Opened& opened = Folder();
    // Back to -1, so that the next Descriptor call opens the new folder instead of using a closed
    // number.
    if (opened.descriptor >= 0) ::close(std::exchange(opened.descriptor, -1));
    opened.path = std::move(folder);
    Resources::UnloadAll();
}

const std::filesystem::path& ContentFolder::Path() {
    const auto& folder = Folder().path;
    if (!folder) throw InvalidOperationError("No content folder is set; call ContentFolder::Set first");
    return *folder;
}

int ContentFolder::Descriptor() {
    Opened& opened = Folder();
    // A failed open leaves -1 behind, so the next call tries again.
    if (opened.descriptor < 0) opened.descriptor = ::open(Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return opened.descriptor;
}

std::filesystem::path ContentFolder::FileFor(std::string_view normalizedPath, FileKind kind) {
    const std::filesystem::path& root = Path();
    const std::string path(normalizedPath);
    switch (kind) {
        // The extension is appended, not replaced: "ui/icon.v2" becomes sprites/ui/icon.v2.png.
        case FileKind::Picture: return root / "sprites" / (path + ".png");
        case FileKind::Text: return root / "data" / (path + ".tsv");
        case FileKind::Template:
        case FileKind::Data: break;
    }
    return root / "resources" / (path + ".json");
}

std::filesystem::path ContentFolder::FileFor(std::string_view path, std::type_index type) {
    return FileFor(ContentPath::Normalize(path, "resource path"), KindOf(type));
}

}  // namespace Engine
