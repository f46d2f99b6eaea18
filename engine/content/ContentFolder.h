#pragma once

#include <filesystem>
#include <string_view>
#include <typeindex>

namespace Engine {

// Where content lives on disk: the folder holding resources/, data/, scenes/ and sprites/, and the
// file an asset of each kind is read from. Apart from Resources, so that the headers that only load
// assets (every page's) stay free of <filesystem>. Main thread only.
class ContentFolder {
public:
    ContentFolder() = delete;

    // What an asset is read from: a PNG under sprites/, a table under data/, JSON under resources/.
    enum class FileKind { Picture, Template, Data, Text };
    // Picture, ObjectTemplate and TextAsset have their own kind; any other type is a data asset.
    static FileKind KindOf(std::type_index type);

    // Set at start-up; another folder forgets every loaded asset (Resources::UnloadAll).
    static void Set(std::filesystem::path folder);
    // An InvalidOperationError while none is set.
    static const std::filesystem::path& Path();
    // The folder open for looking up the files below it (an O_PATH descriptor), opened at the first
    // call after each Set; -1 where it cannot be opened.
    static int Descriptor();

    // The file of the asset at `normalizedPath` (ContentPath::Normalize).
    static std::filesystem::path FileFor(std::string_view normalizedPath, FileKind kind);
    // The same for a path as content writes it; one that leaves its folder is a ContentError.
    static std::filesystem::path FileFor(std::string_view path, std::type_index type);
};

}  // namespace Engine
