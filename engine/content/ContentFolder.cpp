#include "engine/content/ContentFolder.h"

#include "engine/content/ContentPath.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/Picture.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Errors.h"

#include <optional>
#include <string>

namespace Engine {
namespace {

std::optional<std::filesystem::path>& Folder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

ContentFolder::FileKind ContentFolder::KindOf(std::type_index type) {
    if (type == std::type_index(typeid(Picture))) return FileKind::Picture;
    if (type == std::type_index(typeid(ObjectTemplate))) return FileKind::Template;
    if (type == std::type_index(typeid(TextAsset))) return FileKind::Text;
    return FileKind::Data;
}

void ContentFolder::Set(std::filesystem::path folder) {
    Folder() = std::move(folder);
    Resources::UnloadAll();
}

const std::filesystem::path& ContentFolder::Path() {
    const auto& folder = Folder();
    if (!folder) throw InvalidOperationError("No content folder is set; call ContentFolder::Set first");
    return *folder;
}

std::filesystem::path ContentFolder::FileFor(std::string_view normalizedPath, FileKind kind) {
    const std::filesystem::path& root = Path();
    const std::string path(normalizedPath);
    switch (kind) {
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
