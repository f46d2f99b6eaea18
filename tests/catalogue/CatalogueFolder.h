#pragma once

// A content folder made for one test: catalogue assets written as the test needs them, a picture
// and a small television template to refer to, and a scene whose DeviceManager lists the lines.

#include "tests/content/TempFolder.h"

#include "catalogue/RegisterCatalogueTypes.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/Picture.h"
#include "engine/content/PngCodec.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace CatalogueTest {

using Json = nlohmann::json;

class CatalogueFolder {
public:
    CatalogueFolder() {
        RegisterCatalogueTypes();
        Engine::ContentFolder::Set(folder_.Path());
        WritePicture("Picture", {10, 20, 30, 255});
        WriteResource("Small", Json::parse(R"({"name": "Television", "children": [{"name": "Screen"}]})"));
    }
    ~CatalogueFolder() { Engine::Resources::UnloadAll(); }
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    // A complete line named `name` with the given device assets.
    static Json Line(const std::string& name, const std::vector<std::string>& devices) {
        Json list = Json::array();
        for (const auto& device : devices) list.push_back(device == "null" ? Json(nullptr) : Json{{"asset", device}});
        return {{"type", "DeviceCollection"},
                {"fields",
                 {{"index", 1},
                  {"modelName", name},
                  {"description", name + ", the line"},
                  {"series", "SR1"},
                  {"resolution", "4K UHD"},
                  {"sprite", {{"asset", "Picture"}}},
                  {"devices", list}}}};
    }

    // A complete device of `size` inches.
    static Json Device(int size) {
        return {{"type", "Device"},
                {"fields",
                 {{"modelName", "Set " + std::to_string(size)},
                  {"description", std::to_string(size) + "-inch set"},
                  {"size", size},
                  {"prefab", {{"asset", "Small"}}},
                  {"modelNumber", "SR1-" + std::to_string(size)}}}};
    }

    void WriteResource(const std::string& path, const Json& json) {
        const std::filesystem::path file = ResourceFile(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json.dump(2);
    }

    // A picture of one colour at sprites/<path>.png.
    void WritePicture(const std::string& path, Engine::Rgba8 colour) {
        const std::filesystem::path file = folder_.Path() / "sprites" / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        Engine::PngCodec::WriteFile(Engine::Picture(2, 2, colour), file);
    }

    // A scene "catalogue" holding one DeviceManager that lists these line assets ("null" for a
    // null), then `objects`.
    void WriteScene(const std::vector<std::string>& lines, const Json& objects = Json::array()) {
        Json list = Json::array();
        for (const auto& line : lines) list.push_back(line == "null" ? Json(nullptr) : Json{{"asset", line}});
        Json scene = {{"objects",
                       {{{"name", "DeviceManager"},
                         {"components", {{{"type", "DeviceManager"}, {"deviceCollections", list}}}}}}}};
        for (const auto& object : objects) scene["objects"].push_back(object);
        std::filesystem::create_directories(folder_.Path() / "scenes");
        std::ofstream(folder_.Path() / "scenes" / "catalogue.json") << scene.dump(2);
    }

    void LoadScene(Engine::Scene& scene) { Engine::SceneLoader::Load("catalogue", scene); }

    // The file as messages name it.
    std::string File(const std::string& path) const { return ResourceFile(path).string(); }

private:
    std::filesystem::path ResourceFile(const std::string& path) const {
        return folder_.Path() / "resources" / (path + ".json");
    }

    TempFolder folder_;
};

}  // namespace CatalogueTest
