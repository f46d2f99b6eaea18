/*
 * Reads a room from its JSON file, refusing it at the first thing wrong with an error that names
 * the file and, where there is one, the field. Load finds the file and hands its text to Parse,
 * which reads the plain settings, then the materials, then the surfaces and boxes that refer to
 * them by name, and the lights. Each JSON object goes through a Fields, which checks its keys up
 * front and its values as they are asked for. A room that reads well is still measured against the
 * baking limits before it is returned.
 */
#include "sim/room/RoomReader.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ContentPath.h"
#include "engine/content/Resources.h"
#include "engine/core/MessageText.h"
#include "sim/room/RoomBaker.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <system_error>

namespace Sim {
namespace {

using Json = nlohmann::json;

// The words a material's "pattern" may use. ReadMaterial searches this table and also lists it in
// its error, so a new entry shows up in both.
constexpr std::array<std::pair<std::string_view, RoomPattern>, 7> Patterns{{
    {"plain", RoomPattern::Plain},
    {"plaster", RoomPattern::Plaster},
    {"planks", RoomPattern::Planks},
    {"grain", RoomPattern::Grain},
    {"weave", RoomPattern::Weave},
    {"rug", RoomPattern::Rug},
    {"sky", RoomPattern::Sky},
}};

// The entries' words quoted and separated by commas: "a", "b", "c"; `word` picks an entry's word.
template <class Entries, class Word = std::identity>
std::string QuotedList(const Entries& entries, Word word = {}) {
    // An empty list so far means the first entry, which gets no comma before it.
    std::string list;
    for (const auto& entry : entries) {
        list += (list.empty() ? "\"" : ", \"") + std::string(std::invoke(word, entry)) + "\"";
    }
    return list;
}

// One JSON object of the file, read field by field; errors name the file and the field's path.
class Fields {
public:
    // Unknown keys are refused here, before a single value is read, so a misspelt optional key is
    // reported instead of quietly leaving its default in place. A key read by a caller therefore
    // has to be in `keys` as well. The JSON and the file name are held by reference and must
    // outlive this object.
    Fields(const Json& json, const std::string& file, std::string path, std::initializer_list<std::string_view> keys)
        : json_(json), file_(file), path_(std::move(path)) {
        if (!json.is_object()) Fail(path_, "expected an object, found " + Engine::ContentJson::Describe(json));
        for (const auto& [key, value] : json.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                Fail(Path(key), "unknown key; expected one of " + QuotedList(keys));
            }
        }
    }

    bool Has(std::string_view key) const { return json_.contains(key); }
    // For required fields: a missing one throws, so the reference returned is to a value that
    // exists. Optional fields ask Has first.
    const Json& Get(std::string_view key) const {
        const auto it = json_.find(key);
        if (it == json_.end()) Fail(Path(key), "missing");
        return *it;
    }
    // Names a field from the top of the file: "size" inside "boxes[2]" becomes "boxes[2].size",
    // while at the top level, where the path is empty, it stays "size".
    std::string Path(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }
    const std::string& File() const { return file_; }

    float Number(std::string_view key, float min, float max) const { return NumberIn(Get(key), Path(key), min, max); }
    // The default stands in only for an absent key; one that is present but null or of the wrong
    // type still fails. The default itself is not checked against the range.
    float Number(std::string_view key, float min, float max, float otherwise) const {
        return Has(key) ? Number(key, min, max) : otherwise;
    }
    bool Flag(std::string_view key, bool otherwise) const {
        if (!Has(key)) return otherwise;
        const Json& value = Get(key);
        if (!value.is_boolean()) {
            Fail(Path(key), "expected true or false, found " + Engine::ContentJson::Describe(value));
        }
        return value.get<bool>();
    }
    std::string Text(std::string_view key) const {
        const Json& value = Get(key);
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Fail(Path(key), "expected a non-empty string, found " + Engine::ContentJson::Describe(value));
        }
        return value.get<std::string>();
    }
    // The length must match exactly, and an element that fails is named by its index, as in
    // "lights[0].color[1]".
    template <std::size_t N>
    std::array<float, N> Numbers(std::string_view key, float min, float max) const {
        const Json& value = Get(key);
        if (!value.is_array() || value.size() != N) {
            Fail(Path(key),
                 fmt::format("expected an array of {} numbers, found {}", N, Engine::ContentJson::Describe(value)));
        }
        std::array<float, N> numbers;
        for (std::size_t i = 0; i < N; ++i) {
            numbers[i] = NumberIn(value[i], fmt::format("{}[{}]", Path(key), i), min, max);
        }
        return numbers;
    }
    // Each coordinate is bounded on its own, to MaxExtent either side of the origin.
    glm::vec3 Point(std::string_view key) const {
        const auto n = Numbers<3>(key, -RoomReader::MaxExtent, RoomReader::MaxExtent);
        return {n[0], n[1], n[2]};
    }
    Engine::Color Colour(std::string_view key) const {
        const auto n = Numbers<3>(key, 0.0f, 1.0f);
        return {n[0], n[1], n[2]};
    }

    // Throws in every case, which lets callers go on after a check as if it had passed.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw Engine::ContentError({file_, "", field}, problem);
    }

private:
    float NumberIn(const Json& value, const std::string& field, float min, float max) const {
        if (!value.is_number()) Fail(field, "expected a number, found " + Engine::ContentJson::Describe(value));
        const double number = value.get<double>();
        // Compared as the float it is kept as, so that a bound written in the file (0.1) is within
        // the float bound it was written as.
        const float kept = std::abs(number) <= std::numeric_limits<float>::max()
                               ? static_cast<float>(number)
                               : std::numeric_limits<float>::quiet_NaN();
        // Written as a negated "within" so that NaN fails too. A number too large for a float,
        // such as 1e300, was turned into NaN above and ends here, and the message still shows it
        // as the file gave it.
        if (!(kept >= min && kept <= max)) Fail(field, fmt::format("{} is outside {} to {}", number, min, max));
        return kept;
    }

    // References to the caller's objects, so a Fields serves as a local while one object is being
    // read.
    const Json& json_;
    const std::string& file_;
    std::string path_;
};

// The entries of an optional array field, each read by `read(entryJson, "key[i]")`.
template <class Read>
void ForEachEntry(const Fields& room, std::string_view key, std::size_t limit, Read read) {
    if (!room.Has(key)) return;
    const Json& list = room.Get(key);
    if (!list.is_array()) room.Fail(room.Path(key), "expected an array, found " + Engine::ContentJson::Describe(list));
    // Checked before the first entry is read, so an overlong list costs no further work.
    if (list.size() > limit) {
        room.Fail(room.Path(key), fmt::format("{} entries; a room holds at most {}", list.size(), limit));
    }
    for (std::size_t i = 0; i < list.size(); ++i) read(list[i], fmt::format("{}[{}]", key, i));
}

// `name` is the material's key in the file: it becomes the material's own name and part of the
// path in errors, as in "materials.oak.color".
RoomMaterial ReadMaterial(const Json& json, const std::string& file, const std::string& name) {
    const Fields fields(json, file, "materials." + name, {"color", "pattern", "emissive"});
    RoomMaterial material{name, fields.Colour("color"), RoomPattern::Plain, fields.Flag("emissive", false)};
    if (fields.Has("pattern")) {
        const Json& pattern = fields.Get("pattern");
        // The type is tested first because get_ref throws its own exception on a value that is not
        // a string. Such a value matches no entry and so ends in the same error as an unknown
        // word.
        const auto it = std::find_if(Patterns.begin(), Patterns.end(), [&](const auto& entry) {
            return pattern.is_string() && entry.first == pattern.get_ref<const std::string&>();
        });
        if (it == Patterns.end()) {
            const auto name = [](const auto& entry) { return entry.first; };
            fields.Fail(fields.Path("pattern"), "expected one of " + QuotedList(Patterns, name) + "; found " +
                                                    Engine::ContentJson::Describe(pattern));
        }
        material.pattern = it->second;
    }
    return material;
}

// Turns the material names used in the file into positions in the room's `materials`, the numbers
// that surfaces and boxes store. It copies the names and positions when built, so the list must be
// complete by then and keep its order afterwards.
class MaterialIndex {
public:
    explicit MaterialIndex(const std::vector<RoomMaterial>& materials) {
        for (std::size_t i = 0; i < materials.size(); ++i) index_[materials[i].name] = static_cast<int>(i);
    }
    // The "material" key is required here; a caller for which it is optional has to check for it
    // first, as ReadSurface does.
    int Of(const Fields& fields) const {
        const std::string name = fields.Text("material");
        const auto it = index_.find(name);
        if (it == index_.end()) {
            fields.Fail(fields.Path("material"),
                        fmt::format("no material {} in \"materials\"", Engine::MessageText::Quote(name)));
        }
        return it->second;
    }

private:
    std::map<std::string, int, std::less<>> index_;
};

RoomSurface ReadSurface(const Json& json, const std::string& file, const std::string& path,
                        const MaterialIndex& materials) {
    const Fields fields(json, file, path, {"name", "centre", "normal", "size", "material", "tracked"});
    RoomSurface surface;
    surface.name = fields.Text("name");
    surface.centre = fields.Point("centre");
    const glm::vec3 normal = fields.Point("normal");
    // Too short a vector has no dependable direction, and normalizing zero would give NaN. Longer
    // ones may have any length: (0, 0, 2) is kept as (0, 0, 1).
    if (!(glm::length(normal) > 1e-3f)) fields.Fail(fields.Path("normal"), "must not be zero");
    surface.normal = glm::normalize(normal);
    const auto size = fields.Numbers<2>("size", 0.01f, RoomReader::MaxExtent);
    surface.size = {size[0], size[1]};
    // Without a material the surface gets -1, which RoomGeometry takes as a surface to be met by
    // rays but with no material to look up.
    surface.material = fields.Has("material") ? materials.Of(fields) : -1;
    surface.tracked = fields.Flag("tracked", true);
    return surface;
}

RoomBox ReadBox(const Json& json, const std::string& file, const std::string& path, const MaterialIndex& materials) {
    const Fields fields(json, file, path, {"name", "centre", "size", "material"});
    const auto size = fields.Numbers<3>("size", 0.001f, RoomReader::MaxExtent);
    // Unlike a surface, a box must name a material, since Of fails when the key is missing.
    return {fields.Text("name"), fields.Point("centre"), {size[0], size[1], size[2]}, materials.Of(fields)};
}

RoomLight ReadLight(const Json& json, const std::string& file, const std::string& path) {
    const Fields fields(json, file, path, {"position", "color", "intensity", "reach", "radius"});
    // The lower bound on "reach" matters to RoomLighting, which divides by it. "radius" may be 0,
    // which brings all the shadow samples together at the light's centre and makes its shadows
    // hard; left out, it is 0.1.
    return {fields.Point("position"), fields.Colour("color"), fields.Number("intensity", 0.0f, 10.0f),
            fields.Number("reach", 0.1f, RoomReader::MaxExtent), fields.Number("radius", 0.0f, 2.0f, 0.1f)};
}

// Refuses a room that baking would take too much memory or time for, before anything is baked.
void RequireBakeable(const VirtualRoom& room, const std::string& file) {
    const RoomBaker::Cost cost = RoomBaker::CostOf(room);
    // The cost belongs to the room as a whole, so the error names the file but no field.
    const auto refuse = [&](const std::string& problem) {
        throw Engine::ContentError({file, "", ""},
                                   fmt::format("room {}: {}", Engine::MessageText::Quote(room.name), problem));
    };
    constexpr double MB = 1 << 20;
    // Memory is checked before lighting, so a room over both limits is told about its pictures
    // first. A cost exactly at a limit passes.
    if (cost.pictureBytes > RoomReader::MaxPictureBytes) {
        refuse(fmt::format(
            "its pictures would take {:.0f} MB baked, more than the {:.0f} MB a room may take; fewer or "
            "smaller surfaces and boxes, or plainer materials, take less",
            static_cast<double>(cost.pictureBytes) / MB, static_cast<double>(RoomReader::MaxPictureBytes) / MB));
    }
    if (cost.lightTests > RoomReader::MaxLightTests) {
        refuse(
            fmt::format("lighting it would take {} million ray tests, more than the {} million a room may take; "
                        "fewer lights, or fewer or smaller surfaces and boxes, take less",
                        cost.lightTests / 1'000'000, RoomReader::MaxLightTests / 1'000'000));
    }
}

}  // namespace

// `file` serves to name the source in errors and is not opened here; `name` becomes the room's
// name. The room is returned complete or an exception leaves, so callers do not see a half-read
// one.
VirtualRoom RoomReader::Parse(std::string_view text, const std::string& file, std::string name) {
    const Json json = Engine::ContentJson::Parse(text, file);
    const Fields fields(
        json, file, "",
        {"detectionSeconds", "growthSpeed", "background", "ambient", "materials", "surfaces", "boxes", "lights"});
    VirtualRoom room;
    room.name = std::move(name);
    room.detectionSeconds = fields.Number("detectionSeconds", 0.0f, 3600.0f, 1.0f);
    // Here and for the ambient light, an absent key keeps the value a new VirtualRoom starts with.
    room.growthSpeed = fields.Number("growthSpeed", 0.0f, 100.0f, room.growthSpeed);
    if (fields.Has("background")) room.background = fields.Colour("background");
    room.ambient = fields.Number("ambient", 0.0f, 1.0f, room.ambient);

    if (fields.Has("materials")) {
        const Json& materials = fields.Get("materials");
        if (!materials.is_object()) {
            fields.Fail("materials",
                        "expected an object of materials by name, found " + Engine::ContentJson::Describe(materials));
        }
        // The library's default objects iterate in key order, so materials are numbered by name
        // and not by their place in the file.
        for (const auto& [key, value] : materials.items()) room.materials.push_back(ReadMaterial(value, file, key));
    }
    // Built after the last material is added and before the first surface or box asks for one. If
    // the file has no "materials", the index is empty and every name looked up in it fails.
    const MaterialIndex materials(room.materials);
    ForEachEntry(fields, "surfaces", MaxSurfaces, [&](const Json& entry, const std::string& path) {
        RoomSurface surface = ReadSurface(entry, file, path, materials);
        // Surface names must differ within a room, so each new one is compared with all those
        // before it; the second of two equal names is the one reported. Box names are not
        // compared.
        const bool taken = std::any_of(room.surfaces.begin(), room.surfaces.end(),
                                       [&](const RoomSurface& other) { return other.name == surface.name; });
        if (taken) {
            fields.Fail(path + ".name",
                        fmt::format("a surface named {} is given already", Engine::MessageText::Quote(surface.name)));
        }
        room.surfaces.push_back(std::move(surface));
    });
    ForEachEntry(fields, "boxes", MaxBoxes, [&](const Json& entry, const std::string& path) {
        room.boxes.push_back(ReadBox(entry, file, path, materials));
    });
    ForEachEntry(fields, "lights", MaxLights, [&](const Json& entry, const std::string& path) {
        room.lights.push_back(ReadLight(entry, file, path));
    });
    // Comes last because the cost depends on the surfaces, boxes, materials and lights together.
    RequireBakeable(room, file);
    return room;
}

// The normalized name is used both for the path and as the room's name, while the error for a
// missing file quotes the name as the caller gave it.
VirtualRoom RoomReader::Load(std::string_view name) {
    const std::string normalized = Engine::ContentPath::Normalize(name, "room name");
    const std::string file = (Engine::ContentFolder::Path() / "rooms" / (normalized + ".json")).string();
    const std::optional<std::string> text = Engine::ContentFile::Read(file);
    if (!text) {
        throw Engine::ContentError({file, "", ""},
                                   fmt::format("no such room file (room {})", Engine::MessageText::Quote(name)));
    }
    return Parse(*text, file, normalized);
}

// Lists the files without opening them, so a name given here can still fail in Load if its
// contents are wrong.
std::vector<std::string> RoomReader::Names() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code given, a folder that is missing or cannot be opened yields no entries
    // instead of throwing, and the result is an empty list. Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(Engine::ContentFolder::Path() / "rooms", error)) {
        // The stem drops the extension that Load adds back: "attic.json" is listed as "attic".
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory iteration comes in no specified order; sorting gives the same list on each call
    // while the folder stays the same.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Sim
