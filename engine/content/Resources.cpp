#include "engine/content/Resources.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ContentPath.h"
#include "engine/content/DataAssetLoader.h"
#include "engine/content/DataAssetTypes.h"
#include "engine/content/PngCodec.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Engine {
namespace {

using Kind = ContentFolder::FileKind;

// The kind is part of the identity: sprites/a.png and data/a.tsv both have path "a" but are
// separate entries. All DataAsset subtypes share Kind::Data, so one JSON file gives one entry
// whichever subtype asks for it.
struct Key {
    Kind kind;
    std::string path;  // normalized
    // Supplies the ordering the map needs and the equality that the search through inProgress
    // needs.
    auto operator<=>(const Key&) const = default;
};

struct Store {
    std::map<Key, std::shared_ptr<Asset>> loaded;
    // The loads in progress, outermost first: an asset that refers back to one of them would
    // never finish loading.
    std::vector<Key> inProgress;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::filesystem::path FileOf(const Key& key) { return ContentFolder::FileFor(key.path, key.kind); }

std::shared_ptr<Asset> Parse(Kind kind, const std::string& bytes, const std::string& file) {
    switch (kind) {
        case Kind::Picture:
            // Decoded when first drawn or read: a scene names far more pictures than it shows at once.
            return std::make_shared<Picture>(
                PngCodec::Open(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), file));
        case Kind::Template: return TemplateLoader::Parse(bytes, file);
        case Kind::Text: return std::make_shared<TextAsset>(bytes);
        case Kind::Data: break;
    }
    return DataAssetLoader::Parse(bytes, file);
}

// Pops the load it pushed however the load ends.
class InProgress {
public:
    explicit InProgress(Key key) { TheStore().inProgress.push_back(std::move(key)); }
    // Runs when the parse throws too; a key left behind would make the next Load of that path
    // report a cycle that is not there.
    ~InProgress() { TheStore().inProgress.pop_back(); }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;
};

void RequireNotInProgress(const Key& key, const std::string& file) {
    const auto& inProgress = TheStore().inProgress;
    if (std::find(inProgress.begin(), inProgress.end(), key) == inProgress.end()) return;
    std::string chain;
    for (const auto& outer : inProgress) chain += FileOf(outer).string() + " -> ";
    throw ContentError({file, "", ""}, fmt::format("refers back to itself ({}{})", chain, file));
}

// A data asset (a catalogue's line and its sizes) names templates for what a visit may never show:
// such a template is read when first used. One inside another template's read is read at once, so
// that a template that leads back to itself is still found while the first one loads.
bool ReadWhenFirstUsed(const Key& key) {
    const auto& inProgress = TheStore().inProgress;
    return key.kind == Kind::Template && !inProgress.empty() && inProgress.back().kind == Kind::Data &&
           std::none_of(inProgress.begin(), inProgress.end(), [](const Key& k) { return k.kind == Kind::Template; });
}

std::shared_ptr<ObjectTemplate> TemplateReadWhenUsed(Key key, std::string file) {
    return std::make_shared<ObjectTemplate>([key = std::move(key), file = std::move(file)] {
        RequireNotInProgress(key, file);
        std::optional<std::string> bytes = ContentFile::Read(file);
        if (!bytes) throw ContentError({file, "", ""}, "the template's file has gone since it was loaded");
        InProgress reading(key);
        return TemplateLoader::ReadTree(*bytes, file);
    });
}

}  // namespace

std::shared_ptr<Asset> Resources::Load(std::string_view path, std::type_index type) {
    auto& store = TheStore();
    Key key{ContentFolder::KindOf(type), ContentPath::Normalize(path, "resource path")};
    if (auto it = store.loaded.find(key); it != store.loaded.end()) return it->second;

    const std::string file = FileOf(key).string();
    RequireNotInProgress(key, file);
    std::shared_ptr<Asset> asset;
    if (ReadWhenFirstUsed(key)) {
        if (!ContentFile::Exists(file)) return nullptr;
        asset = TemplateReadWhenUsed(key, file);
    } else {
        std::optional<std::string> bytes = ContentFile::Read(file);
        if (!bytes) return nullptr;
        InProgress loading(key);
        asset = Parse(key.kind, *bytes, file);
    }
    asset->SetAssetPath(key.path);
    store.loaded.emplace(std::move(key), asset);
    return asset;
}

std::string Resources::TypeNameOf(const Asset& asset) {
    if (auto* data = dynamic_cast<const DataAsset*>(&asset)) return DataAssetTypes::NameOf(*data);
    return DemangledName(typeid(asset));
}

// Assets still held elsewhere stay alive, but a later Load of the same path returns a new object,
// distinct from theirs.
void Resources::UnloadAll() { TheStore().loaded.clear(); }

void Resources::ReleaseUnreadPictures() {
    for (const auto& [key, asset] : TheStore().loaded) {
        if (key.kind != Kind::Picture) continue;
        auto& picture = static_cast<Picture&>(*asset);
        if (!picture.TakeRead()) picture.ReleasePixels();
    }
}

void Resources::ThrowWrongType(const Asset& asset, const std::string& wanted) {
    throw ContentError(
        fmt::format("resource {} is a {}, not a {}", MessageText::Quote(asset.AssetPath()), TypeNameOf(asset), wanted));
}

}  // namespace Engine
