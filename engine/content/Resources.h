#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/Picture.h"
#include "engine/content/TextAsset.h"
#include "engine/core/TypeName.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Engine {

template <class T>
concept LoadableAsset = std::same_as<T, Picture> || std::same_as<T, ObjectTemplate> || std::same_as<T, TextAsset> ||
                        std::derived_from<T, DataAsset>;

// Content by path, relative to the content folder (ContentFolder):
//   ObjectTemplate      resources/<path>.json   (an object tree)
//   DataAsset subtypes  resources/<path>.json   ({"type": ..., "fields": ...})
//   TextAsset           data/<path>.tsv
//   Picture             sprites/<path>.png
// Each asset is loaded once and shared: a second Load of the same path returns the same object.
// A template that a data asset names is only looked up then, and read when first used
// (ObjectTemplate::Root); any other asset is read as it loads. Main thread only.
class Resources {
public:
    // The asset at `path`, or nullptr when its file does not exist. A file that exists but is
    // malformed, a data asset of another class than T, and a path that leaves its folder
    // ("../x", "/x", "a/../../b") are ContentErrors naming the path.
    template <LoadableAsset T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<Asset> asset = Load(path, std::type_index(typeid(T)));
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ThrowWrongType(*asset, TypeName<T>());
        return typed;
    }

    // The same by run-time type, for asset fields: Picture, ObjectTemplate and TextAsset load as
    // above, any other type as a data asset (which the caller then checks against its type).
    static std::shared_ptr<Asset> Load(std::string_view path, std::type_index type);

    // A data asset's registered name, or the C++ name of any other asset's class, for messages.
    static std::string TypeNameOf(const Asset& asset);

    // Forgets every loaded asset; later loads read the files again.
    static void UnloadAll();

    // Frees the pixels of every loaded picture nothing has read since the last call; the next
    // read decodes them again. The renderer calls it after each frame it draws, so that only the
    // pictures on the screen stay decoded.
    static void ReleaseUnreadPictures();

private:
    [[noreturn]] static void ThrowWrongType(const Asset& asset, const std::string& wanted);
};

}  // namespace Engine
